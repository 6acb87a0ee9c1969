#include "install/uninstall/frmUninstall.h"

#include <QLabel>
#include <QTimer>

#include "install/common/CZorvekLog.h"
#include "install/common/frmBack.h"
#include "install/common/speed_box.h"
#include "install/uninstall/dialog_controls.h"
#include "install/uninstall/frmExit.h"
#include "install/uninstall/zorvek_windows.h"
#include "platform/error/run_error.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/ui_host.h"

namespace zorvek {

frmUninstall::frmUninstall()
    : InstallDialog(QStringLiteral("frmUninstall"), QStringLiteral("ｱﾝｲﾝｽﾄｰﾙ実行中........"), 5865,
                    1290) {
  Label1 = MakeAutoLabel(client(), QStringLiteral("削除中のﾌｧｲﾙ："), 120, 360);
  lblFname = MakeAutoLabel(client(), QString(), 1440, 360);
  picSpeed = MakeSpeedBox(client(), 480, 840);
  // Where no window manager activates a shown window, the run starts all the same.
  fallback_.setSingleShot(true);
  fallback_.setInterval(500);
  connect(&fallback_, &QTimer::timeout, this, &frmUninstall::Form_Activate);
}

void frmUninstall::onLoad() {
  CenterForm(*this);
  ran_ = false;
  lblFname->clear();
  picSpeed->setPicture(QImage());
  fallback_.start();
}

bool frmUninstall::onUnload() {
  fallback_.stop();
  return true;
}

void frmUninstall::onActivate() { Form_Activate(); }

void frmUninstall::Form_Activate() {
  if (!isLoaded() || ran_) return;
  ran_ = true;
  fallback_.stop();
  std::vector<DeleteFailure> failures;
  try {
    failures = RunUninstall(*gZorvekLog, *this);
    picSpeed->repaint();
  } catch (const std::exception& e) {
    EndWithFailure(e);
    return;
  }
  if (!failures.empty()) {
    ShowFailures(failures, kRunFailureClosing);
    EndUninstaller();
    return;
  }
  unload();
  plat::ShowModal(ExitForm());
}

void frmUninstall::ShowFname(const QString& text) { ShowNow(lblFname, text); }

void frmUninstall::DrawSpeed(int n) {
  ::DrawSpeed(*picSpeed, n);
  // Fifteen lines fall on one pixel: the box is shown once per pixel, not
  // once per line, or the fill would take seconds.
  if (n % plat::kTwipsPerPixel == plat::kTwipsPerPixel - 1) picSpeed->repaint();
}

}  // namespace zorvek
