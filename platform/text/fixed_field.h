#pragma once

#include <QByteArray>
#include <QString>

namespace plat {

// Fixed-width text fields of the record files: CP932 bytes, filled with
// spaces (0x20) up to the width, cut at the width. A cut never splits a
// double-byte character: the byte left over becomes a space.
QByteArray FixedField(const QString& text, int width);

// Writes FixedField(text, width) into record[offset, offset + width).
// REQUIRES: record holds at least offset + width bytes.
void PutField(QByteArray& record, int offset, int width, const QString& text);

// The field's whole width decoded (trailing spaces kept).
// REQUIRES: record holds at least offset + width bytes.
QString GetField(const QByteArray& record, int offset, int width);

// The field up to its first zero byte, decoded (trailing spaces kept).
QString GetFieldToNul(const QByteArray& record, int offset, int width);

// Little-endian integers at a byte offset.
void PutInt16(QByteArray& record, int offset, qint16 value);
qint16 GetInt16(const QByteArray& record, int offset);
void PutFloat(QByteArray& record, int offset, float value);
float GetFloat(const QByteArray& record, int offset);

}  // namespace plat
