#pragma once

#include <QByteArray>
#include <QString>

namespace plat {

// Code page 932 (Shift-JIS as Windows writes it) both ways, through iconv's
// "CP932", where 0x5C is a backslash, never a yen sign.

// Characters that CP932 cannot hold become '?', as the Windows conversion does.
QByteArray ToCp932(const QString& text);

// Bytes that are not CP932 become U+FFFD; *ok (when given) tells whether all
// bytes were valid.
QString FromCp932(const QByteArray& bytes, bool* ok = nullptr);

// True for the first byte of a double-byte CP932 character (0x81-0x9F, 0xE0-0xFC).
bool IsCp932LeadByte(unsigned char byte);

// The longest prefix of `bytes` of at most `maxBytes` bytes that does not end
// inside a double-byte character.
QByteArray Cp932Prefix(const QByteArray& bytes, int maxBytes);

}  // namespace plat
