/*
 * Shows the start window and turns a press and release on its picture into the start of the
 * installation. The mouse events of both pictures and of the client area pass through eventFilter,
 * where a press on the raised picture sets pressed_ and the next release clears it, closes this
 * window and opens the progress window modally.
 */
#include "install/setup/frmBegin.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "install/common/frmBack.h"
#include "install/setup/frmSetup.h"
#include "install/setup/setup_windows.h"
#include "install/setup/start_button_art.h"
#include "platform/ui/twips.h"

namespace {

QLabel* MakeImage(QWidget* parent, const QString& name, bool pressed) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setPixmap(QPixmap::fromImage(StartButtonPicture(pressed)));
  plat::PlaceTwips(image, 120, 120, 960, 900);
  return image;
}

}  // namespace

frmBegin::frmBegin()
    : InstallDialog(QStringLiteral("frmBegin"), QStringLiteral("ｾｯﾄｱｯﾌﾟ開始"), 6030, 1185) {
  Image1 = MakeImage(client(), QStringLiteral("Image1"), true);
  // Made after Image1 at the same place, so it is stacked on top; hiding it is enough to bring the
  // pressed picture into view.
  Image2 = MakeImage(client(), QStringLiteral("Image2"), false);
  // Hiding the raised picture drops Qt's implicit grab, so the pressed
  // picture takes the grab and the release wherever the pointer is.
  Image1->installEventFilter(this);
  Image2->installEventFilter(this);
  client()->installEventFilter(this);
  Label1 = new QLabel(QStringLiteral("←このボタンを押すとｾｯﾄｱｯﾌﾟを開始します"), client());
  plat::PlaceTwips(Label1, 1200, 240, 3240, 180);
  Label1->adjustSize();
  Command2 = new QPushButton(QStringLiteral("中断 X"), client());
  plat::PlaceTwips(Command2, 4560, 600, 1215, 375);
  connect(Command2, &QPushButton::clicked, this, &frmBegin::Command2_Click);
}

// A window loaded again starts with the button up, whatever state it was left in.
void frmBegin::onLoad() {
  CenterForm(*this);
  pressed_ = false;
  Image2->show();
}

bool frmBegin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image2 && event->type() == QEvent::MouseButtonPress) {
    Image2_MouseDown();
    return true;
  }
  // pressed_ must be set, so a release whose press did not begin on Image2 starts nothing.
  if (event->type() == QEvent::MouseButtonRelease && pressed_ &&
      (watched == Image1 || watched == Image2 || watched == client())) {
    Image2_MouseUp();
    return true;
  }
  return InstallDialog::eventFilter(watched, event);
}

void frmBegin::Image2_MouseDown() {
  pressed_ = true;
  Image2->hide();
  Image1->grabMouse();
}

void frmBegin::Image2_MouseUp() {
  // Cleared first, so a further release cannot start a second run. The grab must end before the
  // next window opens, or Image1 would go on taking its mouse events.
  pressed_ = false;
  Image1->releaseMouse();
  Image2->show();
  hide();
  unload();
  plat::ShowModal(SetupProgress());
}

void frmBegin::Command2_Click() {
  unload();
  SetupBack().unload();
}
