/*
 * Compiles a search pattern once into a list of tokens and then matches texts against it without
 * reading the pattern again. The bracket lists share one vector of code ranges, and each set token
 * points to its slice of it. Both kinds of text go through the same match, which reads them by
 * CodeAt.
 */
#include "app/results/like_pattern.h"

namespace {

char16_t CodeAt(QStringView text, qsizetype i) { return text[i].unicode(); }
// Through uchar, since a signed char above 0x7F would widen to a wrong code.
char16_t CodeAt(QByteArrayView text, qsizetype i) { return static_cast<uchar>(text[i]); }

}  // namespace

LikePattern::LikePattern(QStringView pattern) {
  for (qsizetype p = 0; p < pattern.size(); ++p) {
    const char16_t c = pattern[p].unicode();
    // The first "]" closes the list, even right after the "[": "[]" is an empty set that takes no
    // character, and "[!]" takes any one.
    const qsizetype close = c == u'[' ? pattern.indexOf(u']', p + 1) : -1;
    if (c == u'*') {
      // Runs of stars mean one star.
      if (tokens_.empty() || tokens_.back().kind != Token::kStar) tokens_.push_back({Token::kStar});
    } else if (c == u'?') {
      tokens_.push_back({Token::kAny});
    } else if (c == u'#') {
      tokens_.push_back({Token::kDigit});
    } else if (close >= 0) {
      Token set{Token::kSet};
      qsizetype i = p + 1;
      set.negate = i < close && pattern[i] == u'!';
      if (set.negate) ++i;
      set.first = static_cast<qsizetype>(ranges_.size());
      for (; i < close; ++i) {
        const char16_t low = pattern[i].unicode();
        // A "-" makes a range only between two characters of the list: "[0-3x]" gives 0-3 and x-x,
        // while in "[0-]" the "-" stands for itself.
        if (i + 2 < close && pattern[i + 1] == u'-') {
          ranges_.emplace_back(low, pattern[i + 2].unicode());
          i += 2;
        } else {
          ranges_.emplace_back(low, low);
        }
      }
      set.count = static_cast<qsizetype>(ranges_.size()) - set.first;
      tokens_.push_back(set);
      p = close;
    } else {
      Token literal{Token::kLiteral};
      literal.ch = c;
      tokens_.push_back(literal);
    }
  }
}

bool LikePattern::takes(const Token& token, char16_t c) const {
  switch (token.kind) {
    case Token::kLiteral: return c == token.ch;
    case Token::kAny: return true;
    case Token::kDigit: return c >= u'0' && c <= u'9';
    case Token::kSet: {
      bool in = false;
      for (qsizetype r = token.first; r < token.first + token.count && !in; ++r) {
        in = c >= ranges_[r].first && c <= ranges_[r].second;
      }
      return in != token.negate;
    }
    case Token::kStar: break;
  }
  return false;
}

template <typename Text>
bool LikePattern::match(const Text& text) const {
  // Greedy matching with one back-track point, the last star: enough, since
  // a later star only ever needs to take more than the earlier one.
  const qsizetype n = static_cast<qsizetype>(tokens_.size());
  // starK is the token after the last star, starT the place in the text where that token is tried.
  // "*12" on "1312" takes the first "1", fails at "3", and retries from places 1 and 2, where "12"
  // fits.
  qsizetype t = 0, k = 0, starK = -1, starT = 0;
  while (t < text.size()) {
    if (k < n && tokens_[k].kind == Token::kStar) {
      if (k == n - 1) return true;  // a last star takes the rest
      starK = ++k;
      starT = t;
    } else if (k < n && takes(tokens_[k], CodeAt(text, t))) {
      ++k;
      ++t;
    } else if (starK >= 0) {
      k = starK;
      t = ++starT;
    } else {
      return false;
    }
  }
  while (k < n && tokens_[k].kind == Token::kStar) ++k;
  return k == n;
}

bool LikePattern::matches(QStringView text) const { return match(text); }
bool LikePattern::matches(QByteArrayView asciiText) const { return match(asciiText); }
