/*
 * Reads the version block from a program file's ELF section and checks it before giving out its
 * fixed information. The size and read calls each open the file anew through ReadBlock;
 * VerQueryValue then works on the bytes alone, and its result is long enough for
 * DecodeFixedFileInfo.
 */
#include "platform/version/version_info.h"

#include <QFile>

#include "platform/version/elf_section.h"

namespace plat {

namespace {

// A block beyond this is no version block; it is never read whole.
constexpr qint64 kMaxBlock = 64 * 1024;

std::optional<QByteArray> ReadBlock(const QString& hostPath) {
  QFile file(hostPath);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return ReadElfSection(file, QByteArray(version_block::kSectionName), kMaxBlock);
}

quint32 Read16(const QByteArray& b, int at) {
  // The casts keep bytes of 0x80 and above from being sign-extended where char is signed.
  return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
quint32 Read32(const QByteArray& b, int at) { return Read16(b, at) | Read16(b, at + 2) << 16; }

}  // namespace

FixedFileInfo DecodeFixedFileInfo(const QByteArray& bytes) {
  quint32 f[13];
  for (int i = 0; i < 13; ++i) f[i] = Read32(bytes, 4 * i);
  // The order must match the field order of FixedFileInfo and of EncodeVersionBlock.
  return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12]};
}

quint32 GetFileVersionInfoSize(const QString& hostPath) {
  const std::optional<QByteArray> block = ReadBlock(hostPath);
  return block ? static_cast<quint32>(block->size()) : 0;
}

bool GetFileVersionInfo(const QString& hostPath, quint32 size, QByteArray& data) {
  const std::optional<QByteArray> block = ReadBlock(hostPath);
  // The file may have changed since its size was asked: a shorter block fails, a longer one is cut
  // to `size`.
  if (!block || static_cast<quint32>(block->size()) < size) return false;
  data = block->left(size);
  return true;
}

std::optional<QByteArray> VerQueryValue(const QByteArray& data, const QString& subBlock) {
  using namespace version_block;
  if (subBlock != QStringLiteral("\\") || data.size() < kSize) return std::nullopt;
  const quint32 length = Read16(data, 0);
  // The block's own length must cover at least 92 bytes (40 + 52) and not exceed the data given.
  if (length < kSize || length > static_cast<quint32>(data.size())) return std::nullopt;
  if (Read16(data, 2) != kFixedInfoSize || Read16(data, 4) != 0) return std::nullopt;
  // sizeof counts the terminator, so i runs from 0 to 15 and the closing zero at offset 36 is
  // checked too.
  for (int i = 0; i <= static_cast<int>(sizeof(kKey)) - 1; ++i) {
    if (Read16(data, kKeyOffset + 2 * i) != static_cast<unsigned char>(kKey[i]))
      return std::nullopt;
  }
  const QByteArray value = data.mid(kValueOffset, kFixedInfoSize);
  if (Read32(value, 0) != kSignature) return std::nullopt;
  return value;
}

}  // namespace plat
