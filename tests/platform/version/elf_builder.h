/*
 * Builds, in memory, the input that version tests read. Block gives the bytes of a version block,
 * and MakeElf wraps such bytes in a minimal ELF file. Put writes the little-endian numbers of that
 * file's header and section table.
 */
#pragma once

#include <QByteArray>

#include "platform/version/version_block.h"

namespace testing_support {

inline void Put(QByteArray& b, qsizetype at, quint64 v, int width) {
  for (int i = 0; i < width; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A small ELF file with one section `name` holding `content`, besides the
// section of names; 64- or 32-bit.
inline QByteArray MakeElf(bool wide, const QByteArray& name, const QByteArray& content) {
  const int header = wide ? 64 : 52, entry = wide ? 64 : 40;
  // The explicit 11 keeps the leading and closing NUL, so the caller's name starts at offset 11,
  // which section 2 gives below.
  const QByteArray names = QByteArray("\0.shstrtab\0", 11) + name + '\0';
  const qsizetype contentAt = header, namesAt = contentAt + content.size();
  // Rounds the table's start up to a multiple of 8: names ending at 95 put it at 96.
  const qsizetype tableAt = (namesAt + names.size() + 7) / 8 * 8;
  QByteArray b(tableAt + 3 * entry, '\0');
  b.replace(0, 4,
            "\x7F"
            "ELF");
  b[4] = wide ? 2 : 1;
  b[5] = 1;
  b[6] = 1;
  Put(b, wide ? 0x28 : 0x20, tableAt, wide ? 8 : 4);
  Put(b, wide ? 0x3A : 0x2E, entry, 2);
  Put(b, wide ? 0x3C : 0x30, 3, 2);
  Put(b, wide ? 0x3E : 0x32, 1, 2);
  b.replace(contentAt, content.size(), content);
  b.replace(namesAt, names.size(), names);
  auto section = [&](int i, quint32 nameAt, qsizetype offset, qsizetype size) {
    const qsizetype at = tableAt + i * entry;
    Put(b, at, nameAt, 4);
    Put(b, at + (wide ? 0x18 : 0x10), offset, wide ? 8 : 4);
    Put(b, at + (wide ? 0x20 : 0x14), size, wide ? 8 : 4);
  };
  // Entry 0 stays all zero, as ELF reserves it; entry 1 is the one the header points to as the
  // name table.
  section(1, 1, namesAt, names.size());
  section(2, 11, contentAt, content.size());
  return b;
}

// A version block with these versions.
inline QByteArray Block(quint32 ms, quint32 ls, quint32 pms, quint32 pls) {
  plat::FixedFileInfo info;
  info.dwFileVersionMS = ms;
  info.dwFileVersionLS = ls;
  info.dwProductVersionMS = pms;
  info.dwProductVersionLS = pls;
  const auto bytes = plat::EncodeVersionBlock(info);
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace testing_support
