#pragma once

#include <array>

#include "install/common/install_dialog.h"

class QLabel;
class QPushButton;

// The completion window: "終了" starts the program the project names, if
// any, and ends the installer.
class frmExit : public InstallDialog {
  Q_OBJECT
 public:
  frmExit();

  void Command1_Click();

  std::array<QLabel*, 2> Label1;  // (1) black over (0) white
  QPushButton* Command1;

 protected:
  void onLoad() override;
};
