/*
 * Guards indexed access to the install project record, resets it and loads it from a file. The
 * accessors for file and group members go through FileAt or GroupAt, which check the index before
 * they touch the list, so a wrong index ends as a RunError. ReadProject first resets the record
 * through InitProject and then puts the decoded file in its place.
 */
#include "install/common/CKavriloProject.h"

#include "platform/error/run_error.h"
#include "platform/files/record_file.h"

AutoNew<CKavriloProject> gProject;

namespace {

[[noreturn]] void ThrowSubscript() { throw plat::RunError(plat::err::kSubscript); }

// The negative test comes first, so the comparison with size() holds even for an unsigned size.
// With three elements, 0 to 2 pass and -1 and 3 throw; an empty list refuses every index.
template <typename List>
void CheckIndex(const List& list, qint64 index) {
  if (index < 0 || index >= list.size()) ThrowSubscript();
}

}  // namespace

QString CKavriloProject::DirName(qint32 index) const {
  CheckIndex(DirNames_, index);
  return DirNames_[index];
}

const FileEntry& CKavriloProject::FileAt(qint16 index) const {
  CheckIndex(ProjectData_.Files, index);
  return ProjectData_.Files[index];
}

// The setters below write through this reference, so a change lands in ProjectData_ itself.
FileEntry& CKavriloProject::FileAt(qint16 index) {
  CheckIndex(ProjectData_.Files, index);
  return ProjectData_.Files[index];
}

const GroupEntry& CKavriloProject::GroupAt(qint16 index) const {
  CheckIndex(ProjectData_.Groups, index);
  return ProjectData_.Groups[index];
}

GroupEntry& CKavriloProject::GroupAt(qint16 index) {
  CheckIndex(ProjectData_.Groups, index);
  return ProjectData_.Groups[index];
}

QString CKavriloProject::Fpath(qint16 i) const { return FileAt(i).Fpath; }
void CKavriloProject::SetFpath(qint16 i, const QString& v) { FileAt(i).Fpath = v; }
QString CKavriloProject::NPath(qint16 i) const { return FileAt(i).NPath; }
void CKavriloProject::SetNPath(qint16 i, const QString& v) { FileAt(i).NPath = v; }
QString CKavriloProject::Ftitle(qint16 i) const { return FileAt(i).Ftitle; }
void CKavriloProject::SetFtitle(qint16 i, const QString& v) { FileAt(i).Ftitle = v; }
QString CKavriloProject::MCaption(qint16 i) const { return FileAt(i).Menu.MCaption; }
void CKavriloProject::SetMCaption(qint16 i, const QString& v) { FileAt(i).Menu.MCaption = v; }
QString CKavriloProject::MCmdline(qint16 i) const { return FileAt(i).Menu.MCmdline; }
void CKavriloProject::SetMCmdline(qint16 i, const QString& v) { FileAt(i).Menu.MCmdline = v; }
qint16 CKavriloProject::MGroup(qint16 i) const { return FileAt(i).Menu.MGroup; }
void CKavriloProject::SetMGroup(qint16 i, qint16 v) { FileAt(i).Menu.MGroup = v; }
QString CKavriloProject::Groups(qint16 i) const { return GroupAt(i).Name; }
void CKavriloProject::SetGroups(qint16 i, const QString& v) { GroupAt(i).Name = v; }

void CKavriloProject::InitProject() {
  InstallProject& p = ProjectData_;
  p.ProjectName.clear();
  p.Bgm.BGMFPath.clear();
  p.Bgm.BGMFTitle.clear();
  p.Back.BGFPath.clear();
  p.Back.BGFTitle.clear();
  p.Back.BGVTitle.clear();
  p.Option.OPTText.clear();
  // Must match a keyword of ChooseBackMode character for character, half-width kana included;
  // another spelling would select BackMode::None and paint nothing.
  p.Back.BGVType = QStringLiteral("青色ｸﾞﾗﾃﾞｰｼｮﾝ");
  p.Back.BGVColor = 0;
  p.Option.OPTCmdline = 0;
  // -1 and not 0, because 0 is a valid index; MakeItem likewise takes a MenuNum below 0 as no
  // items.
  p.FileNum = -1;
  p.GroupNum = -1;
  p.MenuNum = -1;
}

void CKavriloProject::ReadProject(const QString& Fname) {
  // The previous settings are lost even when the read below throws.
  InitProject();
  // Decoded whole before it replaces anything, so a damaged file leaves the
  // project as InitProject made it.
  ProjectData_ = DecodeInstallProject(plat::ReadWholeFile(Fname), GetFileName(Fname));
}
