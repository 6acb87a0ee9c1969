#pragma once

#include "install/common/install_dialog.h"

class QLabel;
class QListWidget;
class QPushButton;

// The file list: every destination, resolved when the window loads, with
// "中断 X" to end the installer at once and "確認" to go on.
class frmFiles : public InstallDialog {
  Q_OBJECT
 public:
  frmFiles();

  void Command1_Click();
  void Command2_Click();

  QLabel* Label1;
  QListWidget* lstFiles;
  QPushButton* Command1;
  QPushButton* Command2;

 protected:
  void onLoad() override;
};
