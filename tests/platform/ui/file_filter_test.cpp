/*
 * Checks how a Windows dialog filter, a string of descriptions and patterns separated by bars, is
 * taken apart and used. ParseFilter yields the choices, HostWildcard rewrites one pattern for Qt's
 * wildcard matching, and DefaultExtension derives the extension that a choice can add to a file
 * name. The tests call these functions directly and share no state.
 */
#include "platform/ui/file_filter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/support/qt_print.h"

namespace plat {
namespace {

TEST(FileFilterTest, ParseFilterSplitsChoicesAndPatterns) {
  // The last description has no pattern after its bar, so four descriptions give three choices. In
  // the second pair the blanks around "*.doc" and the empty piece after the closing semicolon
  // vanish.
  const std::vector<FileFilter> choices = ParseFilter(
      QStringLiteral("問題ﾌｧｲﾙ (*.pro)|*.pro|文書|*.txt; *.doc ;|すべて (*.*)|*.*|空|"));
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[0].description, "問題ﾌｧｲﾙ (*.pro)");
  EXPECT_EQ(choices[0].patterns, QStringList{"*.pro"});
  EXPECT_EQ(choices[1].description, "文書");
  EXPECT_EQ(choices[1].patterns, (QStringList{"*.txt", "*.doc"}));
  EXPECT_EQ(choices[2].patterns, QStringList{"*.*"});
}

TEST(FileFilterTest, ParseFilterDropsIncompleteChoices) {
  EXPECT_TRUE(ParseFilter(QString()).empty());
  EXPECT_TRUE(ParseFilter(QStringLiteral("問題")).empty());
  // "b" has no pattern half, so it is dropped while the complete pair before it survives.
  const std::vector<FileFilter> choices = ParseFilter(QStringLiteral("a|*.a|b"));
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].description, "a");
}

// The dialog's list matches a Windows pattern as Qt's name filters do.
TEST(FileFilterTest, HostWildcardMatchesWhateverTheCase) {
  const struct {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"a.pro", "*.pro", true},         {"A.PRO", "*.pro", true},     {"b.Pro", "*.pro", true},
      {"x.pro", "*.PRO", true},         {"c.txt", "*.pro", false},    {"a.pro.bak", "*.pro", false},
      {"a.prox", "*.pro", false},       {"apro", "*.pro", false},     {"README", "*.*", true},
      {"a.b.c", "*.*", true},           {"Q1.DAT", "q?.dat", true},   {"Q12.DAT", "q?.dat", false},
      {"問題1.PRO", "問題*.pro", true}, {"B.txt", "[a-c].TXT", true}, {"d.txt", "[a-c].txt", false},
      {"X.txt", "[!x].txt", false},
  };
  for (const auto& c : cases) {
    // The match covers the whole name, so "a.pro.bak" fails "*.pro". "*.*" cannot keep its dot as
    // a literal, because "README" must match it too.
    const QRegularExpression re = QRegularExpression::fromWildcard(
        HostWildcard(QString::fromUtf8(c.pattern)), Qt::CaseInsensitive);
    EXPECT_EQ(re.match(QString::fromUtf8(c.name)).hasMatch(), c.matches)
        << c.name << " / " << c.pattern;
  }
}

TEST(FileFilterTest, DefaultExtensionOnlyForOneFixedExtension) {
  const struct {
    QStringList patterns;
    const char* ext;
  } cases[] = {
      {{"*.pro"}, "pro"}, {{"*.PRO"}, "PRO"}, {{"*.pro", "*.txt"}, ""}, {{"*.*"}, ""}, {{"*"}, ""},
      {{"*.p?o"}, ""},    {{"a.pro"}, ""},    {{"*.tar.gz"}, ""},       {{}, ""},
  };
  // The case of the pattern is kept: "*.PRO" gives "PRO". A second dot, a wildcard in the
  // extension, a fixed name or an empty list gives an empty string.
  for (const auto& c : cases) {
    EXPECT_EQ(DefaultExtension(c.patterns), QString::fromUtf8(c.ext))
        << c.patterns.join(u';').toStdString();
  }
}

}  // namespace
}  // namespace plat
