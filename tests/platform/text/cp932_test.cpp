/*
 * Checks conversion between QString and CP932, a Japanese encoding with characters of one or two
 * bytes. Tables of cases cover both directions, the substitutes for what cannot be converted, the
 * bytes that begin a pair, and cutting bytes without splitting a pair. The last test runs both
 * conversions on four threads at once.
 */
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct BothWays {
  const char* name;
  const char* utf8;
  QByteArray cp932;
};

// 0x5C is a trail byte of ソ and 表 and a backslash on its own; a yen-sign
// table or a byte-wise scan gets these wrong.
const BothWays kBothWays[] = {
    {"ascii", "abc 123", "abc 123"},
    {"backslash", "C:\\work", "C:\x5Cwork"},
    {"so", "ソ", "\x83\x5C"},
    {"hyo", "表", "\x95\x5C"},
    {"so backslash hyo", "ソ\\表", "\x83\x5C\x5C\x95\x5C"},
    {"half-width katakana", "ｱ", "\xB1"},
    {"full-width MS", "ＭＳ", "\x82\x6C\x82\x72"},
    {"hiragana and kanji", "あ漢", "\x82\xA0\x8A\xBF"},
    {"empty", "", ""},
};

TEST(Cp932Test, ConvertsBothWays) {
  for (const BothWays& c : kBothWays) {
    const QString text = QString::fromUtf8(c.utf8);
    // Compared as hex so that a failure prints readable bytes.
    EXPECT_EQ(plat::ToCp932(text).toHex(' '), c.cp932.toHex(' ')) << c.name;
    // Starts false here and true in the bad-bytes test, so in both the function has to write the
    // flag itself.
    bool ok = false;
    EXPECT_EQ(plat::FromCp932(c.cp932, &ok), text) << c.name;
    EXPECT_TRUE(ok) << c.name;
  }
}

TEST(Cp932Test, UnencodableCharacterBecomesOneQuestionMark) {
  // The emoji is a surrogate pair in the QString, still one character.
  EXPECT_EQ(plat::ToCp932(QString::fromUtf8("a😀b")), QByteArray("a?b"));
  EXPECT_EQ(plat::ToCp932(QString::fromUtf8("한ソ")), QByteArray("?\x83\x5C"));
}

struct BadBytes {
  const char* name;
  QByteArray bytes;
  const char16_t* expected;
};

// A space cannot be a trail byte, so in 0x81 0x20 only the lead byte is replaced. 0x85 0x40 is a
// well-formed pair with no character, so both bytes together give one U+FFFD.
const BadBytes kBadBytes[] = {
    {"lone lead byte at the end", "a\x83", u"a\uFFFD"},
    {"0xFF", "\xFF", u"\uFFFD"},
    {"0x80 between letters", "a\x80z", u"a\uFFFDz"},
    {"lead byte before a space keeps the space", "\x81 x", u"\uFFFD x"},
    {"unassigned double-byte code is one character", "\x85\x40x", u"\uFFFDx"},
};

TEST(Cp932Test, InvalidBytesBecomeReplacementCharacter) {
  for (const BadBytes& c : kBadBytes) {
    bool ok = true;
    EXPECT_EQ(plat::FromCp932(c.bytes, &ok), QString::fromUtf16(c.expected)) << c.name;
    EXPECT_FALSE(ok) << c.name;
    EXPECT_EQ(plat::FromCp932(c.bytes), QString::fromUtf16(c.expected)) << c.name << " (no ok)";
  }
}

// The cases sit on both sides of the edges of the two lead ranges, 0x81 to 0x9F and 0xE0 to 0xFC.
TEST(Cp932Test, LeadByteRanges) {
  const struct {
    unsigned char byte;
    bool lead;
  } cases[] = {{0x00, false}, {0x5C, false}, {0x80, false}, {0x81, true},
               {0x9F, true},  {0xA0, false}, {0xB1, false}, {0xDF, false},
               {0xE0, true},  {0xFC, true},  {0xFD, false}, {0xFF, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(plat::IsCp932LeadByte(c.byte), c.lead) << "byte 0x" << std::hex << int(c.byte);
  }
}

// The limit counts bytes. For 83 83 83 5C and a limit of 3, the first pair ends at 2 and the next
// would end at 4, so two bytes are kept. A lone lead byte is dropped even when there is room for
// it.
TEST(Cp932Test, PrefixNeverEndsInsideDoubleByteCharacter) {
  const struct {
    const char* name;
    QByteArray bytes;
    int max;
    QByteArray expected;
  } cases[] = {
      {"zero", "a\x83\x5Cx", 0, ""},
      {"before the lead byte", "a\x83\x5Cx", 1, "a"},
      {"would split ソ", "a\x83\x5Cx", 2, "a"},
      {"whole ソ", "a\x83\x5Cx", 3, "a\x83\x5C"},
      {"all", "a\x83\x5Cx", 4, "a\x83\x5Cx"},
      {"more than all", "a\x83\x5Cx", 9, "a\x83\x5Cx"},
      {"negative", "abc", -1, ""},
      // ャ is 0x83 0x83: its trail byte is also a lead byte, so only a walk
      // from the start finds the boundary.
      {"trail byte in lead range", "\x83\x83\x83\x5C", 3, "\x83\x83"},
      {"half-width katakana is one byte", "\xB1\xB2\xB3", 2, "\xB1\xB2"},
      {"lone lead byte at the end is dropped", "a\x83", 5, "a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::Cp932Prefix(c.bytes, c.max).toHex(' '), c.expected.toHex(' ')) << c.name;
  }
}

TEST(Cp932Test, ConvertsOnManyThreadsAtOnce) {
  const QString text = QString::fromUtf8("ソ表\\ｱＭＳ😀");
  const QByteArray bytes("\x83\x5C\x95\x5C\x5C\xB1\x82\x6C\x82\x72?");
  // The threads only count mismatches, and the one expectation runs after all of them have been
  // joined.
  std::atomic<int> failures = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) {
        if (plat::ToCp932(text) != bytes) ++failures;
        // The first ten bytes hold the six characters before the question mark. The mark is left
        // out because it cannot turn back into the emoji.
        if (plat::FromCp932(bytes.left(10)) != text.left(6)) ++failures;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, 0);
}

}  // namespace
