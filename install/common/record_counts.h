#pragma once

#include <QString>
#include <QStringList>
#include <limits>

#include "platform/error/run_error.h"
#include "platform/files/binary_record.h"

// The counts of the install records: a 16-bit highest index in use, -1 for
// none, over an array that may hold more elements than are in use. A count
// can name 32767, so the entries are walked with counters wider than it.

// How many entries `count` puts in use: none below 0, otherwise count + 1.
// Throws RunError 9 when the count goes past the array.
template <typename List>
qsizetype EntriesInUse(const List& list, qint16 count) {
  if (count < 0) return 0;
  if (count >= list.size()) throw plat::RunError(plat::err::kSubscript);
  return qsizetype{count} + 1;
}

// Appends `entry` as the new last entry in use: the count grows by one and
// the array holds exactly the indexes 0 to it. A count at 32767 is refused
// with RunError 6, one below -1 with 9, before anything changes.
template <typename List, typename T>
void AppendInUse(List& list, qint16& count, const T& entry) {
  if (count == std::numeric_limits<qint16>::max()) throw plat::RunError(plat::err::kOverflow);
  if (count < -1) throw plat::RunError(plat::err::kSubscript);
  ++count;
  list.resize(count + 1);
  list[count] = entry;
}

// One line per entry in use, in order.
template <typename List, typename Line>
QStringList LinesInUse(const List& list, qint16 count, Line line) {
  const qsizetype n = EntriesInUse(list, count);
  QStringList lines;
  lines.reserve(n);
  for (qsizetype i = 0; i < n; ++i) lines.append(line(list[i]));
  return lines;
}

// A count just read at `at`: -1 or an index of `list`, else the record is
// refused, before anything walks it.
template <typename List>
void CheckStoredCount(const plat::BinaryReader& in, qsizetype at, const char* name, qint16 count,
                      const List& list) {
  if (count >= -1 && count < list.size()) return;
  in.Fail(plat::kBadFileFormat, at,
          QStringLiteral("%1 が %2 ですが一覧は %3 件です")
              .arg(QString::fromLatin1(name))
              .arg(count)
              .arg(list.size()));
}
