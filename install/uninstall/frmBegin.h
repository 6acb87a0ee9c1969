#pragma once

#include "install/common/install_dialog.h"

class QLabel;
class QPushButton;

namespace zorvek {

// The question "ｱﾝｲﾝｽﾄｰﾙを行いますか?": "はい" starts the run in frmUninstall,
// "いいえ" ends the program with nothing changed.
class frmBegin : public InstallDialog {
  Q_OBJECT
 public:
  frmBegin();

  void Command1_Click();
  void Command2_Click();

  QLabel* Label1;
  QPushButton* Command1;
  QPushButton* Command2;

 protected:
  void onLoad() override;
};

}  // namespace zorvek
