/*
 * Runs one table of patterns against texts such as learner codes. A LikePattern must cover the
 * text from end to end: * takes a run of characters, even an empty one, ? takes one, # takes one
 * half-width digit, and brackets take one character from a set or, after !, from outside it.
 */
#include "app/results/like_pattern.h"

#include <gtest/gtest.h>

#include "tests/support/qt_print.h"

namespace {

// In a*bc the star must give up its first try: stopping at the first bc of abcbc leaves two
// characters over.
TEST(LikePatternTest, MatchesTheWholeCode) {
  const struct {
    QString text, pattern;
    bool match;
  } cases[] = {
      {"2", "2", true},
      {"20305", "2", false},
      {"20305", "20305", true},
      {"20305", "2*", true},
      {"20305", "2??05", true},
      {"20305", "235", false},
      {"", "*", true},
      {"", "?", false},
      {"", "", true},
      {"abc", "*c", true},
      {"abc", "*b", false},
      {"abcbc", "a*bc", true},
      {"10101", "1#1#1", true},
      {"10a01", "1#1#1", false},
      {"3", "[0-3]", true},
      {"4", "[0-3]", false},
      {"4", "[!0-3]", true},
      {"2", "[!0-3]", false},
      {"b", "[abc]", true},
      {"d", "[a-cx]", false},
      {"x", "[a-cx]", true},
      {"-", "[a-]", true},
      {"A", "a", false},
      {QStringLiteral("２"), "2", false},
      {QStringLiteral("２"), "#", false},
      {"[", "[", true},
      {"x1y", "*#*", true},
      {"12345", "*5", true},
      {"12345", "1*2*3*4*5", true},
      {"12", "1*2*3", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LikePattern(c.pattern).matches(c.text), c.match)
        << c.text.toStdString() << " like " << c.pattern.toStdString();
  }
}

}  // namespace
