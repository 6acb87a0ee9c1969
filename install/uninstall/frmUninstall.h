#pragma once

#include <QTimer>

#include "install/common/install_dialog.h"
#include "install/uninstall/uninstall_run.h"

class QLabel;
namespace plat {
class PictureBox;
}

namespace zorvek {

// The progress window: once shown, it performs the uninstall run, showing
// each path in lblFname and one progress line per entry. A complete run
// goes on to frmExit; one that left files behind names them and ends the
// program, the registry entry and the log kept for another run.
class frmUninstall : public InstallDialog, private UninstallProgress {
  Q_OBJECT
 public:
  frmUninstall();

  // The run, once per load.
  void Form_Activate();

  QLabel* Label1;
  QLabel* lblFname;
  plat::PictureBox* picSpeed;

 protected:
  void onLoad() override;
  bool onUnload() override;
  void onActivate() override;

 private:
  void ShowFname(const QString& text) override;
  void DrawSpeed(int n) override;

  bool ran_ = false;
  QTimer fallback_;
};

}  // namespace zorvek
