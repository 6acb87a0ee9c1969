/*
 * Checks reading and writing of fields at fixed byte offsets in a QByteArray record. Widths count
 * CP932 bytes, so text is cut after a whole character and filled up with spaces. Records filled
 * with x beforehand show that a write leaves the bytes around its field alone.
 */
#include "platform/text/fixed_field.h"

#include <gtest/gtest.h>

namespace {

// Three full-width katakana take six bytes. At width 5 two of them fit in four bytes, and a space
// fills the fifth.
TEST(FixedFieldTest, PadsAndCutsToWidth) {
  const struct {
    const char* name;
    const char* utf8;
    int width;
    QByteArray expected;
  } cases[] = {
      {"pads with spaces", "ab", 5, "ab   "},
      {"exact width", "abcde", 5, "abcde"},
      {"cuts", "abcdef", 3, "abc"},
      {"empty text", "", 3, "   "},
      {"zero width", "abc", 0, ""},
      {"does not split イ", "アイウ", 5, "\x83\x41\x83\x43 "},
      {"cut after a whole character", "アイウ", 4, "\x83\x41\x83\x43"},
      {"trail 0x5C is no boundary", "ソソ", 3, "\x83\x5C "},
      {"half-width katakana is one byte", "ｱｲｳ", 2, "\xB1\xB2"},
      {"unencodable character", "😀", 2, "? "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::FixedField(QString::fromUtf8(c.utf8), c.width).toHex(' '),
              c.expected.toHex(' '))
        << c.name;
  }
}

TEST(FixedFieldTest, PutFieldWritesExactlyItsWidth) {
  QByteArray record(10, 'x');
  plat::PutField(record, 2, 5, QString::fromUtf8("アイウ"));
  EXPECT_EQ(record.toHex(' '), QByteArray("xx\x83\x41\x83\x43 xxx").toHex(' '));
  // Writing one letter over the longer text must blank the other four bytes, or remains of the old
  // value would show.
  plat::PutField(record, 2, 5, QStringLiteral("a"));
  EXPECT_EQ(record, QByteArray("xxa    xxx"));
}

TEST(FixedFieldTest, GetFieldKeepsTrailingSpaces) {
  const QByteArray record("xx\x83\x5C  \x95\x5Cx");
  EXPECT_EQ(plat::GetField(record, 2, 4), QString::fromUtf8("ソ  "));
  EXPECT_EQ(plat::GetField(record, 6, 2), QString::fromUtf8("表"));
}

// The search for a zero stays inside the field, so one before the offset or past the width has no
// effect. Records with zeros are built with an explicit length, because QByteArray would otherwise
// stop at the first zero.
TEST(FixedFieldTest, GetFieldToNulStopsAtFirstZeroInField) {
  const struct {
    const char* name;
    QByteArray record;
    int offset;
    int width;
    const char* expected;
  } cases[] = {
      {"zero inside", QByteArray("ab\0cd", 5), 0, 5, "ab"},
      {"no zero keeps spaces", "ab  ", 0, 4, "ab  "},
      {"zero first", QByteArray("\0ab", 3), 0, 3, ""},
      {"zero after the field", QByteArray("abc\0", 4), 0, 2, "ab"},
      {"zero before the offset", QByteArray("\0abc", 4), 1, 3, "abc"},
      {"double-byte before zero", QByteArray("\x83\x5C\0\x83", 4), 0, 4, "ソ"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::GetFieldToNul(c.record, c.offset, c.width), QString::fromUtf8(c.expected))
        << c.name;
  }
}

TEST(FixedFieldTest, IntegersAreLittleEndian) {
  QByteArray record(8, 'x');
  plat::PutInt16(record, 1, -2);
  EXPECT_EQ(record, QByteArray("x\xFE\xFFxxxxx"));
  EXPECT_EQ(plat::GetInt16(record, 1), -2);
  // High bytes with the top bit set must not sign-extend into lower ones.
  EXPECT_EQ(plat::GetInt16(QByteArray("\x00\x80", 2), 0), -32768);
  // Here the low byte has its top bit set: sign-extended, 0xFF would swamp the high byte and give
  // -1 instead of 32767.
  EXPECT_EQ(plat::GetInt16(QByteArray("\xFF\x7F", 2), 0), 32767);
}

TEST(FixedFieldTest, FloatIsIeeeSingleLittleEndian) {
  const struct {
    float value;
    QByteArray bytes;
  } cases[] = {
      {1.0f, QByteArray("\x00\x00\x80\x3F", 4)},
      {-2.5f, QByteArray("\x00\x00\x20\xC0", 4)},
      {0.1f, QByteArray("\xCD\xCC\xCC\x3D", 4)},
  };
  for (const auto& c : cases) {
    QByteArray record(6, 'x');
    plat::PutFloat(record, 1, c.value);
    // 1.0f is 0x3F800000, so its bytes run 00 00 80 3F. The x on either side shows that exactly
    // four bytes were written.
    EXPECT_EQ(record.toHex(' '), ("x" + c.bytes + "x").toHex(' ')) << c.value;
    EXPECT_EQ(plat::GetFloat(record, 1), c.value);
  }
}

}  // namespace
