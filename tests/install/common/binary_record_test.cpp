/*
 * Checks the record reader and writer against exact bytes in both directions: values are written,
 * compared with hand-written hex, then read back from the same buffer. Damaged input goes through
 * ReadError, which names the reader's source so that the thrown error can be checked for its
 * number, its place and that name. Writing has a refusal of its own, for a text whose encoded
 * length exceeds the limit.
 */
#include "platform/files/binary_record.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "tests/support/qt_print.h"
#include "tests/support/run_errors.h"

namespace plat {
namespace {

using testing_support::ErrorOf;

// QByteArray::fromHex skips characters that are not hex digits, so the blanks in the longer
// literals only group the fields.
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// The error a read of `bytes` throws, with its description.
template <typename Read>
RunError ReadError(const QByteArray& bytes, Read read) {
  BinaryReader in(bytes, QStringLiteral("Test.log"));
  if (auto error = testing_support::RunErrorOf([&] { read(in); })) return *error;
  ADD_FAILURE() << "no error for " << bytes.toHex().toStdString();
  // Reached only when nothing was thrown. The failure is already recorded, and returning some
  // error lets the caller's loop go on to its other rows.
  return RunError(0);
}

TEST(BinaryRecordTest, TextsCountBytesAndKeepTrailBytes0x5C) {
  // Each text is a little-endian 16-bit byte count followed by its Shift-JIS bytes. The last row
  // has 11 characters: two kanji of two bytes and nine half-width kana of one, so 13 bytes and a
  // count of 0d00.
  const struct {
    const char* text;
    const char* hex;
  } cases[] = {
      {"", "0000"},           {"青色", "040090c29046"},
      {"ｱｲｳ", "0300b1b2b3"},  // half-width kana: one byte each
      {"ソ", "0200835c"},     // trail byte 0x5C is no backslash
      {"表\\", "0300955c5c"}, {"青色ｸﾞﾗﾃﾞｰｼｮﾝ", "0d0090c29046b8ded7c3deb0bcaedd"},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    BinaryWriter out;
    out.WriteText(text);
    EXPECT_EQ(out.bytes(), Hex(c.hex)) << c.text;
    BinaryReader in(out.bytes());
    EXPECT_EQ(in.ReadText(), text);
    EXPECT_EQ(in.remaining(), 0);
  }
}

TEST(BinaryRecordTest, NumbersAndArrayHeadersAreLittleEndian) {
  BinaryWriter out;
  out.WriteInt16(-1);
  out.WriteInt16(0x1234);
  out.WriteInt32(0x00C0FFEE);
  out.WriteNoArray();
  out.WriteArrayHeader(2);
  out.WriteInt16(7);
  // An absent array is the two bytes 0000 alone. A present one has ten bytes before its elements:
  // dimensions 1, count 2, lower bound 0.
  EXPECT_EQ(out.bytes(), Hex("ffff3412eeffc000 0000 0100 02000000 00000000 0700"));

  BinaryReader in(out.bytes());
  EXPECT_EQ(in.ReadInt16(), -1);
  EXPECT_EQ(in.ReadInt16(), 0x1234);
  EXPECT_EQ(in.ReadInt32(), 0x00C0FFEE);
  EXPECT_EQ(in.ReadArrayHeader(2), std::nullopt);
  EXPECT_EQ(in.ReadArrayHeader(0), 2);  // a size below 1 counts as 1: two bytes, two elements
  // 2 + 2 + 4 for the numbers, 2 for the absent array and 10 for the header. The two bytes left
  // are just enough for two elements of one byte.
  EXPECT_EQ(in.offset(), 20);
}

TEST(BinaryRecordTest, ArraysRoundTripAndEmptyIsNeverGivenElements) {
  const QList<QString> items = {"a", "ソ", ""};
  auto write = [](BinaryWriter& w, const QString& s) { w.WriteText(s); };
  auto read = [](BinaryReader& r) { return r.ReadText(); };
  BinaryWriter out;
  WriteArray(out, QList<QString>(), write);
  WriteArray(out, items, write);
  EXPECT_EQ(out.bytes(), Hex("0000 0100 03000000 00000000 010061 0200835c 0000"));
  BinaryReader in(out.bytes());
  // The 2 is the least an element can take: an empty text is still its two-byte count. A larger
  // minimum could refuse a valid array of empty texts.
  EXPECT_TRUE(ReadArray<QString>(in, 2, read).isEmpty());
  EXPECT_EQ(ReadArray<QString>(in, 2, read), items);
  // One dimension of no elements reads as an empty array too.
  BinaryReader none(Hex("0100 00000000 00000000"));
  EXPECT_TRUE(ReadArray<QString>(none, 2, read).isEmpty());
}

TEST(BinaryRecordTest, OverlongTextIsRefusedNotCut) {
  BinaryWriter out;
  out.WriteText(QString(kMaxRecordTextBytes, u'a'));
  EXPECT_EQ(out.bytes().size(), 2 + kMaxRecordTextBytes);
  // Two bytes per character: 32768 of them pass the limit.
  EXPECT_EQ(ErrorOf([&] { out.WriteText(QString(32768, QChar(0x9752))); }), err::kOverflow);
}

TEST(BinaryRecordTest, DamageIsRefusedWithWhatAndWhere) {
  auto text = [](BinaryReader& r) { r.ReadText(); };
  // With at least 12 bytes per element, a count can be refused before any element is read: the row
  // with two elements would need 24 bytes after its header.
  auto array = [](BinaryReader& r) { r.ReadArrayHeader(12); };
  // A text's count is unsigned, so ffff is 65535, while a dimension count is signed, so the same
  // bytes are -1. The offset reported is where the failing value starts: in 01000100 the
  // dimensions are read and the four-byte count fails at 2.
  const struct {
    const char* hex;
    std::function<void(BinaryReader&)> read;
    int number;
    const char* where;
  } cases[] = {
      {"", [](BinaryReader& r) { r.ReadInt16(); }, err::kInputPastEnd, "オフセット 0"},
      {"010203", [](BinaryReader& r) { r.ReadInt32(); }, err::kInputPastEnd, "オフセット 0"},
      {"05006162", text, err::kInputPastEnd, "長さ 5 バイト"},
      {"ffff", text, err::kInputPastEnd, "長さ 65535 バイト"},
      {"0200", array, kBadFileFormat, "次元数が 2"},
      {"ffff", array, kBadFileFormat, "次元数が -1"},
      {"0100ffffff7f00000000", array, err::kInputPastEnd, "2147483647"},
      {"010002000000000000000000000000000000000000000000", array, err::kInputPastEnd, "要素数 2"},
      {"0100ffffffff00000000", array, kBadFileFormat, "要素数が -1"},
      {"01000000000001000000", array, kBadFileFormat, "下限が 1"},
      {"01000100", array, err::kInputPastEnd, "オフセット 2"},
  };
  for (const auto& c : cases) {
    const RunError e = ReadError(Hex(c.hex), c.read);
    EXPECT_EQ(e.number(), c.number) << c.hex;
    EXPECT_TRUE(e.description().startsWith(c.number == kBadFileFormat
                                               ? "ファイル形式が不正です。"
                                               : "ファイルにこれ以上データがありません。"))
        << e.what();
    EXPECT_TRUE(e.description().contains("Test.log")) << e.what();
    EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.where))) << e.what();
  }
}

}  // namespace
}  // namespace plat
