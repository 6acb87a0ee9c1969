#include <gtest/gtest.h>

#include <QStringList>

#include "platform/help/help_file.h"
#include "tests/support/temp_dir.h"

namespace plat {
namespace {

// A topic in one line: id|title|keywords|blocks|see-also, with blocks as
// P: paragraph, L: list item, H: heading.
QString Dump(const HelpTopic& t) {
  QStringList blocks;
  for (const HelpBlock& b : t.body) {
    const char* kind = b.kind == HelpBlock::kParagraph  ? "P:"
                       : b.kind == HelpBlock::kListItem ? "L:"
                                                        : "H:";
    blocks.append(QString::fromLatin1(kind) + b.text);
  }
  return QStringList{t.id, t.title, t.keywords.join(u','), blocks.join(u';'), t.seeAlso.join(u',')}
      .join(u'|');
}

TEST(HelpFileTest, ParsesTopicsBodiesKeywordsAndLinks) {
  struct Case {
    const char* name;
    QByteArray input;
    QStringList topics;
  };
  const QByteArray head = "@topic a\n@title A\n";
  const Case cases[] = {
      {"minimal", head, {"a|A|||"}},
      {"paragraph lines join, a space only between ASCII",
       head + "こんにちは\n世界\n\nabc\ndef.\nID\n番号\n",
       {"a|A||P:こんにちは世界;P:abc def. ID番号|"}},
      {"list items and headings are blocks of their own",
       head + "前\n・一\n・ 二\n■見出し\n後\n",
       {"a|A||P:前;L:一;L:二;H:見出し;P:後|"}},
      {"a backslash keeps the mark",
       head + "\\@at\n\\#hash\n\\・dot\n",
       {"a|A||P:@at #hash・dot|"}},
      {"comments, blank space, BOM, CR LF and CR",
       "\xEF\xBB\xBF# note\r\n@topic a\r@title  A \r\n\tone\r\n# inside\r\n  two  \r\n",
       {"a|A||P:one two|"}},
      {"keywords split on both semicolons, repeats by key dropped",
       head + "@keywords a; ｂ；B ;; ﾋﾝﾄ\n@keywords ヒント; c\n",
       {"a|A|a,ｂ,ﾋﾝﾄ,c||"}},
      {"see-also ids, dangling ones kept", head + "@see x y,z、q\n@see w\n", {"a|A|||x,y,z,q,w"}},
      {"directives end a paragraph", head + "one\n@keywords k\ntwo\n", {"a|A|k|P:one;P:two|"}},
      {"two topics", head + "@topic b.2_x-y\n@title B\n", {"a|A|||", "b.2_x-y|B|||"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HelpFile file = HelpFile::Parse(c.input);
    ASSERT_TRUE(file.ok()) << file.error().toStdString();
    QStringList got;
    for (const HelpTopic& t : file.topics()) got.append(Dump(t));
    EXPECT_EQ(got, c.topics);
  }
}

TEST(HelpFileTest, FileTitleComesBeforeTheFirstTopic) {
  const HelpFile file = HelpFile::Parse("@title 本\n@topic a\n@title A\n");
  EXPECT_EQ(file.title(), "本");
  EXPECT_EQ(file.topics().front().title, "A");
  EXPECT_TRUE(HelpFile::Parse("@topic a\n@title A\n").title().isEmpty());
}

TEST(HelpFileTest, FaultyInputGivesAClearErrorAndNothingElse) {
  struct Case {
    QByteArray input;
    QString error;
  };
  QByteArray manyTopics;
  for (int i = 0; i <= kMaxHelpTopics; ++i)
    manyTopics += "@topic t" + QByteArray::number(i) + "\n@title T\n";
  QByteArray manyKeywords = "@topic a\n@title A\n@keywords ";
  for (int i = 0; i <= kMaxHelpKeywordsPerTopic; ++i)
    manyKeywords += "k" + QByteArray::number(i) + ";";
  const Case cases[] = {
      {"", "ヘルプファイルが空です。"},
      {QByteArray(kMaxHelpFileBytes + 1, 'a'), "ヘルプファイルが大きすぎます。"},
      {QByteArray("@topic a\0\n", 10), "ヘルプファイルの形式ではありません。"},
      {"@topic a\n@title \x82\xa0\n", "ヘルプファイルの文字が読めません (UTF-8 ではありません)。"},
      {"# nothing\n\n", "トピックがひとつもありません。"},
      {"text\n@topic a\n", "1 行目: @topic より前に本文があります。"},
      {"@see a\n", "1 行目: @see が @topic より前にあります。"},
      {"@topic a\n@title A\n@bogus x\n", "3 行目: 「@bogus」という指定はありません。"},
      {"@topic a\n@title A\n@\n", "3 行目: 「@」という指定はありません。"},
      {"@topic a b\n", "1 行目: トピック名「a b」が使えない形です。"},
      {"@topic\n", "1 行目: トピック名「」が使えない形です。"},
      {"@topic a\n@title A\n@topic a\n", "3 行目: トピック「a」が二つあります。"},
      {"@topic a\n@title A\n@title B\n", "3 行目: @title が二度あります。"},
      {"@topic a\n@title\n", "2 行目: @title の文字がありません。"},
      {"@title Book\n@topic a\nbody\n@topic b\n@title B\n",
       "2 行目: トピック「a」に @title がありません。"},
      {"@topic a\n@title A\n", ""},  // the control case
      {"@topic a\n" + QByteArray(kMaxHelpLineChars + 1, 'x'), "2 行目: 行が長すぎます。"},
      {manyTopics, QStringLiteral("%1 行目: トピックが多すぎます。").arg(2 * kMaxHelpTopics + 1)},
      {manyKeywords, "3 行目: キーワードが多すぎます。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error.toStdString());
    const HelpFile file = HelpFile::Parse(c.input);
    EXPECT_EQ(file.error(), c.error);
    if (c.error.isEmpty()) continue;
    EXPECT_FALSE(file.ok());
    EXPECT_TRUE(file.topics().empty());
    EXPECT_TRUE(file.title().isEmpty());
    EXPECT_TRUE(file.keywords().isEmpty());
  }
}

TEST(HelpFileTest, LoadReadsAFileAndTellsWhatWentWrong) {
  testing_support::TempDir dir;
  EXPECT_TRUE(HelpFile::Load(dir.write("ok.hlp", "@topic a\n@title A\n")).ok());
  EXPECT_EQ(HelpFile::Load(dir.path("none.hlp")).error(),
            QStringLiteral("ヘルプファイル %1 を開けません。").arg(dir.path("none.hlp")));
  EXPECT_FALSE(HelpFile::Load(dir.path()).ok());  // a folder
  const QString big = dir.write("big.hlp", QByteArray(kMaxHelpFileBytes + 10, '#'));
  EXPECT_EQ(HelpFile::Load(big).error(), "ヘルプファイルが大きすぎます。");
}

}  // namespace
}  // namespace plat
