/*
 * Checks the help file that goes out with the program, as opposed to made-up input. The fixture
 * loads it from the source folder named by an environment variable and stops a test early if it
 * does not parse. The tests then look for links that lead nowhere, for titles and captions the
 * windows use, and for Markdown marks left on the rendered pages. Page text is obtained by
 * building a topic's page with TopicPage and letting QTextDocument render it, so the comparison
 * sees plain text and not markup. The last test compares the copy beside the program with the
 * source.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include "platform/help/help_file.h"
#include "platform/help/help_page.h"

namespace plat {
namespace {

// Also called while the fixture is being constructed, before SetUp has checked that the variable
// is set.
QString SourceHelpPath() {
  return QDir(qEnvironmentVariable("HAKURO_SOURCE_DIR")).filePath("app/resources/hakuro.hlp");
}

// What the reader sees of every page.
QString AllText(const HelpFile& file) {
  // A line end closes each page, so the last line of one topic cannot run into the first of the
  // next.
  QString text;
  for (int i = 0; i < static_cast<int>(file.topics().size()); ++i) {
    QTextDocument page;
    page.setMarkdown(TopicPage(file, i));
    text += page.toPlainText() + u'\n';
  }
  return text;
}

// The topics a topic leads to: its see-also ids and the topic links of its
// body.
QStringList LinkedIds(const HelpTopic& topic) {
  // Captures what stands between "](topic:" and the closing bracket: "[採点](topic:scoring)" gives
  // "scoring". Links of other kinds do not match.
  static const QRegularExpression link(QStringLiteral("\\]\\(topic:([^)\\s]*)\\)"));
  // Starts from a copy of the see-also ids and adds the body's links. An id found in both places
  // appears twice, which does not matter to the lookups below.
  QStringList ids = topic.seeAlso;
  for (const QRegularExpressionMatch& m : link.globalMatch(topic.markdown))
    ids.append(m.captured(1));
  return ids;
}

class ShippedHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // file_ is already loaded by now. Asking about the variable first names the real cause when it
    // is missing, where the load error would just speak of a file that cannot be opened. A failed
    // assertion here keeps the test body from running.
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("HAKURO_SOURCE_DIR"));
    ASSERT_TRUE(file_.ok()) << file_.error().toStdString();
  }
  const HelpFile file_ = HelpFile::Load(SourceHelpPath());
};

TEST_F(ShippedHelpTest, EveryTopicHasTextKeywordsAndLinksThatLeadSomewhere) {
  for (const HelpTopic& t : file_.topics()) {
    SCOPED_TRACE(t.id.toStdString());
    EXPECT_FALSE(t.keywords.isEmpty());
    EXPECT_FALSE(t.markdown.isEmpty());
    // The parser keeps see-also ids that belong to no topic and reports no error, so this is where
    // a mistyped id in the file comes to light. indexOf() gives a negative number for an unknown
    // id.
    for (const QString& id : LinkedIds(t)) EXPECT_GE(file_.indexOf(id), 0) << id.toStdString();
  }
  // front() needs at least one topic. SetUp has made sure of that, since a file without topics is
  // a parse error.
  EXPECT_EQ(file_.topics().front().title, "はじめに");
  // The contents page leads to every other topic.
  const QStringList fromContents = LinkedIds(file_.topics().front());
  for (const HelpTopic& t : file_.topics()) {
    // Compares addresses, not ids, to leave out the contents topic itself. This relies on topics()
    // handing out a reference to the same stored list on both calls.
    if (&t != &file_.topics().front())
      EXPECT_TRUE(fromContents.contains(t.id)) << t.id.toStdString();
  }
}

TEST_F(ShippedHelpTest, TopicsAndCaptionsAreThoseOfTheProgram) {
  QStringList titles;
  // Titles are collected first and then searched, so extra topics and a different order pass; a
  // listed title that is missing or renamed fails.
  for (const HelpTopic& t : file_.topics()) titles.append(t.title);
  for (const char* title :
       {"はじめに", "画面の見かた", "メニューの一覧", "問題ファイルを開く", "問題ファイルを作る",
        "問題の登録", "問題の選択", "学習者の登録", "演習のしかた", "ステージの終わり",
        "育成モード", "成績の保存", "ランキング", "成績の印刷", "マウス電卓", "オプション設定",
        "バージョン情報", "困ったときは", "ヘルプの使いかた"}) {
    EXPECT_TRUE(titles.contains(QString::fromUtf8(title))) << title;
  }
  // Captions, buttons and messages exactly as the windows show them.
  const QString text = AllText(file_);
  // The search is for the exact characters: half-width "ﾌｧｲﾙ" and full-width "ファイル" are different
  // strings here. When a caption changes in a window, the help text and this list have to change
  // with it.
  for (const char* caption : {"ホルテア『ぽこりっち』",
                              "ﾌｧｲﾙ(F) → ﾌｧｲﾙ選択(F)",
                              "新規作成(M)",
                              "作問モード(M)",
                              "問題の登録(E)",
                              "問題の選択(P)",
                              "ﾌﾟﾘﾝﾀｰの設定",
                              "終了(X)",
                              "演習モード(E)",
                              "ﾌﾟﾚｲﾔｰの登録",
                              "学習開始",
                              "学習終了",
                              "成績の保存",
                              "ﾗﾝｷﾝｸﾞ表示",
                              "成績の印刷",
                              "ユーザー(U) → ｵﾌﾟｼｮﾝ設定",
                              "目次(C)",
                              "ｷｰﾜｰﾄﾞで検索(S)",
                              "ﾊﾞｰｼﾞｮﾝ情報(A)",
                              "［採点］",
                              "［ヒント］",
                              "［次へ］",
                              "［電卓］",
                              "［育成］",
                              "［保存］［≫］［≪］［画像］［削除］",
                              "ファイルＩＤ",
                              "問題ファイルの選択",
                              "演習問題を選択して下さい。",
                              "問題ファイルの登録",
                              "ｉｎｄｅｘ",
                              "問題ﾀｲﾄﾙ",
                              "ﾌｧｲﾙ名",
                              "所用時間",
                              "目標点数",
                              "［ﾌｧｲﾙ選択］",
                              "［ｷｬﾝｾﾙ］",
                              "プレイヤーの登録",
                              "年　組　番　氏名",
                              "タイムオーバー",
                              "獲得ＨＰ",
                              "育成ＨＰ",
                              "［Let's Try Ｎｅｘｔ Stage］",
                              "満腹度",
                              "健康度",
                              "体力度",
                              "ﾒﾝﾀﾙ度",
                              "ベストランキング表示（上位２０）",
                              "検索条件",
                              "［検索］",
                              "［前へ］",
                              "［印刷］",
                              "［閉じる］",
                              "マウス電卓",
                              "管理者IDを入力して下さい",
                              "管理者ＩＤ",
                              "現在のＩＤ",
                              "変更するＩＤ",
                              "環境設定",
                              "学習者モード",
                              "管理者モード",
                              "使用可",
                              "所用時間(秒)",
                              "目標得点",
                              "ファイルパス",
                              "パス名",
                              "［カレントパス］",
                              "［更新］",
                              "ﾊﾞｰｼﾞｮﾝ情報",
                              "ホルテア学習帳",
                              "［ＯＫ］",
                              "問題ファイルが選択されていません！",
                              "学習開始を選択して下さい！",
                              "他のユーザーが成績を保存中です！ もう一度やり直して下さい！",
                              "INIﾌｧｲﾙからの読み込みｴﾗｰ",
                              "問題ファイルを開けません！",
                              "問題名をマウスで選択して下さい！",
                              "検索したデータはありません!!",
                              "成績の保存が完了しました。",
                              "登録が完了しました。"}) {
    // An expectation rather than an assertion, so one run names all the captions that are missing.
    EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
  }
}

// Markdown that went wrong shows its marks: emphasis next to punctuation
// that CommonMark does not take, a broken link, a stray code mark.
TEST_F(ShippedHelpTest, NoMarkupIsLeftOnThePages) {
  // Goes page by page, unlike the caption test, so that a failure names the topic. For example,
  // "** 語**" is no emphasis because a space follows the opening mark, and its asterisks would stay
  // visible.
  for (int i = 0; i < static_cast<int>(file_.topics().size()); ++i) {
    SCOPED_TRACE(file_.topics()[i].id.toStdString());
    QTextDocument page;
    page.setMarkdown(TopicPage(file_, i));
    const QString text = page.toPlainText();
    // Marks are searched for in the rendered text, where properly used ones have already been
    // turned into formatting.
    for (const char* mark : {"**", "__", "](", "`", "<br"}) {
      EXPECT_FALSE(text.contains(QLatin1String(mark))) << mark;
    }
  }
}

// The build puts the file beside the program, where the program asks for it.
TEST_F(ShippedHelpTest, TheProgramFolderHoldsTheSameFile) {
  QFile source(SourceHelpPath());
  QFile copy(QDir(qEnvironmentVariable("HAKURO_PROGRAM_DIR")).filePath("hakuro.hlp"));
  // Both files must open before the comparison, or two failed reads would give equal, empty
  // contents.
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copy.fileName().toStdString();
  // Compares byte for byte, so a copy left over from an earlier build fails as soon as the source
  // has changed.
  EXPECT_EQ(copy.readAll(), source.readAll());
}

}  // namespace
}  // namespace plat
