#include "install/common/install_run.h"

#include <QFileInfo>
#include <QSet>

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "install/common/install_move.h"
#include "install/common/path_parts.h"
#include "install/common/record_counts.h"
#include "install/common/speed_progress.h"
#include "platform/error/run_error.h"
#include "platform/files/win_path.h"
#include "platform/registry/registry.h"
#include "platform/shell/start_program.h"
#include "platform/ui/ui_host.h"

namespace {

// Paths compared as the file system finds files: whatever the case, with
// repeated separators collapsed.
QString PathKey(const QString& winPath) { return plat::NormalizeWinPath(winPath).toCaseFolded(); }

// The files that the log of the installation registered under the product's
// name lists; none when there is no such log or it does not read.
QSet<QString> FilesOfRegisteredInstall(const QString& projectName) {
  QSet<QString> files;
  if (projectName.isEmpty()) return files;
  const std::optional<QString> command =
      plat::RegQueryValue(plat::RegRoot::kLocalMachine, kUninstallKey + u'\\' + projectName,
                          QStringLiteral("UninstallString"));
  if (!command) return files;
  QString exe = *command;
  if (exe.size() >= 2 && exe.startsWith(u'"') && exe.endsWith(u'"'))
    exe = exe.mid(1, exe.size() - 2);
  const QString logPath = FolderPart(exe) + QStringLiteral("Zorvek.log");
  try {
    if (!plat::FileExists(logPath)) return files;
    CZorvekLog earlier;
    earlier.ReadFile(logPath);
    for (const QString& file : earlier.FilesInUse()) files.insert(PathKey(file));
  } catch (const std::exception&) {
    // A log that does not read hands nothing over.
    files.clear();
  }
  return files;
}

// Step 4.3 for one entry of the file list.
void PlaceFile(const QString& oldPath, const QString& newPath, const QString& uninstaller,
               const QSet<QString>& earlier, InstallTargets& targets, CZorvekLog& log) {
  if (targets.FileExists(newPath)) {
    if (earlier.contains(PathKey(newPath))) log.PlusFile(newPath);
    return;
  }
  // The uninstaller stays for OutFile, however the list writes its name.
  targets.Move(oldPath, newPath, PathKey(oldPath) == PathKey(uninstaller));
  log.PlusFile(newPath);
}

// After a failure part-way: the log, an uninstaller and the registry entry
// for what the run placed. The failure that stopped the run is the one to
// report, so a failure here is let go.
void KeepWhatWasPlaced(const CKavriloProject& project, CZorvekLog& log) {
  if (log.FNum() < 0 && log.MNum() < 0) return;
  try {
    log.SetTitle(project.BGUTitle());
    log.OutFile(UninstallBase(project), project, CZorvekLog::Uninstaller::kKeep);
  } catch (const std::exception&) {
  }
}

}  // namespace

QString ProgramFolder() {
  QString folder = plat::GetAppDir();
  if (folder.endsWith(u'\\')) folder.chop(1);
  return folder;
}

QString SetupLogPath() { return ProgramFolder() + QStringLiteral("\\Setup.log"); }

void ReportMissingSetupLog() {
  plat::MsgBox(QStringLiteral("Setup.logが読み込めません"), plat::vbCritical,
               QStringLiteral("ｴﾗｰ"));
  plat::MsgBox(QStringLiteral("終了します"), plat::vbCritical, QStringLiteral("終了"));
  plat::MsgBox(QStringLiteral("ｾｯﾄｱｯﾌﾟは正常に終了しませんでした"), plat::vbCritical,
               QStringLiteral("ｴﾗｰ"));
}

QString UninstallBase(const CKavriloProject& project) {
  const QString last = project.FileNum() < 0 ? QString() : project.NPath(project.FileNum());
  return last.left(2) + QStringLiteral("\\Program Files\\Tovensoft\\Kavrilo\\Uninst\\") +
         project.ProjectName();
}

void RunInstall(CKavriloProject& project, CZorvekLog& log, InstallRunView& view) {
  const QString folder = ProgramFolder();
  const QString uninstaller = folder + QStringLiteral("\\Zorvek.tvn");
  const QSet<QString> earlier = FilesOfRegisteredInstall(project.ProjectName());
  try {
    for (qint32 i = 0; i <= project.DirNum(); ++i) CKavriloProject::MakePathAux(project.DirName(i));
    view.RepaintBackground();
    int speedPos = 4;
    InstallTargets targets;
    const qsizetype files = EntriesInUse(project.ProjectData().Files, project.FileNum());
    for (qsizetype i = 0; i < files; ++i) {
      const auto index = static_cast<qint16>(i);
      const QString oldPath = folder + u'\\' + project.Ftitle(index);
      const QString newPath = project.NPath(index);
      view.ShowPaths(oldPath, newPath);
      PlaceFile(oldPath, newPath, uninstaller, earlier, targets, log);
      view.DrawSpeed(++speedPos);
    }
    view.GreyCaptions();
    view.ShowPaths(QStringLiteral("環境設定中"), QStringLiteral("しばらくお待ちください"));
    FillInstallerSpeed(speedPos, view.SpeedBoxWidth(), [&view](int n) { view.DrawSpeed(n); });
    project.MakeItem(view.lblDDE(), log);
  } catch (...) {
    KeepWhatWasPlaced(project, log);
    throw;
  }
  log.SetTitle(project.BGUTitle());
  log.OutFile(UninstallBase(project), project);
  // On a read-only disc it stays, and the installation is complete all the same.
  DeleteSource(SetupLogPath());
}

QString ProgramToStart(const CKavriloProject& project) {
  const qint16 chosen = project.OPTCmdline();
  if (chosen <= 0) return QString();
  if (chosen - 1 > project.FileNum()) throw plat::RunError(plat::err::kSubscript);
  const QString f = project.NPath(static_cast<qint16>(chosen - 1));
  if (f.endsWith(QLatin1String("exe"))) return f;
  // This system's programs carry no extension: a file that may be run.
  const QFileInfo host(plat::ToHostPath(f));
  if (!LastPathPart(f).contains(u'.') && host.isFile() && host.isExecutable()) return f;
  return QString();
}

void StartChosenProgram(const CKavriloProject& project) {
  const QString program = ProgramToStart(project);
  if (!program.isEmpty()) plat::StartProgram(program, FolderPart(program));
}
