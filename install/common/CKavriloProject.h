#pragma once

#include <QString>
#include <QStringList>

#include "install/common/auto_new.h"
#include "install/common/background_paint.h"
#include "install/common/install_project.h"

class BackWindow;
class CZorvekLog;
class QObject;
namespace plat {
class DdeClient;
}

// The install project: what to install and where, the Program Manager groups,
// the background, music and read-me text. The installer reads it from
// "Setup.log"; the authoring side edits it and writes it back. Failures are
// RunErrors for the caller; an index outside an array is 9, never a stray access.
class CKavriloProject {
 public:
  // Destination folders of the files, filled by ChengeFiles.
  QString DirName(qint32 index) const;
  qint16 DirNum() const { return DirNum_; }

  const QString& ProjectName() const { return ProjectData_.ProjectName; }
  void SetProjectName(const QString& v) { ProjectData_.ProjectName = v; }
  const QString& ProjectDir() const { return ProjectData_.ProjectDir; }
  void SetProjectDir(const QString& v) { ProjectData_.ProjectDir = v; }
  qint16 FileNum() const { return ProjectData_.FileNum; }
  qint16 GroupNum() const { return ProjectData_.GroupNum; }
  qint16 MenuNum() const { return ProjectData_.MenuNum; }

  const QString& BGMFPath() const { return ProjectData_.Bgm.BGMFPath; }
  void SetBGMFPath(const QString& v) { ProjectData_.Bgm.BGMFPath = v; }
  const QString& BGMFTitle() const { return ProjectData_.Bgm.BGMFTitle; }
  void SetBGMFTitle(const QString& v) { ProjectData_.Bgm.BGMFTitle = v; }
  const QString& BGFPath() const { return ProjectData_.Back.BGFPath; }
  void SetBGFPath(const QString& v) { ProjectData_.Back.BGFPath = v; }
  const QString& BGFTitle() const { return ProjectData_.Back.BGFTitle; }
  void SetBGFTitle(const QString& v) { ProjectData_.Back.BGFTitle = v; }
  const QString& BGVTitle() const { return ProjectData_.Back.BGVTitle; }
  void SetBGVTitle(const QString& v) { ProjectData_.Back.BGVTitle = v; }
  const QString& BGUTitle() const { return ProjectData_.Back.BGUTitle; }
  void SetBGUTitle(const QString& v) { ProjectData_.Back.BGUTitle = v; }
  const QString& BGVType() const { return ProjectData_.Back.BGVType; }
  void SetBGVType(const QString& v) { ProjectData_.Back.BGVType = v; }
  qint32 BGVColor() const { return ProjectData_.Back.BGVColor; }
  void SetBGVColor(qint32 v) { ProjectData_.Back.BGVColor = v; }
  const QString& BGVZorvek() const { return ProjectData_.Back.BGVZorvek; }
  void SetBGVZorvek(const QString& v) { ProjectData_.Back.BGVZorvek = v; }
  const QString& OPTText() const { return ProjectData_.Option.OPTText; }
  void SetOPTText(const QString& v) { ProjectData_.Option.OPTText = v; }
  qint16 OPTCmdline() const { return ProjectData_.Option.OPTCmdline; }
  void SetOPTCmdline(qint16 v) { ProjectData_.Option.OPTCmdline = v; }

  // Members of Files(index) and Groups(index). The index is checked against
  // the array, not the count; a write never makes the array longer.
  QString Fpath(qint16 index) const;
  void SetFpath(qint16 index, const QString& v);
  QString NPath(qint16 index) const;
  void SetNPath(qint16 index, const QString& v);
  QString Ftitle(qint16 index) const;
  void SetFtitle(qint16 index, const QString& v);
  QString MCaption(qint16 index) const;
  void SetMCaption(qint16 index, const QString& v);
  QString MCmdline(qint16 index) const;
  void SetMCmdline(qint16 index, const QString& v);
  qint16 MGroup(qint16 index) const;
  void SetMGroup(qint16 index, qint16 v);
  QString Groups(qint16 index) const;
  void SetGroups(qint16 index, const QString& v);

  // The stored record as it stands, for encoding and inspection.
  const InstallProject& ProjectData() const { return ProjectData_; }

  // Back to the defaults: counts -1, the blue gradient; ProjectDir, BGUTitle,
  // BGVZorvek and the array elements are kept (out of use).
  void InitProject();
  // ProjectDir\<ProjectName>.kvp and ProjectDir\Setup.log.
  void SaveProject();
  void OutSetupLog();
  // Replaces the whole project by the record in the file Fname.
  void ReadProject(const QString& Fname);

  // Flag 1 appends, 2 replaces entry FNum, 3 deletes entry FNum; an empty
  // Caption becomes "Nothing", the caller's text too, whatever the flag.
  void ModifyFiles(qint16 FNum, const QString& Fpath, const QString& Ftitle, const QString& NPath,
                   qint16 Group, QString& Caption, qint16 Flag);
  // The lines of the list box: every Fpath, in order.
  QStringList ListOutFiles();
  // Resolves the destinations (once per loaded project) and gives every full
  // destination path, in order.
  QStringList ListOutFilesNew();
  void ChengeFiles();
  void PlusGroup(const QString& n);
  void DeleteGroup(qint16 n);
  QStringList ListOutGroups();

  // The Program Manager items of every file with a caption, through the DDE
  // label lblDDE of the caller's window (the installer's progress window),
  // each shortcut path recorded in n. Nothing when MenuNum < 0.
  void MakeItem(plat::DdeClient& lblDDE, CZorvekLog& n);
  // One item in a conversation of its own: the group of the start-menu
  // folder strGroup, the program strCmd started in its own folder, the
  // caption strTitle; the shortcut path goes into Zorvek once it is made.
  // A refusal is RunError 282 or 285 and records nothing.
  void PlusItem(plat::DdeClient& lblDDE, const QString& strGroup, const QString& strCmd,
                const QString& strTitle, CZorvekLog& Zorvek);

  // Makes every missing folder of the path; failures are skipped. Always true.
  static bool MakePathAux(QString strDirName);
  // The part after the last "\" or "'".
  static QString GetFileName(QString strPath);

  // Paints the background window as BGVType says, then sets its title
  // captions. A missing picture file is RunError 53, an unreadable one 481.
  void BackPaint(BackWindow& frm);
  void mdiPaintSolid(BackWindow& frm);
  void mdiPaintGradientR(BackWindow& frm);
  void mdiPaintGradientG(BackWindow& frm);
  void mdiPaintGradientB(BackWindow& frm);
  void mdiPaintGradientY(BackWindow& frm);
  void mdiPaintGradientP(BackWindow& frm);
  // The whole picture over the client area; a non-zero Proportional keeps
  // its proportions.
  void mdiStretchBlt(BackWindow& frm, qint16 Proportional);
  // Stops any music, then plays BGMFTitle once; `frm` is the window meant
  // for the device's notifications. Never reports a failure.
  void Playsound(QObject* frm);
  void Closesound(QObject* frm);

 private:
  // 1-based position of b in a from `start`, whatever the case; 0 when absent.
  static int InStrAux(const QString& a, const QString& b);
  static int InStrAux(int start, const QString& a, const QString& b);
  // s up to its first NUL.
  static QString TrimNull(const QString& s);

  void mdiTileBlt(BackWindow& frm);
  void mdiCenterBlt(BackWindow& frm);
  void mdiPaintTitle(BackWindow& frm);
  void PaintGradient(BackWindow& frm, BackMode gradient);
  void LoadBackPicture(BackWindow& frm);

  const FileEntry& FileAt(qint16 index) const;
  FileEntry& FileAt(qint16 index);
  GroupEntry& GroupAt(qint16 index);
  const GroupEntry& GroupAt(qint16 index) const;
  void WriteProjectTo(const QString& target) const;
  void AppendFileEntry(const FileEntry& entry);
  void DeleteFileEntry(qint16 FNum);

  InstallProject ProjectData_;
  QStringList DirNames_;
  qint16 DirNum_ = 0;
};

// The install program's one project, made on first use.
extern AutoNew<CKavriloProject> gProject;
