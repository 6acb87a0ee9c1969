// Destination resolution and the path routines of the project.

#include "install/common/CKavriloProject.h"
#include "install/common/record_counts.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"

namespace {

// The Program Manager groups' folder under the Windows folder, as every
// system names it.
const QString kProgramsFolder = QStringLiteral("\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ\\");

}  // namespace

void CKavriloProject::ChengeFiles() {
  InstallProject& p = ProjectData_;
  // Checked first: a project whose counts go past its arrays is refused
  // before any path is rewritten.
  const qsizetype files = EntriesInUse(p.Files, p.FileNum);
  const qsizetype groups = EntriesInUse(p.Groups, p.GroupNum);
  const QString system = TrimNull(plat::SystemDir());
  const QString windows = TrimNull(plat::WindowsDir());
  const QString drive = windows.left(2);
  const QString programFiles = drive + QStringLiteral("\\Program Files\\");

  DirNum_ = static_cast<qint16>(files - 1);
  DirNames_ = QStringList();
  DirNames_.resize(files);
  for (qsizetype i = 0; i < files; ++i) {
    FileEntry& f = p.Files[i];
    // Exact and case-sensitive: "prog" or "WIND" is no prefix.
    const QString prefix = f.NPath.left(4);
    if (prefix == u"WinD") {
      f.NPath = windows;
    } else if (prefix == u"WinS") {
      f.NPath = system;
    } else if (prefix == u"Prog") {
      f.NPath = programFiles + f.NPath.mid(4);
    } else if (prefix == u"Else") {
      f.NPath = drive + u'\\' + f.NPath.mid(4);
    }
    DirNames_[i] = f.NPath;
    f.NPath = f.NPath + u'\\' + f.Ftitle;
    f.Menu.MCmdline = f.NPath;
  }
  for (qsizetype i = 0; i < groups; ++i) {
    p.Groups[i].Name = windows + kProgramsFolder + p.Groups[i].Name;
  }
}

QStringList CKavriloProject::ListOutFilesNew() {
  ChengeFiles();
  return LinesInUse(ProjectData_.Files, ProjectData_.FileNum,
                    [](const FileEntry& f) { return f.NPath; });
}

bool CKavriloProject::MakePathAux(QString strDirName) {
  if (!strDirName.endsWith(u'\\')) strDirName += u'\\';
  // The part before the first "\" (a drive, or the first folder of a
  // relative path) is never made; each later level relies on the one before.
  int p = InStrAux(strDirName, QStringLiteral("\\"));
  for (;;) {
    const int q = InStrAux(p + 1, strDirName, QStringLiteral("\\"));
    if (q == 0) break;
    const QString folder = strDirName.left(q - 1);
    try {
      if (!plat::FolderExists(folder)) plat::MakeFolder(folder);
    } catch (const plat::RunError&) {
      // A folder that cannot be made shows up later, when a file is copied in.
    }
    p = q;
  }
  return true;
}

QString CKavriloProject::GetFileName(QString strPath) {
  // The apostrophe separates like the backslash: C:\Tools\Bob's.exe gives s.exe.
  for (const QString& sep : {QStringLiteral("\\"), QStringLiteral("'")}) {
    for (int at = InStrAux(strPath, sep); at > 0; at = InStrAux(strPath, sep)) {
      strPath = strPath.mid(at);
    }
  }
  return strPath;
}

int CKavriloProject::InStrAux(const QString& a, const QString& b) { return InStrAux(1, a, b); }

int CKavriloProject::InStrAux(int start, const QString& a, const QString& b) {
  if (start < 1) start = 1;
  if (start > a.size()) return 0;
  // Compared without case rather than upper-cased first: upper-casing can
  // change a text's length (ß to SS) and so shift every position after it.
  return static_cast<int>(a.indexOf(b, start - 1, Qt::CaseInsensitive)) + 1;
}

QString CKavriloProject::TrimNull(const QString& s) {
  const int at = InStrAux(s, QString(QChar(u'\0')));
  return at > 0 ? s.left(at - 1) : s;
}
