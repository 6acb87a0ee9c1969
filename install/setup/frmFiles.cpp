/*
 * Lists the files to be installed and asks the user to confirm. The list is filled again from the
 * project at each load, and both buttons unload the window, but only one of them ends the program.
 */
#include "install/setup/frmFiles.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "install/common/CKavriloProject.h"
#include "install/common/frmBack.h"
#include "install/setup/setup_windows.h"
#include "platform/ui/twips.h"

frmFiles::frmFiles()
    : InstallDialog(QStringLiteral("frmFiles"), QStringLiteral("ﾌｧｲﾙの確認"), 5430, 2955) {
  Label1 = new QLabel(QStringLiteral("以下のﾌｧｲﾙがｲﾝｽﾄｰﾙされます"), client());
  plat::PlaceTwips(Label1, 240, 120, 2535, 255);
  lstFiles = new QListWidget(client());
  lstFiles->setObjectName(QStringLiteral("lstFiles"));
  // The entries stay in the order in which ListOutFilesNew gives them.
  lstFiles->setSortingEnabled(false);
  plat::PlaceTwips(lstFiles, 360, 360, 4695, 2040);
  Command1 = new QPushButton(QStringLiteral("中断 X"), client());
  plat::PlaceTwips(Command1, 1080, 2520, 1215, 375);
  Command2 = new QPushButton(QStringLiteral("確認"), client());
  plat::PlaceTwips(Command2, 3240, 2520, 1215, 375);
  connect(Command1, &QPushButton::clicked, this, &frmFiles::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmFiles::Command2_Click);
}

void frmFiles::onLoad() {
  CenterForm(*this);
  try {
    // Emptied first, or a second load would list each file twice.
    lstFiles->clear();
    lstFiles->addItems(gProject->ListOutFilesNew());
  } catch (const std::exception& e) {
    EndWithFailure(e);
  }
}

void frmFiles::Command1_Click() {
  unload();
  SetupBack().unload();
  // Command2_Click merely unloads, after which Main can go on to the start window; ending the
  // program is what makes this button a cancel.
  plat::EndProgram();
}

void frmFiles::Command2_Click() { unload(); }
