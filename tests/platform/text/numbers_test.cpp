/*
 * Checks the conversion of typed text to 16-bit integers and singles, and of numbers to display
 * text. ParseInt16 answers a bad text with nullopt, while the Convert functions throw an error
 * that tells a text that is no number from a value out of range. For output there are two styles:
 * a fixed number of significant digits, and the shortest text that reads back as the same single.
 * The last test feeds the shortest text into ConvertSingle, so a change to either function can
 * break it.
 */
#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/error/run_error.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"

namespace {

using plat::err::kOverflow;
using plat::err::kTypeMismatch;

// Halves go to the even neighbour, and the range is checked after rounding.
TEST(NumbersTest, ParseInt16ReadsNumbers) {
  // Commas between digits of the whole part are skipped wherever they stand, so "1,0,00" is 1000.
  // "-32768.5" is accepted because it rounds to the even -32768 before the range is checked.
  const struct {
    const char* text;
    qint16 expected;
  } cases[] = {{"0", 0},           {"12", 12},          {" 12 ", 12},
               {"\t-7\t", -7},     {"+5", 5},           {"-0", 0},
               {"2.5", 2},         {"3.5", 4},          {"-2.5", -2},
               {"0.5", 0},         {"1.5", 2},          {"90.5", 90},
               {"90.6", 91},       {"90.49", 90},       {".5", 0},
               {"5.", 5},          {"1,000", 1000},     {"-1,000.5", -1000},
               {"1,0,00", 1000},   {"12,34", 1234},     {"1e3", 1000},
               {"1.5E+2", 150},    {"25e-1", 2},        {"1e-99999", 0},
               {"0e99999", 0},     {"32767", 32767},    {"32767.4", 32767},
               {"-32768", -32768}, {"-32768.5", -32768}};
  for (const auto& c : cases) {
    EXPECT_EQ(plat::ParseInt16(QString::fromUtf8(c.text)), c.expected) << '"' << c.text << '"';
  }
}

TEST(NumbersTest, ParseInt16RejectsNonNumbersAndOutOfRange) {
  // "32767.5" rounds to the even 32768 and is then out of range. Commas fail at either end,
  // doubled, or after the decimal point. The last text starts with an ideographic space, which
  // does not count as a blank.
  const char* const cases[] = {"32767.5", "-32768.6", "40000",   "1e10", "1e99999", "",
                               " ",       "abc",      "1 2",     "- 1",  ".",       "-",
                               "+",       "1e",       "1e+",     "12a",  "1.2.3",   ",100",
                               "100,",    "1,,000",   "1.000,5", "0x10", "\u30001"};
  for (const char* text : cases) {
    EXPECT_EQ(plat::ParseInt16(QString::fromUtf8(text)), std::nullopt) << '"' << text << '"';
  }
}

// A text and the run-time error its conversion throws.
struct Failure {
  const char* text;
  int error;
};

// Runs the conversion only for the error it throws; the converted value is dropped.
template <typename Convert>
void ExpectFailures(Convert convert, std::initializer_list<Failure> cases) {
  for (const Failure& c : cases) {
    EXPECT_EQ(testing_support::ErrorOf([&] { convert(QString::fromUtf8(c.text)); }), c.error)
        << '"' << c.text << '"';
  }
}

// The form of the text decides the kind of error: "1e99999" is a well-formed number and so an
// overflow, however large it is.
TEST(NumbersTest, ConvertInt16ThrowsRunErrorByKind) {
  ExpectFailures(plat::ConvertInt16, {{"", kTypeMismatch},
                                      {" ", kTypeMismatch},
                                      {"abc", kTypeMismatch},
                                      {"1 2", kTypeMismatch},
                                      {"40000", kOverflow},
                                      {"32767.5", kOverflow},
                                      {"-32769", kOverflow},
                                      {"1e99999", kOverflow}});
  EXPECT_EQ(plat::ConvertInt16(QStringLiteral(" 1,234 ")), 1234);
}

// Half up means towards positive infinity, also below zero: -2.5 becomes -2, not -3. Negative
// places round left of the decimal point: 1250 to -2 places is 12.5 hundreds, then 13, giving
// 1300. This differs from ParseInt16, which takes halves to even.
TEST(NumbersTest, FixDigitsRoundsHalfUp) {
  const struct {
    double value;
    qint16 places;
    double expected;
  } cases[] = {{2.5, 0, 3},      {-2.5, 0, -2},    {-2.6, 0, -3},      {2.4, 0, 2},
               {1250, -2, 1300}, {1249, -2, 1200}, {-1250, -2, -1200}, {0.125, 2, 0.13},
               {1.234, 1, 1.2},  {75, -1, 80}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(*plat::FixDigits(c.value, c.places), c.expected)
        << c.value << " to " << c.places << " places";
  }
  // A missing value stays missing.
  EXPECT_EQ(plat::FixDigits(std::nullopt, 2), std::nullopt);
}

// At most 15 significant digits are shown, which turns 0.1 + 0.2 into 0.3. The form is chosen
// after rounding: 999999999999999.9 becomes 1E+15, while 123456789012345 still fits in plain
// digits. On the small side 0.00001 is plain and 0.000001 takes an exponent.
TEST(NumbersTest, NumberTextOfDouble) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1.5, "1.5"},
      {-2, "-2"},
      {0.125, "0.125"},
      {100, "100"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {-2.0 / 3, "-0.666666666666667"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {999999999999999.9, "1E+15"},
      {1234567890123456, "1.23456789012346E+15"},
      {1e20, "1E+20"},
      {-1.5e100, "-1.5E+100"},
      {0.00001, "0.00001"},
      {0.000012345, "0.000012345"},
      {0.000001, "1E-06"},
      {1.5e-7, "1.5E-07"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::NumberText(c.value), QString::fromLatin1(c.expected)) << c.expected;
  }
}

// The same pattern with seven digits: 1234567 stays plain, and 12345678 is rounded to
// 1.234568E+07.
TEST(NumbersTest, SingleTextHasSevenDigits) {
  const struct {
    float value;
    const char* expected;
  } cases[] = {
      {0.1f, "0.1"},           {1.5f, "1.5"},           {-2.0f, "-2"},
      {1.0f / 3, "0.3333333"}, {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
      {1e7f, "1E+07"},         {0.00001f, "0.00001"},   {0.000001f, "1E-06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::SingleText(c.value), QString::fromLatin1(c.expected)) << c.expected;
  }
}

// Typed answers: exponents as the run time reads them, and a value beyond
// single precision is an overflow, not a text that is no number.
TEST(NumbersTest, ConvertSingleReadsExponentsAndChecksTheRange) {
  const struct {
    const char* text;
    float expected;
  } cases[] = {{"1.25e7", 12500000.0f},
               {"1.25E+07", 12500000.0f},
               {"-3E-3", -0.003f},
               {"25e-1", 2.5f},
               {".5e1", 5.0f},
               {" 12345678 ", 12345678.0f},
               {"1e-50", 0.0f},
               {"-0", 0.0f},
               {"3.4028235E+38", 3.4028235e38f},
               {"-3.4028235E+38", -3.4028235e38f},
               {"1E-45", 1e-45f}};
  for (const auto& c : cases) {
    const float got = plat::ConvertSingle(QString::fromUtf8(c.text));
    EXPECT_EQ(got, c.expected) << '"' << c.text << '"';
    // Negative zero compares equal to zero, so only the sign bit shows that "-0" gives a positive
    // zero.
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << '"' << c.text << "\" sign";
  }
  // Too large a value is an error, whereas one too small, such as "1e-50" above, quietly becomes
  // zero.
  ExpectFailures(plat::ConvertSingle, {{"1e39", kOverflow},
                                       {"-1e39", kOverflow},
                                       {"3.5E+38", kOverflow},
                                       {"1e99999", kOverflow},
                                       {"", kTypeMismatch},
                                       {"1e", kTypeMismatch},
                                       {"1/10", kTypeMismatch},
                                       {"e5", kTypeMismatch},
                                       {"1.2.3", kTypeMismatch}});
}

// A stored answer is shown in the fewest characters that read back as the
// same single, plain digits unless the exponent form is shorter.
TEST(NumbersTest, ShortestSingleTextIsShortAndReadsBack) {
  // 10000000 takes eight characters and 1E+07 five, so the exponent wins. 12500000 and 1.25E+07
  // both take eight, and a tie goes to plain digits.
  const struct {
    float value;
    const char* expected;
  } cases[] = {
      {12345678.0f, "12345678"},
      {-7654321.0f, "-7654321"},
      {12500000.0f, "12500000"},
      {1.23e-5f, "1.23E-05"},
      {0.00001f, "1E-05"},
      {-0.000123f, "-0.000123"},
      {0.1f, "0.1"},
      {123456.79f, "123456.79"},
      {1e10f, "1E+10"},
      {1e7f, "1E+07"},
      {-2.5f, "-2.5"},
      {3.4028235e38f, "3.4028235E+38"},
      {1e-45f, "1E-45"},
      {16777216.0f, "16777216"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::ShortestSingleText(c.value), QString::fromLatin1(c.expected)) << c.expected;
  }
  // Every single read back from its text is the same single, bit for bit.
  for (quint64 bits = 1; bits < 0x100000000ull; bits += 0x10003) {
    // The counter has 64 bits because a 32-bit one would wrap round and never reach the limit. The
    // step gives about 65,500 patterns and passes over 0x80000000, negative zero, which could not
    // come back because ConvertSingle reads "-0" as positive zero.
    const auto raw = static_cast<quint32>(bits);
    float value;
    std::memcpy(&value, &raw, sizeof value);
    // Leaves out infinities and NaNs, since the round trip is meant for finite values.
    if (!std::isfinite(value)) continue;
    const QString text = plat::ShortestSingleText(value);
    const float back = plat::ConvertSingle(text);
    quint32 backBits;
    std::memcpy(&backBits, &back, sizeof backBits);
    ASSERT_EQ(backBits, raw) << text.toStdString();
  }
}

}  // namespace
