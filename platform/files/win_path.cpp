/*
 * Maps Windows paths to host paths and back through one process-wide table of 26 drive folders.
 * ToHostPath normalizes the path, takes the drive's folder and walks down part by part, matching
 * existing names without regard to case. ToWinPath goes the other way by choosing the longest
 * drive folder that holds the path. NormalizeWinPath calls ToWinPath to place a path without a
 * drive under the current folder, so ToWinPath must not call back into it.
 */
#include "platform/files/win_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <array>
#include <mutex>

namespace plat {
namespace {

// Empty stays empty, meaning no mapping; made absolute, it would become the current folder.
// Cleaning also removes a trailing slash, which would spoil the prefix test in ToWinPath.
QString CleanHostFolder(const QString& folder) {
  return folder.isEmpty() ? QString() : QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

// Drive letters, their host folders and the program folder set by tests.
// Everything goes through one lock so that a read never sees half an update.
class DriveTable {
 public:
  static DriveTable& Get() {
    static DriveTable table;
    return table;
  }

  std::array<QString, 26> Folders() {
    std::lock_guard lock(mutex_);
    return folders_;
  }
  void SetFolder(int index, const QString& folder) {
    std::lock_guard lock(mutex_);
    folders_[index] = folder;
  }
  QString AppHostDir() {
    std::lock_guard lock(mutex_);
    return appHostDir_;
  }
  void SetAppHostDir(const QString& dir) {
    std::lock_guard lock(mutex_);
    appHostDir_ = dir;
  }

 private:
  DriveTable() {
    folders_['C' - 'A'] = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/hakuro/drive_c");
    folders_['Z' - 'A'] = QStringLiteral("/");
    const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (int i = 0; i < 26; ++i) {
      const QString value = env.value(QStringLiteral("HAKURO_DRIVE_") + QChar('A' + i));
      // Runs after the defaults so that the environment wins; an empty value leaves the default,
      // so it cannot unmap a drive.
      if (!value.isEmpty()) folders_[i] = CleanHostFolder(value);
    }
  }

  std::mutex mutex_;
  std::array<QString, 26> folders_;
  QString appHostDir_;
};

// 0..25 for an ASCII drive letter in either case, -1 for anything else.
int DriveIndex(QChar letter) {
  const char16_t c = letter.unicode();
  if (c >= u'a' && c <= u'z') return c - u'a';
  return c >= u'A' && c <= u'Z' ? c - u'A' : -1;
}

bool HasDrive(const QString& path) {
  return path.size() >= 2 && path[1] == u':' && DriveIndex(path[0]) >= 0;
}

QString JoinHost(const QString& folder, const QString& name) {
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The entry of `folder` named `name`: the exact name when it exists, else the
// first entry (in name order) equal to it without regard to case.
QString FindEntry(const QString& folder, const QString& name) {
  // exists() follows links, so a dangling link fails here and is found by the listing below, where
  // System includes such links.
  const QString exact = JoinHost(folder, name);
  if (QFileInfo::exists(exact)) return exact;
  const QStringList entries = QDir(folder).entryList(
      QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return JoinHost(folder, entry);
  }
  return QString();
}

}  // namespace

void SetDrive(QChar letter, const QString& hostFolder) {
  const int index = DriveIndex(letter);
  if (index >= 0) DriveTable::Get().SetFolder(index, CleanHostFolder(hostFolder));
}

QString DriveHostFolder(QChar letter) {
  const int index = DriveIndex(letter);
  return index >= 0 ? DriveTable::Get().Folders()[index] : QString();
}

QString NormalizeWinPath(const QString& winPath) {
  if (winPath.isEmpty()) return QString();
  QString path = winPath;
  path.replace(u'/', u'\\');
  QString full;  // starts with "X:\"
  if (HasDrive(path)) {
    // "C:x" is taken from the root: the program never relies on a per-drive current folder.
    full = path.left(2).toUpper() + u'\\' + path.mid(2);
  } else {
    const QString current = ToWinPath(QDir::currentPath());
    // With the current folder at "Z:\home", "\x" becomes "Z:\x" and "x" becomes "Z:\home\x".
    full = path.startsWith(u'\\') ? current.left(2) + path : current + u'\\' + path;
  }
  QStringList parts;
  for (const QString& part : full.mid(3).split(u'\\', Qt::SkipEmptyParts)) {
    if (part == u"..") {
      // At the root ".." is dropped: "C:\..\x" gives "C:\x".
      if (!parts.isEmpty()) parts.removeLast();
    } else if (part != u".") {
      parts.append(part);
    }
  }
  QString result = full.left(3) + parts.join(u'\\');
  // A root already ends in a backslash, so adding one would double it.
  if (!parts.isEmpty() && path.endsWith(u'\\')) result += u'\\';
  return result;
}

QString ToHostPath(const QString& winPath) {
  const QString path = NormalizeWinPath(winPath);
  if (path.isEmpty()) return QString();
  QString host = DriveHostFolder(path[0]);
  if (host.isEmpty()) return QString();
  // Once one part is missing, nothing below it can exist, so the rest is joined as spelled without
  // searching; a file about to be created keeps the caller's name.
  bool existing = true;
  const QStringList parts = path.mid(3).split(u'\\', Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    const QString found = existing ? FindEntry(host, part) : QString();
    existing = !found.isEmpty();
    host = existing ? found : JoinHost(host, part);
  }
  if (!parts.isEmpty() && path.endsWith(u'\\')) host += u'/';
  return host;
}

QString ToWinPath(const QString& hostPath) {
  const QString path = QDir::cleanPath(QDir::current().absoluteFilePath(hostPath));
  int best = -1;
  qsizetype bestLength = -1;
  const std::array<QString, 26> folders = DriveTable::Get().Folders();
  for (int i = 0; i < 26; ++i) {
    const QString& folder = folders[i];
    // With C at "/data" and D at "/data/d", "/data/d/x" becomes "D:\x". Of equal folders the first
    // letter wins.
    if (folder.isEmpty() || folder.size() <= bestLength) continue;
    // The slash check keeps "/data" from claiming "/database". The index is in range because an
    // equal path was accepted before it.
    const bool under = folder == u"/" || path == folder ||
                       (path.startsWith(folder) && path[folder.size()] == u'/');
    if (under) {
      best = i;
      bestLength = folder.size();
    }
  }
  QString rest = path;
  if (best >= 0 && bestLength > 1) rest = path.mid(bestLength);
  rest.replace(u'/', u'\\');
  // A path equal to the drive's folder leaves nothing here and becomes the root, as "D:\".
  if (!rest.startsWith(u'\\')) rest.prepend(u'\\');
  return QChar(best >= 0 ? 'A' + best : 'Z') + QStringLiteral(":") + rest;
}

QString WindowsDir() { return QStringLiteral("C:\\WINDOWS"); }
QString SystemDir() { return QStringLiteral("C:\\WINDOWS\\SYSTEM"); }

bool FileExists(const QString& winPath) {
  const QString host = ToHostPath(winPath);
  if (host.isEmpty()) return false;
  const QFileInfo info(host);
  // A name starting with a dot is reported as missing even when the file is there.
  return info.isFile() && !info.fileName().startsWith(u'.');
}

bool FolderExists(const QString& winPath) {
  const QString host = ToHostPath(winPath);
  return !host.isEmpty() && QFileInfo(host).isDir();
}

QString GetAppDir() {
  const QString dir = DriveTable::Get().AppHostDir();
  return AppDirFromHost(dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir);
}

// The old value is read before the new one is set, so nested scopes unwind in reverse order. The
// override applies to the whole process, other threads included.
ScopedAppHostDir::ScopedAppHostDir(const QString& hostDir)
    : previous_(DriveTable::Get().AppHostDir()) {
  DriveTable::Get().SetAppHostDir(hostDir);
}

ScopedAppHostDir::~ScopedAppHostDir() { DriveTable::Get().SetAppHostDir(previous_); }

QString AppDirFromHost(const QString& hostDir) {
  const QString dir = ToWinPath(hostDir);
  // A drive root already ends in a backslash; other folders gain one, so a file name can be
  // appended directly.
  return dir.endsWith(u'\\') ? dir : dir + u'\\';
}

}  // namespace plat
