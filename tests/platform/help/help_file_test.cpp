/*
 * Checks the parser that turns the bytes of a help file into topics with a title, keywords, a
 * Markdown body and see-also ids. Good input is compared through a one-line dump of its topics,
 * faulty input through the exact Japanese message, which names the line where there is one. A
 * fault anywhere leaves a file with an error and no content. Loading from disk is checked last,
 * with a missing file, a folder and a file that is too big.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/help/help_file.h"
#include "tests/support/temp_dir.h"

namespace plat {
namespace {

// A topic in one line: id|title|keywords|body|see-also, the body's line
// ends shown as "¶".
QString Dump(const HelpTopic& t) {
  // Works on a copy, so a multi-line body fits in one line of a failure message. Empty fields keep
  // their bars: a topic with just an id and a title gives "a|A|||".
  QString body = t.markdown;
  body.replace(u'\n', u'¶');
  return QStringList{t.id, t.title, t.keywords.join(u','), body, t.seeAlso.join(u',')}.join(u'|');
}

TEST(HelpFileTest, ParsesTopicsBodiesKeywordsAndLinks) {
  struct Case {
    const char* name;
    QByteArray input;
    QStringList topics;
  };
  const QByteArray head = "@topic a\n@title A\n";
  // Keywords count as repeats when their keys agree, so "B" falls to "ｂ" and "ヒント" to "ﾋﾝﾄ", and
  // the first spelling stays. The empty item in ";;" gives no keyword. "# inside" stays in the
  // body because comments end at the first topic.
  const Case cases[] = {
      {"minimal", head, {"a|A|||"}},
      {"the body is Markdown as written, blank lines around it dropped",
       head + "\n\n# 見出し\n\n- 一\n- *二*\n\n\tcode  \n\n\n",
       {"a|A||# 見出し¶¶- 一¶- *二*¶¶\tcode  |"}},
      {"a backslash keeps a line from being a directive", head + "\\@at\n", {"a|A||\\@at|"}},
      {"comments before the first topic, BOM, CR LF and CR",
       "\xEF\xBB\xBF# note\r\n\r\n@topic a\r@title  A \r\n# inside\r\ntwo\r\n",
       {"a|A||# inside¶two|"}},
      {"keywords split on both semicolons, repeats by key dropped",
       head + "@keywords a; ｂ；B ;; ﾋﾝﾄ\n@keywords ヒント; c\n",
       {"a|A|a,ｂ,ﾋﾝﾄ,c||"}},
      {"see-also ids, dangling ones kept", head + "@see x y,z、q\n@see\tw\n", {"a|A|||x,y,z,q,w"}},
      {"directives are taken out of the body",
       head + "one\n@keywords k\ntwo\n@see b\n",
       {"a|A|k|one¶two|b"}},
      {"two topics",
       head + "body a\n\n@topic b.2_x-y\n@title B\nbody b\n",
       {"a|A||body a|", "b.2_x-y|B||body b|"}},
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
  // The same directive names the file before the first @topic and the topic after it, so neither
  // title may overwrite the other.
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
  // The input with a zero byte gives its length, 8 characters plus the zero and the line end,
  // because a plain literal would stop at the zero. A missing title is reported on the line of its
  // @topic, not where the next topic begins.
  const Case cases[] = {
      {"", "ヘルプファイルが空です。"},
      {QByteArray(kMaxHelpFileBytes + 1, 'a'), "ヘルプファイルが大きすぎます。"},
      {QByteArray("@topic a\0\n", 10), "ヘルプファイルの形式ではありません。"},
      {"@topic a\n@title \x82\xa0\n", "ヘルプファイルの文字が読めません (UTF-8 ではありません)。"},
      {"# nothing\n\n", "トピックがひとつもありません。"},
      {"text\n@topic a\n", "1 行目: @topic より前に本文があります。"},
      {"# note\n  indented\n", "2 行目: @topic より前に本文があります。"},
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
    // The control case must parse, so the checks for an empty result do not apply to it.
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
  // A single comment line over the byte limit: the size is what gets reported, with the same
  // message that Parse gives.
  const QString big = dir.write("big.hlp", QByteArray(kMaxHelpFileBytes + 10, '#'));
  EXPECT_EQ(HelpFile::Load(big).error(), "ヘルプファイルが大きすぎます。");
}

}  // namespace
}  // namespace plat
