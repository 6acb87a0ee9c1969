#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include "platform/files/win_path.h"
#include "platform/help/help_host_qt.h"
#include "platform/help/help_viewer.h"
#include "platform/ui/fake_ui_host.h"
#include "tests/support/temp_dir.h"

namespace plat {
namespace {

const QByteArray kHelp =
    "@title テストのヘルプ\n"
    "@topic start\n@title はじめに\n@keywords 起動; 採点\nようこそ。\n@see scoring\n"
    "@topic scoring\n@title 採点のしかた\n@keywords 採点; ヒント\n・2点\n";

class HelpViewerTest : public ::testing::Test {
 protected:
  QString write(const QString& name, const QByteArray& bytes) {
    return ToWinPath(dir_.write(name, bytes));
  }
  QStringList keywordRows() const {
    QStringList rows;
    QListWidget* list = host_.viewer()->keywordList();
    for (int i = 0; i < list->count(); ++i) rows.append(list->item(i)->text());
    return rows;
  }

  testing_support::TempDir dir_;
  FakeUiHost ui_;
  QtHelpHost host_;
};

TEST_F(HelpViewerTest, ContentsShowsTheFirstTopicInAWindowOfTheFilesTitle) {
  host_.showHelp(nullptr, write("a.hlp", kHelp), HelpCommand::kContents, QString());
  HelpViewer* viewer = host_.viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_FALSE(viewer->isModal());
  EXPECT_EQ(viewer->windowTitle(), "テストのヘルプ");
  EXPECT_FALSE(viewer->onKeywordPage());
  EXPECT_EQ(viewer->currentTopic(), 0);
  EXPECT_EQ(viewer->contentsList()->count(), 2);
  EXPECT_EQ(viewer->contentsList()->currentRow(), 0);
  EXPECT_TRUE(viewer->browser()->toPlainText().contains("ようこそ。"));
  EXPECT_TRUE(viewer->browser()->toHtml().contains("href=\"topic:scoring\""));
  EXPECT_TRUE(ui_.asked().empty());

  // A see-also link leads on, and back returns.
  emit viewer->browser()->anchorClicked(QUrl("topic:scoring"));
  EXPECT_EQ(viewer->currentTopic(), 1);
  EXPECT_EQ(viewer->contentsList()->currentRow(), 1);
  ASSERT_TRUE(viewer->backButton()->isEnabled());
  viewer->backButton()->click();
  EXPECT_EQ(viewer->currentTopic(), 0);
  EXPECT_FALSE(viewer->backButton()->isEnabled());
}

TEST_F(HelpViewerTest, PartialKeyOpensTheKeywordPageWithTheKeywordTyped) {
  const QString path = write("a.hlp", kHelp);
  host_.showHelp(nullptr, path, HelpCommand::kPartialKey, "ひ");
  HelpViewer* viewer = host_.viewer();
  ASSERT_NE(viewer, nullptr);
  EXPECT_TRUE(viewer->isVisible());
  EXPECT_TRUE(viewer->onKeywordPage());
  EXPECT_EQ(viewer->keywordEdit()->text(), "ひ");
  EXPECT_TRUE(keywordRows().isEmpty());
  EXPECT_FALSE(viewer->showButton()->isEnabled());

  viewer->keywordEdit()->setText("ﾋ");  // the list follows the typing
  EXPECT_EQ(keywordRows(), QStringList{"ヒント"});
  viewer->showButton()->click();
  EXPECT_EQ(viewer->currentTopic(), 1);

  // The same window comes back for the next call.
  host_.showHelp(nullptr, path, HelpCommand::kPartialKey, QString());
  EXPECT_EQ(host_.viewer(), viewer);
  EXPECT_EQ(keywordRows(), (QStringList{"ヒント", "採点", "起動"}));
  host_.showHelp(nullptr, path, HelpCommand::kContents, QString());
  EXPECT_EQ(host_.viewer(), viewer);
  EXPECT_FALSE(viewer->onKeywordPage());
}

TEST_F(HelpViewerTest, AKeywordOfSeveralTopicsOffersThemAll) {
  host_.showHelp(nullptr, write("a.hlp", kHelp), HelpCommand::kPartialKey, "採点");
  HelpViewer* viewer = host_.viewer();
  ASSERT_EQ(keywordRows(), QStringList{"採点"});
  emit viewer->keywordList()->itemActivated(viewer->keywordList()->item(0));
  EXPECT_EQ(viewer->currentTopic(), -1);
  const QString html = viewer->browser()->toHtml();
  EXPECT_TRUE(html.contains("href=\"topic:start\""));
  EXPECT_TRUE(html.contains("href=\"topic:scoring\""));
  emit viewer->browser()->anchorClicked(QUrl("topic:scoring"));
  EXPECT_EQ(viewer->currentTopic(), 1);
}

TEST_F(HelpViewerTest, AMissingOrFaultyFileIsToldInABoxAndNoWindowOpens) {
  struct Case {
    QString path;
    QString message;
  };
  const QString missing = ToWinPath(dir_.path("none.hlp"));
  const QString faulty = write("bad.hlp", "@topic a\n");
  const Case cases[] = {
      {missing, QStringLiteral("ヘルプファイル %1 が見つかりません。").arg(missing)},
      {"Q:\\hakuro.hlp", "ヘルプファイル Q:\\hakuro.hlp が見つかりません。"},  // no such drive
      {faulty, QStringLiteral("ヘルプファイル %1 を読めません。\n"
                              "1 行目: トピック「a」に @title がありません。")
                   .arg(faulty)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    ui_.clear();
    host_.showHelp(nullptr, c.path, HelpCommand::kContents, QString());
    ASSERT_EQ(ui_.asked().size(), 1u);
    EXPECT_EQ(ui_.asked()[0].text, c.message);
    EXPECT_EQ(ui_.asked()[0].title, "hakuro ヘルプ");
    EXPECT_EQ(host_.viewer(), nullptr);
  }
}

}  // namespace
}  // namespace plat
