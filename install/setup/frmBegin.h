#pragma once

#include "install/common/install_dialog.h"

class QLabel;
class QPushButton;

// The start window: the picture button that starts the installation (it
// answers the mouse only) and "中断 X".
class frmBegin : public InstallDialog {
  Q_OBJECT
 public:
  frmBegin();

  // Pressing any mouse button on the raised picture shows the pressed one;
  // releasing it starts the installation.
  void Image2_MouseDown();
  void Image2_MouseUp();
  void Command2_Click();

  QLabel* Image2;  // raised, over Image1
  QLabel* Image1;  // pressed
  QLabel* Label1;
  QPushButton* Command2;

 protected:
  void onLoad() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool pressed_ = false;
};
