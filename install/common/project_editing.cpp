// Editing the file and group lists of the project, and writing it out.

#include <limits>

#include "install/common/CKavriloProject.h"
#include "install/common/record_counts.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"

namespace {

constexpr qint16 kMaxCount = std::numeric_limits<qint16>::max();

[[noreturn]] void Throw(int number) { throw plat::RunError(number); }

}  // namespace

void CKavriloProject::ModifyFiles(qint16 FNum, const QString& Fpath, const QString& Ftitle,
                                  const QString& NPath, qint16 Group, QString& Caption,
                                  qint16 Flag) {
  if (Caption.isEmpty()) Caption = QStringLiteral("Nothing");
  // The folder goes into MCmdline too; resolution makes it the full path.
  const FileEntry entry{Fpath, NPath, Ftitle, MenuEntry{Caption, NPath, Group}};
  switch (Flag) {
    case 1: AppendFileEntry(entry); break;
    case 2: FileAt(FNum) = entry; break;
    case 3: DeleteFileEntry(FNum); break;
    default: break;
  }
}

void CKavriloProject::AppendFileEntry(const FileEntry& entry) {
  InstallProject& p = ProjectData_;
  // A refused append leaves the project as it was, MenuNum too.
  AppendInUse(p.Files, p.FileNum, entry);
  // Only the sign of MenuNum is read: it stops at its top instead of
  // overflowing after 32767 appends.
  if (p.MenuNum < kMaxCount) ++p.MenuNum;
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
  AppendInUse(ProjectData_.Groups, ProjectData_.GroupNum, GroupEntry{n});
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
  return LinesInUse(ProjectData_.Files, ProjectData_.FileNum,
                    [](const FileEntry& f) { return f.Fpath; });
}

QStringList CKavriloProject::ListOutGroups() {
  return LinesInUse(ProjectData_.Groups, ProjectData_.GroupNum,
                    [](const GroupEntry& g) { return g.Name; });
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
