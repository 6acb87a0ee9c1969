/*
 * Finds a section of an ELF file by name and returns its bytes. ReadElfSection goes from the file
 * header to the section header table, then to the section that holds the names, and last to the
 * entry whose name matches. File reads go through ReadAt, which checks the range against the
 * file's size, so a damaged header ends in null.
 */
#include "platform/version/elf_section.h"

namespace plat {

namespace {

// Goes from the highest byte down: for the bytes 34 12 and width 2, v becomes 0x12, then 0x1234.
quint64 Little(const QByteArray& bytes, qint64 at, int width) {
  quint64 v = 0;
  for (int i = width - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// `length` bytes at `offset`, or null when the file ends before them.
std::optional<QByteArray> ReadAt(QIODevice& device, quint64 offset, quint64 length) {
  // Subtracting after the first test cannot wrap, whereas offset + length could for huge header
  // values.
  if (offset > static_cast<quint64>(device.size()) ||
      length > static_cast<quint64>(device.size()) - offset) {
    return std::nullopt;
  }
  if (!device.seek(static_cast<qint64>(offset))) return std::nullopt;
  QByteArray bytes = device.read(static_cast<qint64>(length));
  if (static_cast<quint64>(bytes.size()) != length) return std::nullopt;
  return bytes;
}

struct Section {
  quint32 nameAt;
  quint64 offset, size;
};

}  // namespace

std::optional<QByteArray> ReadElfSection(QIODevice& device, const QByteArray& name,
                                         qint64 maxSize) {
  const std::optional<QByteArray> ident = ReadAt(device, 0, 64);
  if (!ident || !ident->startsWith("\x7F"
                                   "ELF"))
    return std::nullopt;
  const QByteArray& h = *ident;
  const bool wide = h[4] == 2;
  if ((h[4] != 1 && !wide) || h[5] != 1) return std::nullopt;  // little-endian only
  const quint64 tableAt = wide ? Little(h, 0x28, 8) : Little(h, 0x20, 4);
  const quint64 entrySize = Little(h, wide ? 0x3A : 0x2E, 2);
  const quint64 count = Little(h, wide ? 0x3C : 0x30, 2);
  const quint64 namesIndex = Little(h, wide ? 0x3E : 0x32, 2);
  // 64 and 40 bytes are the section header sizes of the two classes; longer entries pass, since
  // section() steps by entrySize.
  if (entrySize < (wide ? 64u : 40u) || count == 0 || namesIndex >= count) return std::nullopt;
  const std::optional<QByteArray> table = ReadAt(device, tableAt, entrySize * count);
  if (!table) return std::nullopt;
  auto section = [&](quint64 i) {
    const qint64 at = static_cast<qint64>(i * entrySize);
    return wide ? Section{static_cast<quint32>(Little(*table, at, 4)), Little(*table, at + 0x18, 8),
                          Little(*table, at + 0x20, 8)}
                : Section{static_cast<quint32>(Little(*table, at, 4)), Little(*table, at + 0x10, 4),
                          Little(*table, at + 0x14, 4)};
  };
  const Section names = section(namesIndex);
  if (names.size > (1u << 24)) return std::nullopt;
  const std::optional<QByteArray> nameBytes = ReadAt(device, names.offset, names.size);
  if (!nameBytes) return std::nullopt;
  for (quint64 i = 0; i < count; ++i) {
    const Section s = section(i);
    if (s.nameAt >= static_cast<quint64>(nameBytes->size())) continue;
    const char* at = nameBytes->constData() + s.nameAt;
    const qsizetype room = nameBytes->size() - s.nameAt;
    // qstrnlen stops at the end of the table, so an unterminated last name is not read past it.
    // The equal length also ensures that name.size() bytes are there to compare.
    if (qstrnlen(at, room) != static_cast<size_t>(name.size()) ||
        name != QByteArray(at, name.size()))
      continue;
    // Tested before reading, so an oversized section is never loaded. The first section with the
    // name decides.
    if (s.size > static_cast<quint64>(maxSize)) return std::nullopt;
    return ReadAt(device, s.offset, s.size);
  }
  return std::nullopt;
}

}  // namespace plat
