#pragma once

#include <QByteArray>
#include <QIODevice>
#include <optional>

namespace plat {

// The bytes of the section named `name` in the ELF file on `device` (32- or
// 64-bit, little-endian). Null when the device holds no such file, the
// section is missing, its headers point beyond the file or it is larger
// than `maxSize`.
std::optional<QByteArray> ReadElfSection(QIODevice& device, const QByteArray& name, qint64 maxSize);

}  // namespace plat
