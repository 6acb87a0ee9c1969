/*
 * The yes/no window that opens the uninstallation. Either answer first unloads this window; yes
 * then runs the progress window modally, while no unloads the background, the last window left.
 */
#include "install/uninstall/frmBegin.h"

#include <QLabel>
#include <QPushButton>

#include "install/common/frmBack.h"
#include "install/uninstall/dialog_controls.h"
#include "install/uninstall/frmUninstall.h"
#include "install/uninstall/zorvek_windows.h"

namespace zorvek {

frmBegin::frmBegin()
    : InstallDialog(QStringLiteral("frmBegin"), QStringLiteral("ｱﾝｲﾝｽﾄｰﾙ"), 3375, 1215) {
  Label1 = MakeAutoLabel(client(), QStringLiteral("ｱﾝｲﾝｽﾄｰﾙを行いますか?"), 720, 240);
  Command1 = MakeButton(client(), QStringLiteral("はい"), 240, 720);
  Command2 = MakeButton(client(), QStringLiteral("いいえ"), 1920, 720);
  connect(Command1, &QPushButton::clicked, this, &frmBegin::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmBegin::Command2_Click);
}

void frmBegin::onLoad() { CenterForm(*this); }

void frmBegin::Command1_Click() {
  // The background window stays loaded here, so the program still has a window between this one
  // closing and the next one opening.
  unload();
  plat::ShowModal(UninstallForm());
}

void frmBegin::Command2_Click() {
  unload();
  BackForm().unload();
}

}  // namespace zorvek
