#include "install/common/zorvek_log_record.h"

#include "platform/files/binary_record.h"

namespace {

using plat::BinaryReader;
using plat::BinaryWriter;

constexpr qsizetype kMinTextBytes = 2;

void WriteText(BinaryWriter& out, const QString& text) { out.WriteText(text); }

QString ReadText(BinaryReader& in) { return in.ReadText(); }

// A count read at `at` must name an index of `list` or be -1.
void CheckCount(const BinaryReader& in, qsizetype at, const char* name, qint16 count,
                const QStringList& list) {
  if (count >= -1 && count < list.size()) return;
  in.Fail(plat::kBadFileFormat, at,
          QStringLiteral("%1 が %2 ですが一覧は %3 件です")
              .arg(QString::fromLatin1(name))
              .arg(count)
              .arg(list.size()));
}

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
  const qsizetype fnumAt = in.offset();
  log.FNum = in.ReadInt16();
  CheckCount(in, fnumAt, "FNum", log.FNum, log.File);
  log.Menu = plat::ReadArray<QString>(in, kMinTextBytes, ReadText);
  const qsizetype mnumAt = in.offset();
  log.MNum = in.ReadInt16();
  CheckCount(in, mnumAt, "MNum", log.MNum, log.Menu);
  log.Title = in.ReadText();
  log.RegKey = in.ReadText();
  return log;
}
