/*
 * Drives the help window through the host call the program uses, showHelp, with help files written
 * to a temporary folder. Each test asks for the contents or the keyword page, then acts on the
 * viewer's widgets and reads back the current topic, the lists and the page. Problems with a file
 * are expected as message boxes, which the fake UI host records instead of a window opening. The
 * helpers between the tests read the laid-out document, so Markdown is judged by its blocks and
 * formats and links can be clicked with real mouse events.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include "platform/files/win_path.h"
#include "platform/help/help_host_qt.h"
#include "platform/help/help_viewer.h"
#include "platform/ui/fake_ui_host.h"
#include "tests/support/temp_dir.h"

namespace plat {
namespace {

// Topic 0 is "start" and topic 1 is "scoring". The keyword 採点 belongs to both, 起動 to the first
// alone and ヒント to the second alone; the tests below count on this.
const QByteArray kHelp =
    "@title テストのヘルプ\n"
    "@topic start\n@title はじめに\n@keywords 起動; 採点\nようこそ。\n@see scoring\n"
    "@topic scoring\n@title 採点のしかた\n@keywords 採点; ヒント\n- 2点\n";

class HelpViewerTest : public ::testing::Test {
 protected:
  QString write(const QString& name, const QByteArray& bytes) {
    // showHelp takes Windows paths, so the host path of the new file is converted first.
    return ToWinPath(dir_.write(name, bytes));
  }
  HelpViewer* open(const QByteArray& help) {
    // The viewer is null when the file could not be shown, so callers assert on the result before
    // using it.
    host_.showHelp(nullptr, write("a.hlp", help), HelpCommand::kContents, QString());
    return host_.viewer();
  }
  QStringList keywordRows() const {
    QStringList rows;
    // Needs an open viewer, as the pointer is not checked.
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
  // No message box came up along the way.
  EXPECT_TRUE(ui_.asked().empty());

  // A see-also link leads on, and back returns.
  emit viewer->browser()->anchorClicked(QUrl("topic:scoring"));
  // Emitting the signal stands in for a click. The row in the contents list has to move along with
  // the page.
  EXPECT_EQ(viewer->currentTopic(), 1);
  EXPECT_EQ(viewer->contentsList()->currentRow(), 1);
  ASSERT_TRUE(viewer->backButton()->isEnabled());
  viewer->backButton()->click();
  EXPECT_EQ(viewer->currentTopic(), 0);
  // Going back used up the one step of history, so the button turns off again.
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
  // "ひ" is hiragana and the keyword ヒント is katakana; the key does not fold one into the other, so
  // nothing matches and there is nothing to show.
  EXPECT_TRUE(keywordRows().isEmpty());
  EXPECT_FALSE(viewer->showButton()->isEnabled());

  // Half-width "ﾋ" has the same key as "ヒ", so ヒント now matches.
  viewer->keywordEdit()->setText("ﾋ");  // the list follows the typing
  EXPECT_EQ(keywordRows(), QStringList{"ヒント"});
  // No row is picked by hand here. click() does nothing on a disabled button, so reaching topic 1
  // also shows that the button came on again.
  viewer->showButton()->click();
  EXPECT_EQ(viewer->currentTopic(), 1);

  // The same window comes back for the next call.
  host_.showHelp(nullptr, path, HelpCommand::kPartialKey, QString());
  EXPECT_EQ(host_.viewer(), viewer);
  // An empty key lists all the keywords, in code point order: katakana ヒ, then the kanji 採 and 起.
  EXPECT_EQ(keywordRows(), (QStringList{"ヒント", "採点", "起動"}));
  host_.showHelp(nullptr, path, HelpCommand::kContents, QString());
  EXPECT_EQ(host_.viewer(), viewer);
  EXPECT_FALSE(viewer->onKeywordPage());
}

TEST_F(HelpViewerTest, AKeywordOfSeveralTopicsOffersThemAll) {
  host_.showHelp(nullptr, write("a.hlp", kHelp), HelpCommand::kPartialKey, "採点");
  HelpViewer* viewer = host_.viewer();
  ASSERT_EQ(keywordRows(), QStringList{"採点"});
  // Emitted directly, in place of the user activating the row.
  emit viewer->keywordList()->itemActivated(viewer->keywordList()->item(0));
  // The page offering the choice is no topic itself, hence -1; its links carry the topic ids.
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
    // Forgets the box of the previous case, so the count of one below belongs to this call alone.
    ui_.clear();
    host_.showHelp(nullptr, c.path, HelpCommand::kContents, QString());
    // Stops here when no box came, since the lines below read element 0.
    ASSERT_EQ(ui_.asked().size(), 1u);
    EXPECT_EQ(ui_.asked()[0].text, c.message);
    EXPECT_EQ(ui_.asked()[0].title, "hakuro ヘルプ");
    EXPECT_EQ(host_.viewer(), nullptr);
  }
}

// The blocks of the page shown, each as its text with what Markdown made of
// it: "H<level>:" a heading, "L<n>:" item n of a list, "P:" a paragraph.
QStringList Blocks(const QTextDocument& page) {
  QStringList blocks;
  for (QTextBlock b = page.begin(); b.isValid(); b = b.next()) {
    // Skips empty blocks, so the expected lists hold nothing but visible text.
    if (b.text().isEmpty()) continue;
    QString kind = QStringLiteral("P:");
    // Headings are tested before lists. itemNumber() counts from 0, so the first item becomes
    // "L1:", and the count starts over with each new list.
    if (b.blockFormat().headingLevel() > 0)
      kind = QStringLiteral("H%1:").arg(b.blockFormat().headingLevel());
    else if (b.textList() != nullptr)
      kind = QStringLiteral("L%1:").arg(b.textList()->itemNumber(b) + 1);
    blocks.append(kind + b.text());
  }
  return blocks;
}

// The format of the first character of `text` on the page.
QTextCharFormat FormatOf(const QTextDocument& page, const QString& text) {
  const QTextCursor found = page.find(text);
  if (found.isNull()) return {};
  QTextCursor at(found);
  // charFormat() describes the character before the cursor. Standing one past the start of the
  // match therefore gives the format of its first character.
  at.setPosition(found.selectionStart() + 1);
  return at.charFormat();
}

// Clicks the middle of the first link to `href` with the mouse.
bool ClickLink(QTextBrowser* browser, const QString& href) {
  QTextDocument* page = browser->document();
  for (QTextBlock b = page->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment part = it.fragment();
      // A fragment is a run of text in one format, so a link's text can be found by the target in
      // its format.
      if (part.charFormat().anchorHref() != href) continue;
      QTextCursor at(page);
      at.setPosition(part.position() + part.length() / 2);
      // cursorRect() answers in viewport coordinates, and the viewport is also the widget that
      // receives the mouse events.
      const QPoint point = browser->cursorRect(at).center();
      QWidget* surface = browser->viewport();
      const QPointF global = surface->mapToGlobal(QPointF(point));
      // A link fires on a press and release at the same spot. The held buttons differ: left during
      // the press, none at the release.
      QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
      QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton,
                          Qt::NoModifier);
      QCoreApplication::sendEvent(surface, &press);
      QCoreApplication::sendEvent(surface, &release);
      // Must leave at once: the click may have replaced the page, and the block and fragment
      // iterators belong to the old one.
      return true;
    }
  }
  return false;
}

TEST_F(HelpViewerTest, ATopicIsMarkdownWithHeadingsListsAndEmphasis) {
  HelpViewer* viewer = open(
      "@topic a\n@title 3*4 [x]_y_ # z\n"
      "はじめの**太い**ことばと*斜めの*ことば。\n\n## 手順\n\n1. 開く\n2. `保存`する\n\n"
      "- ひとつ\n- ふたつ\n\n<b>生</b>の<i>文字</i>\n");
  ASSERT_NE(viewer, nullptr);
  const QTextDocument& page = *viewer->browser()->document();
  // The title stands as written, whatever Markdown would make of it.
  EXPECT_EQ(Blocks(page), (QStringList{"H1:3*4 [x]_y_ # z", "P:はじめの太いことばと斜めのことば。",
                                       "H2:手順", "L1:開く", "L2:保存する", "L1:ひとつ",
                                       "L2:ふたつ", "P:<b>生</b>の<i>文字</i>"}));
  // find() stops at the first occurrence, so the words looked up here are taken where they first
  // appear on the page.
  EXPECT_GE(FormatOf(page, "太い").fontWeight(), QFont::Bold);
  EXPECT_FALSE(FormatOf(page, "太い").fontItalic());
  EXPECT_TRUE(FormatOf(page, "斜め").fontItalic());
  EXPECT_LT(FormatOf(page, "ことば").fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatOf(page, "保存").fontFixedPitch());
  // HTML in the file is no markup: it shows as written.
  EXPECT_LT(FormatOf(page, "生").fontWeight(), QFont::Bold);
  // The found cursor stands at the end of the match, still inside the list item's block.
  const QTextList* numbered = page.findBlock(page.find("開く").position()).textList();
  ASSERT_NE(numbered, nullptr);
  EXPECT_EQ(numbered->format().style(), QTextListFormat::ListDecimal);
}

TEST_F(HelpViewerTest, ALinkInATopicLeadsToItsTopicWhenClicked) {
  HelpViewer* viewer = open(
      "@topic a\n@title A\n読む前に [採点のしかた](topic:scoring) を見てください。\n"
      "@see nowhere\n"
      "@topic scoring\n@title 採点のしかた\n- 2点\n");
  ASSERT_NE(viewer, nullptr);
  // Lets the waiting show and layout events run, so that cursorRect() reports where the link
  // really is.
  QCoreApplication::processEvents();
  // A see-also id of no topic is plain text, not a link.
  EXPECT_TRUE(viewer->browser()->toPlainText().contains("関連項目　nowhere"));
  EXPECT_FALSE(viewer->browser()->toHtml().contains("href=\"topic:nowhere\""));
  ASSERT_TRUE(ClickLink(viewer->browser(), "topic:scoring"));
  EXPECT_EQ(viewer->currentTopic(), 1);
  EXPECT_EQ(Blocks(*viewer->browser()->document()), (QStringList{"H1:採点のしかた", "L1:2点"}));
  // A link of another kind leads nowhere.
  emit viewer->browser()->anchorClicked(QUrl("https://example.org/"));
  // Still topic 1: the web address neither changed the page nor cleared the topic.
  EXPECT_EQ(viewer->currentTopic(), 1);
}

}  // namespace
}  // namespace plat
