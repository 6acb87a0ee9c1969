#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/error/run_error.h"

namespace {

using plat::err::kOverflow;
using plat::err::kTypeMismatch;

// Halves go to the even neighbour, and the range is checked after rounding.
TEST(NumbersTest, ParseInt16ReadsNumbers) {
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
  const char* const cases[] = {"32767.5", "-32768.6", "40000",   "1e10", "1e99999", "",
                               " ",       "abc",      "1 2",     "- 1",  ".",       "-",
                               "+",       "1e",       "1e+",     "12a",  "1.2.3",   ",100",
                               "100,",    "1,,000",   "1.000,5", "0x10", "\u30001"};
  for (const char* text : cases) {
    EXPECT_EQ(plat::ParseInt16(QString::fromUtf8(text)), std::nullopt) << '"' << text << '"';
  }
}

TEST(NumbersTest, ConvertInt16ThrowsRunErrorByKind) {
  const struct {
    const char* text;
    int error;
  } cases[] = {{"", kTypeMismatch},    {" ", kTypeMismatch},  {"abc", kTypeMismatch},
               {"1 2", kTypeMismatch}, {"40000", kOverflow},  {"32767.5", kOverflow},
               {"-32769", kOverflow},  {"1e99999", kOverflow}};
  for (const auto& c : cases) {
    try {
      plat::ConvertInt16(QString::fromUtf8(c.text));
      ADD_FAILURE() << '"' << c.text << "\" did not throw";
    } catch (const plat::RunError& e) {
      EXPECT_EQ(e.number(), c.error) << '"' << c.text << '"';
    }
  }
  EXPECT_EQ(plat::ConvertInt16(QStringLiteral(" 1,234 ")), 1234);
}

TEST(NumbersTest, TextToIntTakesEmptyAsZero) {
  EXPECT_EQ(plat::TextToInt(QString()), 0);
  EXPECT_EQ(plat::TextToInt(QStringLiteral("-12")), -12);
  EXPECT_THROW(plat::TextToInt(QStringLiteral(" ")), plat::RunError);
}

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
  EXPECT_EQ(plat::FixDigits(std::nullopt, 2), std::nullopt);
}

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

TEST(NumbersTest, BlankIfZero) {
  EXPECT_EQ(plat::BlankIfZero(0.0), QString());
  EXPECT_EQ(plat::BlankIfZero(-0.0), QString());
  EXPECT_EQ(plat::BlankIfZero(1.5), QStringLiteral("1.5"));
  EXPECT_EQ(plat::BlankIfZero(0.0f), QString());
  EXPECT_EQ(plat::BlankIfZero(0.1f), QStringLiteral("0.1"));
  EXPECT_EQ(plat::BlankIfZero(-3.0f), QStringLiteral("-3"));
}

}  // namespace
