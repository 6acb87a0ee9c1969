#pragma once

#include "install/common/install_dialog.h"

class QLabel;
class QPushButton;

namespace zorvek {

// The completion window: tells what stays, and on "確認" deletes the
// product's registry entry, then the log, and ends the program.
class frmExit : public InstallDialog {
  Q_OBJECT
 public:
  frmExit();

  void Command1_Click();

  QLabel* Label1;
  QLabel* Label2;
  QLabel* lblPath;
  QPushButton* Command1;

 protected:
  void onLoad() override;
};

}  // namespace zorvek
