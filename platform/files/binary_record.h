#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

#include "platform/error/run_error.h"

namespace plat {

// Whole-record binary files of the install programs ("Setup.log", project
// files, "Zorvek.log"). A record starts at the first byte of its file:
//   - members in declaration order, nothing between them, nested records in
//     place member by member; little-endian signed 16- and 32-bit integers;
//   - a text: 16-bit unsigned byte length, then that many CP932 bytes, no
//     terminator ("青色" is 04 00 90 C2 90 46, the empty text 00 00);
//   - a dynamic array: 16-bit dimension count, then per dimension a 32-bit
//     element count and a 32-bit lower bound, then the elements in index
//     order. Our arrays have one dimension from 0 (01 00 n 00 00 00 00); an
//     array never given elements is the dimension count 0 (00 00) alone.
// Readers check every length and count against the bytes left before they
// allocate, and refuse damage with a RunError that says what and where.

// The run time's "bad file format", for records that cannot be ours.
inline constexpr int kBadFileFormat = err::kBadFileFormat;
// The longest text a record can hold, in CP932 bytes.
inline constexpr int kMaxRecordTextBytes = 0xFFFF;

class BinaryWriter {
 public:
  void WriteInt16(qint16 value);
  void WriteInt32(qint32 value);
  // Throws RunError 6 (overflow) when the text needs more than 65535 bytes,
  // so that a save is refused rather than cut.
  void WriteText(const QString& text);
  // The descriptor of a one-dimensional array of `count` elements from 0.
  void WriteArrayHeader(qint32 count);
  // The descriptor of an array never given elements.
  void WriteNoArray();

  const QByteArray& bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

class BinaryReader {
 public:
  // `what` names the record in error messages, such as the file's name.
  explicit BinaryReader(const QByteArray& bytes, QString what = QString());

  // Each throws RunError 62 (input past end) when the bytes end first.
  qint16 ReadInt16();
  qint32 ReadInt32();
  QString ReadText();
  // An array's descriptor: the element count, or nullopt for an array never
  // given elements. Refuses (321) other dimension counts, a negative count and
  // a lower bound other than 0, and (62) more elements than the bytes left
  // could hold at `minElementBytes` (at least 1) each.
  std::optional<qint32> ReadArrayHeader(qsizetype minElementBytes);

  qsizetype offset() const { return pos_; }
  qsizetype remaining() const { return bytes_.size() - pos_; }

  [[noreturn]] void Fail(int number, qsizetype at, const QString& detail) const;

 private:
  void Need(qsizetype count, const char* item);

  QByteArray bytes_;
  QString what_;
  qsizetype pos_ = 0;
};

// A one-dimensional array: an empty list is stored as never given elements.
template <typename T, typename WriteElement>
void WriteArray(BinaryWriter& out, const QList<T>& items, WriteElement write) {
  if (items.isEmpty()) {
    out.WriteNoArray();
    return;
  }
  out.WriteArrayHeader(static_cast<qint32>(items.size()));
  for (const T& item : items) write(out, item);
}

// Reads an array written by WriteArray; both forms of an empty array give an
// empty list. `read` takes the reader and returns one element.
template <typename T, typename ReadElement>
QList<T> ReadArray(BinaryReader& in, qsizetype minElementBytes, ReadElement read) {
  QList<T> items;
  const std::optional<qint32> count = in.ReadArrayHeader(minElementBytes);
  if (!count) return items;
  items.reserve(*count);
  for (qint32 i = 0; i < *count; ++i) items.append(read(in));
  return items;
}

}  // namespace plat
