/*
 * Tells the user that the installation is complete, with a beep as the window loads. Its one
 * button hands over to StartChosenProgram and then closes this window and the background; an
 * exception on the way goes to EndWithFailure instead.
 */
#include "install/setup/frmExit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "install/common/CKavriloProject.h"
#include "install/common/frmBack.h"
#include "install/common/install_run.h"
#include "install/setup/setup_windows.h"
#include "platform/ui/label.h"
#include "platform/ui/twips.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const QColor& colour, int top) {
  auto* label = new QLabel(QStringLiteral("ｾｯﾄｱｯﾌﾟは正常に終了しました"), parent);
  plat::SetLabelColour(label, colour);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  plat::PlaceTwips(label, 120, top, 3750, 180);
  // As tall as a line of its font, which the designed height cuts short.
  label->resize(label->width(), qMax(label->height(), label->sizeHint().height()));
  return label;
}

}  // namespace

frmExit::frmExit() : InstallDialog(QStringLiteral("frmExit"), QStringLiteral("完了"), 3990, 1335) {
  Label1[0] = MakeLabel(client(), Qt::white, 250);
  // Made second, so it is stacked over the white twin, which shows 10 twips lower as a highlight
  // under the text.
  Label1[1] = MakeLabel(client(), Qt::black, 240);
  Command1 = new QPushButton(QStringLiteral("終了"), client());
  plat::PlaceTwips(Command1, 1320, 840, 1215, 375);
  connect(Command1, &QPushButton::clicked, this, &frmExit::Command1_Click);
}

void frmExit::onLoad() {
  CenterForm(*this);
  QApplication::beep();
}

void frmExit::Command1_Click() {
  try {
    StartChosenProgram(*gProject);
  } catch (const std::exception& e) {
    EndWithFailure(e);
    // After a failure neither window is unloaded here; the ending is left to EndWithFailure.
    return;
  }
  unload();
  SetupBack().unload();
}
