/*
 * Decides whether the uninstaller opens its windows at all. Text on the command line selects a
 * separate mode that deletes what it names and never looks at the log. Otherwise the log is found,
 * read and checked, and its title goes to the background. Each path that returns false has
 * released both global objects, so the caller must not use them afterwards; on true they stay
 * alive for the windows that follow.
 */
#include "install/uninstall/uninstall_start.h"

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "install/uninstall/command_line_delete.h"
#include "install/uninstall/log_places.h"
#include "platform/error/run_error.h"
#include "platform/files/win_path.h"
#include "platform/ui/ui_host.h"

namespace {

void ShowLogMissing() {
  const int style = plat::vbOKOnly | plat::vbCritical;
  plat::MsgBox(QStringLiteral("Zorvek.logが読み込めません"), style, QStringLiteral("ｴﾗｰ"));
  plat::MsgBox(QStringLiteral("終了します"), style, QStringLiteral("終了"));
  plat::MsgBox(QStringLiteral("ｿﾞﾙﾍﾞｸﾌﾟﾛｸﾞﾗﾑは起動できませんでした"), style, QStringLiteral("ｴﾗｰ"));
}

void DeleteFromCommandLine(const QString& text) {
  try {
    // Files that could not be deleted come back as a list, while other errors arrive as
    // exceptions; both end in a message, and neither leaves this function.
    const auto failures = DeleteNamedFiles(text);
    if (!failures.empty()) ShowFailures(failures, QString());
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e));
  }
}

void ReleaseUninstallObjects() {
  gProject.reset();
  gZorvekLog.reset();
}

}  // namespace

bool PrepareUninstall(const QString& commandLine) {
  if (!commandLine.isEmpty()) {
    DeleteFromCommandLine(commandLine);
    ReleaseUninstallObjects();
    return false;
  }
  const QString programFolder = plat::GetAppDir();
  const QString logPath = programFolder + QStringLiteral("Zorvek.log");
  if (!plat::FileExists(logPath)) {
    ShowLogMissing();
    ReleaseUninstallObjects();
    return false;
  }
  try {
    gZorvekLog->ReadFile(logPath);
    // Must follow ReadFile, which fills the lists it checks, and precede every window, since the
    // run deletes the entries without checking their places again.
    CheckLogPlaces(*gZorvekLog, programFolder, logPath);
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e));
    ReleaseUninstallObjects();
    return false;
  }
  gProject->SetBGVType(QStringLiteral("青色ｸﾞﾗﾃﾞｰｼｮﾝ"));
  gProject->SetBGVTitle(gZorvekLog->Title());
  return true;
}
