/*
 * Writes and reads records as packed little-endian bytes: integers, CP932 texts with a length in
 * front, and array headers. The writer only appends; the reader moves one position forward, so
 * reads must come in the order of the writes. Each read checks the bytes left before it takes
 * them, and failures are thrown as RunError with the offset.
 */
#include "platform/files/binary_record.h"

#include <QtEndian>
#include <algorithm>
#include <utility>

#include "platform/text/cp932.h"

namespace plat {

namespace {

template <typename T>
void AppendLittle(QByteArray& bytes, T value) {
  char raw[sizeof(T)];
  qToLittleEndian(value, raw);
  bytes.append(raw, sizeof(T));
}

}  // namespace

void BinaryWriter::WriteInt16(qint16 value) { AppendLittle(bytes_, value); }

void BinaryWriter::WriteInt32(qint32 value) { AppendLittle(bytes_, value); }

void BinaryWriter::WriteText(const QString& text) {
  const QByteArray raw = ToCp932(text);
  // The length is counted in CP932 bytes, not characters: "はい" is stored as 04 00 and four bytes.
  // The check comes before any append, so a refused text leaves the record unchanged, and it keeps
  // the size within the 16-bit prefix as long as the limit is at most 65,535.
  if (raw.size() > kMaxRecordTextBytes) {
    throw RunError(
        err::kOverflow,
        ErrorDescription(err::kOverflow) +
            QStringLiteral("（%1 バイトのテキストは保存できません。上限は %2 バイトです）")
                .arg(raw.size())
                .arg(kMaxRecordTextBytes));
  }
  AppendLittle(bytes_, static_cast<quint16>(raw.size()));
  bytes_.append(raw);
}

// Ten bytes: the number of dimensions, the element count and the lower bound. The elements must be
// written right after it.
void BinaryWriter::WriteArrayHeader(qint32 count) {
  WriteInt16(1);
  WriteInt32(count);
  WriteInt32(0);
}

void BinaryWriter::WriteNoArray() { WriteInt16(0); }

BinaryReader::BinaryReader(const QByteArray& bytes, QString what)
    : bytes_(bytes), what_(std::move(what)) {}

void BinaryReader::Fail(int number, qsizetype at, const QString& detail) const {
  const QString where = what_.isEmpty() ? QStringLiteral("レコード") : what_;
  const QString description = ErrorDescription(number);
  throw RunError(
      number,
      description + QStringLiteral("（%1 のオフセット %2: %3）").arg(where).arg(at).arg(detail));
}

void BinaryReader::Need(qsizetype count, const char* item) {
  if (count <= remaining()) return;
  Fail(err::kInputPastEnd, pos_,
       QStringLiteral("%1 に %2 バイト必要ですが残りは %3 バイトです")
           .arg(QString::fromUtf8(item))
           .arg(count)
           .arg(remaining()));
}

qint16 BinaryReader::ReadInt16() {
  Need(2, "16 ビット整数");
  const qint16 value = qFromLittleEndian<qint16>(bytes_.constData() + pos_);
  pos_ += 2;
  return value;
}

qint32 BinaryReader::ReadInt32() {
  Need(4, "32 ビット整数");
  const qint32 value = qFromLittleEndian<qint32>(bytes_.constData() + pos_);
  pos_ += 4;
  return value;
}

QString BinaryReader::ReadText() {
  Need(2, "テキストの長さ");
  const quint16 length = qFromLittleEndian<quint16>(bytes_.constData() + pos_);
  pos_ += 2;
  if (length > remaining()) {
    // Stepping back makes the message give the offset of the length field. The remainder then
    // includes those two bytes, hence the subtraction: a length of 10 before 4 bytes of text
    // reports 4.
    pos_ -= 2;
    Fail(err::kInputPastEnd, pos_,
         QStringLiteral("テキストの長さ %1 バイトに対し残りは %2 バイトです")
             .arg(length)
             .arg(remaining() - 2));
  }
  const QString text = FromCp932(bytes_.mid(pos_, length));
  pos_ += length;
  return text;
}

std::optional<qint32> BinaryReader::ReadArrayHeader(qsizetype minElementBytes) {
  const qsizetype start = pos_;
  const qint16 dimensions = ReadInt16();
  // No array at all takes only these two bytes and differs from an array of 0 elements, which
  // returns 0.
  if (dimensions == 0) return std::nullopt;
  if (dimensions != 1) {
    Fail(kBadFileFormat, start,
         QStringLiteral("配列の次元数が %1 です（0 か 1 のはずです）").arg(dimensions));
  }
  const qint32 count = ReadInt32();
  const qint32 lower = ReadInt32();
  if (count < 0) Fail(kBadFileFormat, start, QStringLiteral("配列の要素数が %1 です").arg(count));
  if (lower != 0) {
    Fail(kBadFileFormat, start, QStringLiteral("配列の下限が %1 です（0 のはずです）").arg(lower));
  }
  // Bounds the count by the data before a caller reserves room for it: 20 bytes left and at least
  // 6 per element allow 3, so a count of 4 fails. The maximum with 1 avoids a division by zero.
  const qsizetype fits = remaining() / std::max<qsizetype>(1, minElementBytes);
  if (count > fits) {
    Fail(err::kInputPastEnd, start,
         QStringLiteral("配列の要素数 %1 に対し残りの %2 バイトには多くても %3 個しか入りません")
             .arg(count)
             .arg(remaining())
             .arg(fits));
  }
  return count;
}

}  // namespace plat
