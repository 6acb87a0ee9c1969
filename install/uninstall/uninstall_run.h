#pragma once

#include <QString>
#include <vector>

#include "install/common/speed_progress.h"
#include "install/uninstall/deleting.h"

class CZorvekLog;

// The uninstall run, apart from its window: what is deleted, in which order,
// and what the progress window is told meanwhile.

// What the progress window shows of the run.
class UninstallProgress {
 public:
  virtual ~UninstallProgress() = default;
  // lblFname shows `text` and is repainted at once.
  virtual void ShowFname(const QString& text) = 0;
  // One progress line at x = n twips of the progress box.
  virtual void DrawSpeed(int n) = 0;
};

// What lblFname shows once every entry is done.
inline const QString kPleaseWait = QStringLiteral("しばらくお待ち下さい");

// After the names of the files a run could not delete.
inline const QString kRunFailureClosing = QStringLiteral(
    "ほかのﾌｧｲﾙは削除しました。ｱﾝｲﾝｽﾄｰﾙの登録とZorvek.logは残してあります。"
    "これらのﾌｧｲﾙを使っているﾌﾟﾛｸﾞﾗﾑを終了してから、もう一度ｱﾝｲﾝｽﾄｰﾙを行ってください。");

// Every logged file, then every logged shortcut: shown, deleted when it
// exists (a shortcut through the shell, so that its menu entry goes with
// it; a menu entry whose shortcut is already gone goes too), one progress
// line each, whether or not anything was deleted. Then kPleaseWait and the
// fill of the progress box. An entry that cannot be deleted stops nothing:
// it is given back with the others, and an empty result means that nothing
// the log lists is left.
std::vector<DeleteFailure> RunUninstall(const CZorvekLog& log, UninstallProgress& progress);

// The last step of a complete uninstallation: the product's registry key,
// then the log `programFolder` & "Zorvek.log" (when it is still there).
// Throws RunError when the key is still registered afterwards, and then
// keeps the log, so that the uninstaller can be run again; or when the log
// cannot be deleted.
void FinishUninstall(CZorvekLog& log, const QString& programFolder);
