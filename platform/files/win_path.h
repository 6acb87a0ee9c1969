#pragma once

#include <QChar>
#include <QString>

namespace plat {

// Windows-form paths ("C:\Program Files\x.ini") on the host file system.
// Each drive letter maps to a host folder: Z: is "/", C: defaults to
// <user data folder>/hakuro/drive_c, and any letter L can be set with the
// environment variable HAKURO_DRIVE_L (read once, at first use) or SetDrive.
// Drives without a mapping resolve to no host path.

// Maps drive `letter` (any case) to `hostFolder`; an empty folder removes it.
void SetDrive(QChar letter, const QString& hostFolder);
// The host folder of a drive, or the empty text when it has none.
QString DriveHostFolder(QChar letter);

// "\" and "/" both separate; repeated separators collapse; "." parts drop and
// ".." parts climb (never above the drive's root); the drive letter becomes
// upper case. A path without a drive is taken from the current folder.
// "C:" alone becomes "C:\".
QString NormalizeWinPath(const QString& winPath);

// The host path of a Windows path. Each existing part is found whatever the
// case of its name; parts that do not exist keep the case as written.
// Empty when the drive has no mapping.
QString ToHostPath(const QString& winPath);

// The Windows path of an absolute host path: under the drive whose folder is
// the longest prefix of it (Z: for anything else). A folder gets no "\" appended.
QString ToWinPath(const QString& hostPath);

// "C:\WINDOWS" and "C:\WINDOWS\SYSTEM", on the drive table.
QString WindowsDir();
QString SystemDir();

// True only for an existing ordinary file that is not hidden (name not
// starting with "."); folders and other kinds count as absent.
bool FileExists(const QString& winPath);
// True for an existing folder.
bool FolderExists(const QString& winPath);

// The program folder in Windows form, always ending with "\" (a drive's root
// keeps its single "\"). It is the folder of the running executable unless a
// test has put another in its place with ScopedAppHostDir.
QString GetAppDir();

// Makes host folder `hostDir` the program folder while it lives (tests), then
// puts the previous one back. An empty folder means the executable's.
class ScopedAppHostDir {
 public:
  explicit ScopedAppHostDir(const QString& hostDir);
  ~ScopedAppHostDir();
  ScopedAppHostDir(const ScopedAppHostDir&) = delete;
  ScopedAppHostDir& operator=(const ScopedAppHostDir&) = delete;

 private:
  QString previous_;
};
// The Windows form of a host folder with "\" appended when missing.
QString AppDirFromHost(const QString& hostDir);

}  // namespace plat
