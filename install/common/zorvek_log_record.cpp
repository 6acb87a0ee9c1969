/*
 * Converts the uninstall log to bytes and back. Both directions must walk the fields in the same
 * order, so a field added to one needs the same place in the other.
 */
#include "install/common/zorvek_log_record.h"

#include "install/common/record_counts.h"
#include "platform/files/binary_record.h"

namespace {

using plat::BinaryReader;
using plat::BinaryWriter;

// The fewest bytes one text can take, given to ReadArray as the bound for its element count.
constexpr qsizetype kMinTextBytes = 2;

void WriteText(BinaryWriter& out, const QString& text) { out.WriteText(text); }

QString ReadText(BinaryReader& in) { return in.ReadText(); }

}  // namespace

QByteArray EncodeZorvekLog(const ZorvekLogRecord& log) {
  BinaryWriter out;
  plat::WriteArray(out, log.File, WriteText);
  out.WriteInt16(log.FNum);
  plat::WriteArray(out, log.Menu, WriteText);
  out.WriteInt16(log.MNum);
  out.WriteText(log.Title);
  out.WriteText(log.RegKey);
  return out.bytes();
}

ZorvekLogRecord DecodeZorvekLog(const QByteArray& bytes, const QString& what) {
  BinaryReader in(bytes, what);
  ZorvekLogRecord log;
  log.File = plat::ReadArray<QString>(in, kMinTextBytes, ReadText);
  // Noted before the read, so a refused count is reported where it starts, not after it.
  const qsizetype fnumAt = in.offset();
  log.FNum = in.ReadInt16();
  CheckStoredCount(in, fnumAt, "FNum", log.FNum, log.File);
  log.Menu = plat::ReadArray<QString>(in, kMinTextBytes, ReadText);
  const qsizetype mnumAt = in.offset();
  log.MNum = in.ReadInt16();
  CheckStoredCount(in, mnumAt, "MNum", log.MNum, log.Menu);
  log.Title = in.ReadText();
  log.RegKey = in.ReadText();
  return log;
}
