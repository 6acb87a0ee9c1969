/*
 * Keeps the application menu in step with shortcut files by writing and removing small files named
 * after digests. FilesOf derives the names from the shortcut's host path, so AddMenuEntry and
 * RemoveMenuEntry arrive at the same files without a stored record. The directory and merge files
 * are shared by a group's entries, and the entry files found on disk decide how long those two
 * stay. The XDG variables are read anew at each call, so a value changed between adding and
 * removing points to other files.
 */
#include "platform/shell/xdg_menu.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "platform/shell/desktop_entry.h"

namespace plat {
namespace {

QString XdgHome(const char* variable, const QString& underHome) {
  const QString value = qEnvironmentVariable(variable);
  return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QDir::homePath() + underHome;
}

// 32 hex digits are the first 16 bytes of the SHA-256, so the result has one length whatever the
// path.
QString Digest(const QString& text) {
  const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
  return QString::fromLatin1(hash.toHex().left(32));
}

// canonicalFilePath is empty for a folder that does not exist. The cleaned path then stands in,
// which gives the same digest as before when the path held no link.
QString RealFolder(const QString& hostFolder) {
  const QString real = QFileInfo(hostFolder).canonicalFilePath();
  return real.isEmpty() ? QDir::cleanPath(hostFolder) : real;
}

QString ApplicationsDir() { return XdgDataHome() + QStringLiteral("/applications"); }

// The names of one shortcut's menu files.
struct MenuFiles {
  QString base;      // "hakuro-progman-<g>", the group's submenu
  QString category;  // the group's category
  QString entry;     // host paths
  QString directory;
  QString merge;
};

MenuFiles FilesOf(const QString& shortcutHost) {
  const QFileInfo shortcut(shortcutHost);
  const QString folder = RealFolder(shortcut.absolutePath());
  const QString group = Digest(folder);
  MenuFiles files;
  files.base = QStringLiteral("hakuro-progman-") + group;
  files.category = QStringLiteral("X-Hakuro-Progman-") + group;
  // The file name is added unresolved, so the digest does not depend on the shortcut still
  // existing.
  files.entry = ApplicationsDir() + u'/' + files.base + u'-' +
                Digest(folder + u'/' + shortcut.fileName()) + QStringLiteral(".desktop");
  files.directory = XdgDataHome() + QStringLiteral("/desktop-directories/") + files.base +
                    QStringLiteral(".directory");
  files.merge = XdgConfigHome() + QStringLiteral("/menus/applications-merged/") + files.base +
                QStringLiteral(".menu");
  return files;
}

QByteArray MergeFile(const MenuFiles& files) {
  return QStringLiteral(
             "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
             " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
             "<Menu>\n"
             "  <Name>Applications</Name>\n"
             "  <Menu>\n"
             "    <Name>%1</Name>\n"
             "    <Directory>%1.directory</Directory>\n"
             "    <Include>\n"
             "      <Category>%2</Category>\n"
             "    </Include>\n"
             "  </Menu>\n"
             "</Menu>\n")
      .arg(files.base, files.category)
      .toUtf8();
}

// Writes a host file through the replacing routine of the file layer, which
// takes Windows paths: refused when the path does not come back the same.
void WriteHostFile(const QString& host, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(host).absolutePath())) throw RunError(err::kPathNotFound);
  const QString winPath = ToWinPath(host);
  if (ToHostPath(winPath) != host) throw RunError(err::kPathFileAccess);
  WriteWholeFile(winPath, bytes);
}

void RemoveHostFile(const QString& host) {
  const QFileInfo info(host);
  // exists() follows links and is false for a dangling one, so the link itself is tested as well.
  // A file that is already missing counts as removed.
  if (!info.exists() && !info.isSymLink()) return;
  if (!QFile::remove(host)) throw RunError(err::kPathFileAccess);
}

}  // namespace

QString XdgDataHome() { return XdgHome("XDG_DATA_HOME", QStringLiteral("/.local/share")); }
QString XdgConfigHome() { return XdgHome("XDG_CONFIG_HOME", QStringLiteral("/.config")); }

void AddMenuEntry(const QString& shortcutHost, const QString& groupName, const QString& caption,
                  const QString& hostProgram, const QString& hostFolder) {
  const MenuFiles files = FilesOf(shortcutHost);
  try {
    // The entry is written last, so its submenu is in place by the time it appears.
    WriteHostFile(files.directory, DirectoryEntry(groupName));
    WriteHostFile(files.merge, MergeFile(files));
    WriteHostFile(files.entry,
                  ApplicationEntry(caption, hostProgram, hostFolder, files.category + u';'));
  } catch (...) {
    try {
      RemoveMenuEntry(shortcutHost);
    } catch (const RunError&) {
      // The first failure is the one to report.
    }
    throw;
  }
}

void RemoveMenuEntry(const QString& shortcutHost) {
  const MenuFiles files = FilesOf(shortcutHost);
  // The shortcut's own entry must go before the count below, or it would keep the submenu alive.
  // The dash after the fixed-length digest keeps the pattern to this one group.
  RemoveHostFile(files.entry);
  const QStringList left = QDir(ApplicationsDir())
                               .entryList({files.base + QStringLiteral("-*.desktop")},
                                          QDir::Files | QDir::Hidden | QDir::System);
  if (!left.isEmpty()) return;
  RemoveHostFile(files.merge);
  RemoveHostFile(files.directory);
}

}  // namespace plat
