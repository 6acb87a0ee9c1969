#include "platform/shell/start_menu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "platform/shell/desktop_entry.h"
#include "platform/shell/xdg_menu.h"

namespace plat {
namespace {

const QString kShortcutSuffix = QStringLiteral(".lnk");

// File-system bytes of a name. A shortcut is written through a work file
// beside it whose name is about 20 bytes longer, so it gets less than 255.
constexpr qsizetype kMaxFolderName = 255;
constexpr qsizetype kMaxShortcutName = 230;

// What keeps `name` from being one file name; `suffix` is added on disk.
QString NameProblem(const QString& name, const QString& suffix, qsizetype maxBytes) {
  if (name.isEmpty()) return QStringLiteral("名前がありません");
  if (name.contains(u'\\') || name.contains(u'/')) {
    return QStringLiteral("「\\」と「/」は使えません");
  }
  for (const QChar c : name) {
    if (c.category() == QChar::Other_Control) return QStringLiteral("制御文字は使えません");
  }
  if (name == u"." || name == u"..") return QStringLiteral("「.」と「..」は使えません");
  if (QFile::encodeName(name + suffix).size() > maxBytes) return QStringLiteral("名前が長すぎます");
  return QString();
}

[[noreturn]] void ThrowBadName(const QString& kind, const QString& name, const QString& problem) {
  throw RunError(err::kBadFileNameOrNumber,
                 QStringLiteral("%1「%2」はファイル名になりません（%3）").arg(kind, name, problem));
}

QString GroupFolder(const QString& group) { return StartMenuProgramsDir() + u'\\' + group; }

// The host form of a Windows folder, without a final "/" except for the root.
QString HostFolder(const QString& winFolder) {
  QString host = ToHostPath(winFolder);
  while (host.size() > 1 && host.endsWith(u'/')) host.chop(1);
  return host;
}

// The folder part of a Windows path, keeping a drive's root "\".
QString WinFolderOf(const QString& winPath) {
  const QString path = NormalizeWinPath(winPath);
  const qsizetype cut = path.lastIndexOf(u'\\');
  return cut <= 2 ? path.left(3) : path.left(cut);
}

}  // namespace

QString StartMenuProgramsDir() { return WindowsDir() + QStringLiteral("\\ｽﾀｰﾄ ﾒﾆｭｰ\\ﾌﾟﾛｸﾞﾗﾑ"); }

QString GroupNameProblem(const QString& name) {
  return NameProblem(name, QString(), kMaxFolderName);
}

QString CaptionProblem(const QString& caption) {
  const QString problem = NameProblem(caption, kShortcutSuffix, kMaxShortcutName);
  if (!problem.isEmpty()) return problem;
  // Such a shortcut would be a hidden file, which the uninstaller never finds.
  if (caption.startsWith(u'.')) return QStringLiteral("「.」で始まる名前は使えません");
  return QString();
}

void MakeProgramGroup(const QString& group) {
  const QString problem = GroupNameProblem(group);
  if (!problem.isEmpty()) ThrowBadName(QStringLiteral("グループ名"), group, problem);
  const QString host = HostFolder(GroupFolder(group));
  if (host.isEmpty()) throw RunError(err::kPathNotFound);
  const QFileInfo info(host);
  if (info.isDir()) return;
  if (info.exists() || info.isSymLink()) throw RunError(err::kPathFileAccess);
  if (!QDir().mkpath(host)) throw RunError(err::kPathFileAccess);
}

bool ProgramGroupExists(const QString& group) {
  return GroupNameProblem(group).isEmpty() && FolderExists(GroupFolder(group));
}

QString AddProgramItem(const ProgramItem& item) {
  QString problem = GroupNameProblem(item.group);
  if (!problem.isEmpty()) ThrowBadName(QStringLiteral("グループ名"), item.group, problem);
  problem = CaptionProblem(item.caption);
  if (!problem.isEmpty()) ThrowBadName(QStringLiteral("項目名"), item.caption, problem);
  if (item.program.isEmpty()) {
    throw RunError(err::kBadFileNameOrNumber, QStringLiteral("項目のコマンド ラインがありません"));
  }
  if (!ProgramGroupExists(item.group)) throw RunError(err::kPathNotFound);
  const QString program = ToHostPath(item.program);
  const QString folder =
      HostFolder(item.workingFolder.isEmpty() ? WinFolderOf(item.program) : item.workingFolder);
  if (program.isEmpty() || folder.isEmpty()) throw RunError(err::kPathNotFound);

  const QString shortcut = GroupFolder(item.group) + u'\\' + item.caption + kShortcutSuffix;
  WriteWholeFile(shortcut, ApplicationEntry(item.caption, program, folder));
  try {
    AddMenuEntry(ToHostPath(shortcut), item.group, item.caption, program, folder);
  } catch (...) {
    try {
      DeleteFile(shortcut);
    } catch (const RunError&) {
      // The menu's failure is the one to report.
    }
    throw;
  }
  return shortcut;
}

void DeleteShortcut(const QString& winPath) {
  const QString host = ToHostPath(winPath);
  if (!host.isEmpty() && host.endsWith(kShortcutSuffix, Qt::CaseInsensitive)) {
    RemoveMenuEntry(host);
  }
  DeleteFile(winPath);
}

}  // namespace plat
