#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>

#include "platform/help/help_file.h"

namespace plat {
namespace {

QString SourceHelpPath() {
  return QDir(qEnvironmentVariable("HAKURO_SOURCE_DIR")).filePath("app/resources/hakuro.hlp");
}

QString AllText(const HelpFile& file) {
  QString text;
  for (const HelpTopic& t : file.topics()) {
    text += t.title + u'\n';
    for (const HelpBlock& b : t.body) text += b.text + u'\n';
  }
  return text;
}

class ShippedHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("HAKURO_SOURCE_DIR"));
    ASSERT_TRUE(file_.ok()) << file_.error().toStdString();
  }
  const HelpFile file_ = HelpFile::Load(SourceHelpPath());
};

TEST_F(ShippedHelpTest, EveryTopicHasTextKeywordsAndLinksThatLeadSomewhere) {
  QSet<QString> keywordsSeen;
  for (const HelpTopic& t : file_.topics()) {
    SCOPED_TRACE(t.id.toStdString());
    EXPECT_FALSE(t.keywords.isEmpty());
    EXPECT_FALSE(t.body.empty());
    for (const QString& id : t.seeAlso) EXPECT_GE(file_.indexOf(id), 0) << id.toStdString();
  }
  EXPECT_EQ(file_.topics().front().title, "はじめに");
  // The contents page leads to every other topic.
  EXPECT_EQ(file_.topics().front().seeAlso.size() + 1, file_.topics().size());
}

TEST_F(ShippedHelpTest, TopicsAndCaptionsAreThoseOfTheProgram) {
  QStringList titles;
  for (const HelpTopic& t : file_.topics()) titles.append(t.title);
  for (const char* title :
       {"はじめに", "画面の見かた", "問題ファイルを開く", "問題ファイルを作る", "問題の登録と選択",
        "学習者の登録", "演習のしかた", "成績の保存とランキング", "育成モード", "電卓",
        "オプション設定", "困ったときは"}) {
    EXPECT_TRUE(titles.contains(QString::fromUtf8(title))) << title;
  }
  // Menu captions and messages exactly as the windows show them.
  const QString text = AllText(file_);
  for (const char* caption :
       {"ﾌｧｲﾙ(F) → ﾌｧｲﾙ選択(F)", "新規作成(M)", "作問モード(M)", "問題の登録(E)", "問題の選択(P)",
        "ﾌﾟﾚｲﾔｰの登録", "学習開始", "学習終了", "成績の保存", "ﾗﾝｷﾝｸﾞ表示", "成績の印刷",
        "ユーザー(U) → ｵﾌﾟｼｮﾝ設定", "問題ファイルが選択されていません！",
        "他のユーザーが成績を保存中です！ もう一度やり直して下さい！", "INIﾌｧｲﾙからの読み込みｴﾗｰ",
        "問題ファイルを開けません！"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
  }
}

// The build puts the file beside the program, where the program asks for it.
TEST_F(ShippedHelpTest, TheProgramFolderHoldsTheSameFile) {
  QFile source(SourceHelpPath());
  QFile copy(QDir(qEnvironmentVariable("HAKURO_PROGRAM_DIR")).filePath("hakuro.hlp"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copy.fileName().toStdString();
  EXPECT_EQ(copy.readAll(), source.readAll());
}

}  // namespace
}  // namespace plat
