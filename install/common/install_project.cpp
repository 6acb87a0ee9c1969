/*
 * Turns an install project into bytes and back. The fields carry no tags, so encoder and decoder
 * must walk them in the same order with the same widths; a change to one side needs the same
 * change in the other. Array elements go through the small helpers, paired in the same way. The
 * counts follow the arrays, so that decoding can check each one against elements it has already
 * read.
 */
#include "install/common/install_project.h"

#include "install/common/record_counts.h"
#include "platform/files/binary_record.h"

namespace {

using plat::BinaryReader;
using plat::BinaryWriter;

// The fewest bytes an element can take: five empty texts and MGroup.
constexpr qsizetype kMinFileEntryBytes = 5 * 2 + 2;
// A group is one text, 2 bytes when empty, against 12 for a file entry.
constexpr qsizetype kMinGroupEntryBytes = 2;

void WriteFile(BinaryWriter& out, const FileEntry& f) {
  out.WriteText(f.Fpath);
  out.WriteText(f.NPath);
  out.WriteText(f.Ftitle);
  out.WriteText(f.Menu.MCaption);
  out.WriteText(f.Menu.MCmdline);
  out.WriteInt16(f.Menu.MGroup);
}

FileEntry ReadFile(BinaryReader& in) {
  FileEntry f;
  f.Fpath = in.ReadText();
  f.NPath = in.ReadText();
  f.Ftitle = in.ReadText();
  f.Menu.MCaption = in.ReadText();
  f.Menu.MCmdline = in.ReadText();
  f.Menu.MGroup = in.ReadInt16();
  return f;
}

void WriteGroup(BinaryWriter& out, const GroupEntry& g) { out.WriteText(g.Name); }

GroupEntry ReadGroup(BinaryReader& in) { return GroupEntry{in.ReadText()}; }

}  // namespace

QByteArray EncodeInstallProject(const InstallProject& p) {
  BinaryWriter out;
  out.WriteText(p.ProjectName);
  out.WriteText(p.ProjectDir);
  plat::WriteArray(out, p.Files, WriteFile);
  plat::WriteArray(out, p.Groups, WriteGroup);
  out.WriteText(p.Bgm.BGMFPath);
  out.WriteText(p.Bgm.BGMFTitle);
  out.WriteText(p.Back.BGFPath);
  out.WriteText(p.Back.BGFTitle);
  out.WriteText(p.Back.BGVTitle);
  out.WriteText(p.Back.BGUTitle);
  out.WriteText(p.Back.BGVType);
  // Four bytes, unlike the 16-bit numbers after it: a narrower read would shift every later field
  // by two bytes.
  out.WriteInt32(p.Back.BGVColor);
  out.WriteText(p.Back.BGVZorvek);
  out.WriteText(p.Option.OPTText);
  out.WriteInt16(p.Option.OPTCmdline);
  // The last index in use, not a length: 2 for three files, even when Files holds five elements.
  out.WriteInt16(p.FileNum);
  out.WriteInt16(p.GroupNum);
  out.WriteInt16(p.MenuNum);
  return out.bytes();
}

InstallProject DecodeInstallProject(const QByteArray& bytes, const QString& what) {
  BinaryReader in(bytes, what);
  InstallProject p;
  p.ProjectName = in.ReadText();
  p.ProjectDir = in.ReadText();
  p.Files = plat::ReadArray<FileEntry>(in, kMinFileEntryBytes, ReadFile);
  p.Groups = plat::ReadArray<GroupEntry>(in, kMinGroupEntryBytes, ReadGroup);
  p.Bgm.BGMFPath = in.ReadText();
  p.Bgm.BGMFTitle = in.ReadText();
  p.Back.BGFPath = in.ReadText();
  p.Back.BGFTitle = in.ReadText();
  p.Back.BGVTitle = in.ReadText();
  p.Back.BGUTitle = in.ReadText();
  p.Back.BGVType = in.ReadText();
  p.Back.BGVColor = in.ReadInt32();
  p.Back.BGVZorvek = in.ReadText();
  p.Option.OPTText = in.ReadText();
  p.Option.OPTCmdline = in.ReadInt16();
  // The lists walk FileNum and GroupNum; MenuNum is read only for its sign.
  const qsizetype fileNumAt = in.offset();
  p.FileNum = in.ReadInt16();
  // The offset was taken before the read, so a refusal points at the count itself. With three
  // elements stored, -1 to 2 pass and 3 is refused.
  CheckStoredCount(in, fileNumAt, "FileNum", p.FileNum, p.Files);
  const qsizetype groupNumAt = in.offset();
  p.GroupNum = in.ReadInt16();
  CheckStoredCount(in, groupNumAt, "GroupNum", p.GroupNum, p.Groups);
  p.MenuNum = in.ReadInt16();
  return p;
}
