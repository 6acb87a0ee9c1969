#pragma once

#include <QElapsedTimer>
#include <array>

#include "install/common/install_dialog.h"
#include "install/common/install_run.h"
#include "platform/shell/dde_client.h"

class QLabel;
namespace plat {
class PictureBox;
}

// The progress window: once it is active it performs the install run,
// showing each source and destination and the progress box, then unloads
// and shows the completion window. A failure of the run ends the installer
// with a box that states it.
class frmSetup : public InstallDialog, private InstallRunView {
  Q_OBJECT
 public:
  frmSetup();

  // The run, once per load; later activations do nothing.
  void Form_Activate();

  std::array<QLabel*, 2> Label1;  // (0) black over (1) white
  std::array<QLabel*, 2> Label2;
  QLabel* lblOldPath;
  QLabel* lblNewPath;
  plat::PictureBox* picSpeed;
  QLabel* lblDDEControl;  // where the DDE label lies on the window

 protected:
  void onLoad() override;
  void onActivate() override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowPaths(const QString& oldPath, const QString& newPath) override;
  void GreyCaptions() override;
  void DrawSpeed(int n) override;
  int SpeedBoxWidth() const override;
  void RepaintBackground() override;
  plat::DdeClient& lblDDE() override { return dde_; }

  plat::DdeClient dde_;
  bool ran_ = false;
  bool greyed_ = false;
  QElapsedTimer drawn_;  // since the path labels were last drawn
  int shownColumn_ = -1;
};
