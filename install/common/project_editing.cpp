// Editing the file and group lists of the project, and writing it out.

#include <limits>

#include "install/common/CKavriloProject.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"

namespace {

constexpr qint16 kMaxCount = std::numeric_limits<qint16>::max();

[[noreturn]] void Throw(int number) { throw plat::RunError(number); }

// The count after one more entry. Everything is checked before anything
// changes, so a refused append leaves the project as it was.
qint16 GrownCount(qint16 count) {
  if (count == kMaxCount) Throw(plat::err::kOverflow);
  if (count < -1) Throw(plat::err::kSubscript);
  return static_cast<qint16>(count + 1);
}

}  // namespace

void CKavriloProject::ModifyFiles(qint16 FNum, const QString& Fpath, const QString& Ftitle,
                                  const QString& NPath, qint16 Group, QString& Caption,
                                  qint16 Flag) {
  if (Caption.isEmpty()) Caption = QStringLiteral("Nothing");
  // The folder goes into MCmdline too; resolution makes it the full path.
  const FileEntry entry{Fpath, NPath, Ftitle, MenuEntry{Caption, NPath, Group}};
  switch (Flag) {
    case 1:
      AppendFileEntry(entry);
      break;
    case 2:
      FileAt(FNum) = entry;
      break;
    case 3:
      DeleteFileEntry(FNum);
      break;
    default:
      break;
  }
}

void CKavriloProject::AppendFileEntry(const FileEntry& entry) {
  InstallProject& p = ProjectData_;
  p.FileNum = GrownCount(p.FileNum);
  // Only the sign of MenuNum is read: it stops at its top instead of
  // overflowing after 32767 appends.
  if (p.MenuNum < kMaxCount) ++p.MenuNum;
  p.Files.resize(p.FileNum + 1);
  p.Files[p.FileNum] = entry;
}

void CKavriloProject::DeleteFileEntry(qint16 FNum) {
  InstallProject& p = ProjectData_;
  if (p.FileNum < 0) return;
  // An index outside the list would otherwise drop the last entry instead.
  if (FNum < 0 || FNum > p.FileNum) Throw(plat::err::kSubscript);
  if (p.FileNum == 0) {
    p.Files = {FileEntry{}};
    p.FileNum = -1;
    return;
  }
  if (p.FileNum >= p.Files.size()) Throw(plat::err::kSubscript);
  p.Files.remove(FNum);
  --p.FileNum;
  p.Files.resize(p.FileNum + 1);
}

void CKavriloProject::PlusGroup(const QString& n) {
  InstallProject& p = ProjectData_;
  p.GroupNum = GrownCount(p.GroupNum);
  p.Groups.resize(p.GroupNum + 1);
  p.Groups[p.GroupNum].Name = n;
}

void CKavriloProject::DeleteGroup(qint16 n) {
  InstallProject& p = ProjectData_;
  if (p.GroupNum < 0) return;
  // As for files: a wrong index must not delete another group.
  if (n < 0 || n > p.GroupNum) Throw(plat::err::kSubscript);
  if (p.GroupNum == 0) {
    p.GroupNum = -1;  // the element stays, out of use
    return;
  }
  if (p.GroupNum >= p.Groups.size()) Throw(plat::err::kSubscript);
  // MGroup of the files is left as it is: it now names the following group.
  p.Groups.remove(n);
  --p.GroupNum;
  p.Groups.resize(p.GroupNum + 1);
}

QStringList CKavriloProject::ListOutFiles() {
  const InstallProject& p = ProjectData_;
  QStringList lines;
  if (p.FileNum < 0) return lines;
  if (p.FileNum >= p.Files.size()) Throw(plat::err::kSubscript);
  for (LoopIndex_ = 0; LoopIndex_ <= p.FileNum; ++LoopIndex_) {
    lines.append(p.Files[LoopIndex_].Fpath);
  }
  return lines;
}

QStringList CKavriloProject::ListOutGroups() {
  const InstallProject& p = ProjectData_;
  QStringList lines;
  if (p.GroupNum < 0) return lines;
  if (p.GroupNum >= p.Groups.size()) Throw(plat::err::kSubscript);
  for (LoopIndex_ = 0; LoopIndex_ <= p.GroupNum; ++LoopIndex_) {
    lines.append(p.Groups[LoopIndex_].Name);
  }
  return lines;
}

void CKavriloProject::SaveProject() {
  WriteProjectTo(ProjectDir() + u'\\' + ProjectName() + QStringLiteral(".kvp"));
}

void CKavriloProject::OutSetupLog() {
  WriteProjectTo(ProjectDir() + QStringLiteral("\\Setup.log"));
}

void CKavriloProject::WriteProjectTo(const QString& target) const {
  MakePathAux(ProjectDir());
  // Encoded before the old file is touched, so a refused record (a text too
  // long) keeps it; written beside it and renamed over it, so the file holds
  // exactly the new record and an interrupted save never loses the old one.
  const QByteArray bytes = EncodeInstallProject(ProjectData_);
  plat::WriteWholeFile(target, bytes);
}
