#include <gtest/gtest.h>

#include "platform/help/help_file.h"

namespace plat {
namespace {

class HelpIndexTest : public ::testing::Test {
 protected:
  const HelpFile file_ = HelpFile::Parse(
      "@topic a\n@title A\n@keywords 採点; ヒント; ファイル選択; Stage; ｽﾃｰｼﾞ\n"
      "@topic b\n@title B\n@keywords stage; ファイル; 採点; かけ算\n"
      "@topic c\n@title C\n");
};

// Sorted on the key, in code point order: ASCII, hiragana, katakana, kanji;
// keys met again keep the keyword as first written.
TEST_F(HelpIndexTest, KeywordsAreSortedAndMergedByKey) {
  ASSERT_TRUE(file_.ok()) << file_.error().toStdString();
  EXPECT_EQ(file_.keywords(), (QStringList{"Stage", "かけ算", "ｽﾃｰｼﾞ", "ヒント", "ファイル",
                                           "ファイル選択", "採点"}));
}

TEST_F(HelpIndexTest, PartialKeyMatchesTheStartIgnoringCaseAndWidth) {
  struct Case {
    QString partial;
    QStringList keywords;
  };
  const Case cases[] = {
      {"ﾌｧｲﾙ", {"ファイル", "ファイル選択"}},
      {"ファイル選", {"ファイル選択"}},
      {"ＳＴ", {"Stage"}},
      {" st ", {"Stage"}},
      {"ステ", {"ｽﾃｰｼﾞ"}},
      {"ふぁ", {}},  // hiragana is not katakana
      {"択", {}},    // the start only
      {"採点です", {}},
      {"", {"Stage", "かけ算", "ｽﾃｰｼﾞ", "ヒント", "ファイル", "ファイル選択", "採点"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.partial.toStdString());
    EXPECT_EQ(file_.keywordsStartingWith(c.partial), c.keywords);
  }
}

TEST_F(HelpIndexTest, AKeywordGivesItsTopicsInFileOrder) {
  EXPECT_EQ(file_.topicsOfKeyword("採点"), (QList<int>{0, 1}));
  EXPECT_EQ(file_.topicsOfKeyword("STAGE"), (QList<int>{0, 1}));
  EXPECT_EQ(file_.topicsOfKeyword("ヒント"), (QList<int>{0}));
  EXPECT_EQ(file_.topicsOfKeyword("ﾋﾝﾄ"), (QList<int>{0}));
  EXPECT_TRUE(file_.topicsOfKeyword("ヒン").isEmpty());  // whole keywords only
  EXPECT_TRUE(file_.topicsOfKeyword("").isEmpty());
}

}  // namespace
}  // namespace plat
