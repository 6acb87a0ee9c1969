#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/version/version_block.h"

// Reading a program file's version block from the file on disk, in the three
// steps of the Windows calls: ask its size, read it, locate the root "\".
namespace plat {

// The size in bytes of the version block in the program file at `hostPath`;
// 0 when the file is missing, unreadable, not a program file or carries none.
quint32 GetFileVersionInfoSize(const QString& hostPath);

// Reads `size` bytes of the block into `data`; false when the file no
// longer gives them.
bool GetFileVersionInfo(const QString& hostPath, quint32 size, QByteArray& data);

// The value of `subBlock` in a block read above; only the root "\" (the
// fixed file information, 52 bytes) is known. Null when the block is damaged
// (lengths beyond its bytes, another key, a wrong signature).
std::optional<QByteArray> VerQueryValue(const QByteArray& data, const QString& subBlock);

}  // namespace plat
