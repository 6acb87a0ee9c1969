/*
 * Carries out the deletions of a log and, as a separate step, removes the traces that make a
 * second run possible. RunUninstall collects failures instead of stopping at them; the caller goes
 * on to FinishUninstall only when it gets none back. The registry key and the log therefore
 * outlive an incomplete run.
 */
#include "install/uninstall/uninstall_run.h"

#include "install/common/CZorvekLog.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/files/win_path.h"
#include "platform/registry/registry.h"
#include "platform/shell/start_menu.h"
#include "platform/shell/xdg_menu.h"

namespace {

void DeleteLoggedFile(const QString& p) {
  // A file already gone counts as done, so a repeated run does not report what the earlier one
  // deleted.
  if (plat::FileExists(p)) plat::DeleteFile(p);
}

void DeleteLoggedShortcut(const QString& p) {
  if (plat::FileExists(p)) {
    plat::DeleteShortcut(p);
    return;
  }
  const QString host = plat::ToHostPath(p);
  if (!host.isEmpty()) plat::RemoveMenuEntry(host);
}

}  // namespace

std::vector<DeleteFailure> RunUninstall(const CZorvekLog& log, UninstallProgress& progress) {
  std::vector<DeleteFailure> failures;
  // Counted in int: a log's two lists together can hold 65,536 entries.
  int speedPos = 0;
  const auto walk = [&](const QStringList& entries, void (*remove)(const QString&)) {
    for (const QString& p : entries) {
      progress.ShowFname(p);
      DeleteOrNote(
          p, [&] { remove(p); }, failures);
      progress.DrawSpeed(++speedPos);
    }
  };
  walk(log.FilesInUse(), DeleteLoggedFile);
  walk(log.MenusInUse(), DeleteLoggedShortcut);
  progress.ShowFname(kPleaseWait);
  FillUninstallerSpeed(speedPos, kSpeedBoxWidth, [&](int n) { progress.DrawSpeed(n); });
  return failures;
}

void FinishUninstall(CZorvekLog& log, const QString& programFolder) {
  log.DelRegKey();
  if (!log.RegKey().isEmpty()) {
    const QString key = kUninstallKey + u'\\' + log.RegKey();
    // An unreadable registry hides the key from the test but does not delete it.
    const bool readable = plat::RegKeyExists(plat::RegRoot::kLocalMachine, QString());
    if (!readable || plat::RegKeyExists(plat::RegRoot::kLocalMachine, key)) {
      throw plat::RunError(
          plat::err::kPathFileAccess,
          QStringLiteral("ｱﾝｲﾝｽﾄｰﾙの登録（HKEY_LOCAL_MACHINE\\%1）を削除できませんでした。"
                         "Zorvek.logは残してあります。")
              .arg(key));
    }
  }
  // Reached only when the key is gone or the log names none; deleting the log earlier would leave
  // a failed removal with nothing to repeat it from.
  const QString logPath = programFolder + QStringLiteral("Zorvek.log");
  if (plat::FileExists(logPath)) plat::DeleteFile(logPath);
}
