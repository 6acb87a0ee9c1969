#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

// A search pattern for learner codes: "?" any one character, "*" any run
// (also none), "#" one digit 0-9, "[list]" one character of the list and
// "[!list]" one not in it, where a list may hold ranges such as "0-3"; any
// other character matches itself. Characters compare by their codes, so
// case and full-width or half-width forms count. A "[" without its "]"
// stands for itself. The whole text must match.
class LikePattern {
 public:
  explicit LikePattern(QStringView pattern);

  bool matches(QStringView text) const;
  // A text of ASCII bytes, which stand for the characters of the same codes.
  bool matches(QByteArrayView asciiText) const;

 private:
  struct Token {
    enum Kind { kLiteral, kAny, kDigit, kStar, kSet } kind;
    char16_t ch = 0;      // kLiteral
    bool negate = false;  // kSet
    qsizetype first = 0;  // kSet: ranges_[first, first + count)
    qsizetype count = 0;
  };
  bool takes(const Token& token, char16_t c) const;
  template <typename Text>
  bool match(const Text& text) const;

  std::vector<Token> tokens_;
  std::vector<std::pair<char16_t, char16_t>> ranges_;
};
