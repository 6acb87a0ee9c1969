/*
 * The last window of a complete run. Loading it centres it, beeps and names the program file that
 * the user must delete by hand. Its button performs the closing step of the uninstallation, which
 * needs the log object still alive, and then ends the program.
 */
#include "install/uninstall/frmExit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "install/common/CZorvekLog.h"
#include "install/common/frmBack.h"
#include "install/uninstall/dialog_controls.h"
#include "install/uninstall/uninstall_run.h"
#include "install/uninstall/zorvek_windows.h"
#include "platform/error/run_error.h"
#include "platform/files/win_path.h"
#include "platform/ui/ui_host.h"

namespace zorvek {

frmExit::frmExit() : InstallDialog(QStringLiteral("frmExit"), QStringLiteral("完了"), 5025, 2250) {
  Label1 = MakeAutoLabel(client(), QStringLiteral("ｿﾞﾙﾍﾞｸは完了しました"), 1560, 120);
  Label2 = MakeAutoLabel(client(),
                         QStringLiteral("一部のﾌﾟﾛｸﾞﾗﾑｸﾞﾙｰﾌﾟやﾃﾞｨﾚｸﾄﾘは残っている可能性があります"),
                         120, 480);
  lblPath = MakeWrappingLabel(client(), 120, 720, 4815, 975);
  Command1 = MakeButton(client(), QStringLiteral("確認"), 1920, 1800);
  connect(Command1, &QPushButton::clicked, this, &frmExit::Command1_Click);
}

void frmExit::onLoad() {
  CenterForm(*this);
  QApplication::beep();
  lblPath->setText(plat::GetAppDir() + QStringLiteral("Zorvek.exeは手動で削除してください"));
}

void frmExit::Command1_Click() {
  try {
    FinishUninstall(*gZorvekLog, plat::GetAppDir());
  } catch (const std::exception& e) {
    // A failure is only shown: the windows are unloaded all the same, and the log that was kept
    // allows another run.
    plat::MsgBox(plat::ErrorTextOf(e));
  }
  unload();
  BackForm().unload();
}

}  // namespace zorvek
