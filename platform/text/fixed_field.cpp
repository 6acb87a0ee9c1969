#include "platform/text/fixed_field.h"

#include <bit>
#include <cstring>
#include <limits>

#include "platform/text/cp932.h"

namespace plat {

namespace {

// The record layout is little-endian whatever the host is, so values go
// byte by byte rather than by copying memory.
void PutLittle(QByteArray& record, int offset, quint32 value, int size) {
  Q_ASSERT(offset >= 0 && offset + size <= record.size());
  char* p = record.data() + offset;
  for (int i = 0; i < size; ++i) p[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

quint32 GetLittle(const QByteArray& record, int offset, int size) {
  Q_ASSERT(offset >= 0 && offset + size <= record.size());
  const char* p = record.constData() + offset;
  quint32 value = 0;
  for (int i = 0; i < size; ++i) value |= quint32(static_cast<unsigned char>(p[i])) << (8 * i);
  return value;
}

}  // namespace

QByteArray FixedField(const QString& text, int width) {
  QByteArray field = Cp932Prefix(ToCp932(text), width);
  if (field.size() < width) field.append(width - field.size(), ' ');
  return field;
}

void PutField(QByteArray& record, int offset, int width, const QString& text) {
  Q_ASSERT(offset >= 0 && width >= 0 && offset + width <= record.size());
  const QByteArray field = FixedField(text, width);
  std::memcpy(record.data() + offset, field.constData(), field.size());
}

QString GetField(const QByteArray& record, int offset, int width) {
  Q_ASSERT(offset >= 0 && width >= 0 && offset + width <= record.size());
  return FromCp932(record.mid(offset, width));
}

QString GetFieldToNul(const QByteArray& record, int offset, int width) {
  QByteArray field = record.mid(offset, width);
  const qsizetype nul = field.indexOf('\0');
  if (nul >= 0) field.truncate(nul);
  return FromCp932(field);
}

void PutInt16(QByteArray& record, int offset, qint16 value) {
  PutLittle(record, offset, static_cast<quint16>(value), 2);
}

qint16 GetInt16(const QByteArray& record, int offset) {
  return static_cast<qint16>(static_cast<quint16>(GetLittle(record, offset, 2)));
}

void PutFloat(QByteArray& record, int offset, float value) {
  static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559);
  PutLittle(record, offset, std::bit_cast<quint32>(value), 4);
}

float GetFloat(const QByteArray& record, int offset) {
  return std::bit_cast<float>(GetLittle(record, offset, 4));
}

}  // namespace plat
