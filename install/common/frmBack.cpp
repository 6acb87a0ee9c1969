/*
 * Shows the background window of an install program over the available screen area and keeps it
 * painted. The constructor builds the hidden picture box and the title labels and wraps them in
 * back_, through which gProject paints. Loading sizes, paints and shows the window and starts the
 * music if asked; later size changes paint it again. Unloading drops the shared project and
 * uninstall log, so whatever still needs them must run before that.
 */
#include "install/common/frmBack.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "install/common/CKavriloProject.h"
#include "install/common/CZorvekLog.h"
#include "install/common/install_dialog.h"
#include "install/common/qt_back_window.h"
#include "platform/error/run_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/ui_host.h"

namespace {

QLabel* MakeTitleLabel(QWidget* parent, const QColor& colour) {
  return plat::MakeLabel(parent, QString(), plat::DesignFont(plat::kPGothic, 27.75, true), colour);
}

}  // namespace

void EndWithFailure(const std::exception& e) {
  plat::MsgBox(plat::ErrorTextOf(e));
  plat::EndProgram();
}

frmBack::frmBack(Music music) : plat::Form(QStringLiteral("frmBack")), music_(music) {
  // A tool window stays out of the task bar; without a frame it has no caption.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  picImage = new plat::PictureBox(client());
  picImage->setObjectName(QStringLiteral("picImage"));
  plat::PlaceTwips(picImage, 0, 720, 375, 375);
  picImage->hide();
  // The white twin first, so that the black title lies over it.
  lblTitleWhite = MakeTitleLabel(client(), Qt::white);
  lblTitleWhite->setObjectName(QStringLiteral("lblTitleWhite"));
  plat::PlaceTwips(lblTitleWhite, 120, 120, 195, 555);
  lblTitle = MakeTitleLabel(client(), Qt::black);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  plat::PlaceTwips(lblTitle, 120, 135, 195, 555);
  // Built last, because it takes the picture box and both labels created above.
  back_ = std::make_unique<QtBackWindow>(client(), picImage, lblTitle, lblTitleWhite);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    connect(screen, &QScreen::availableGeometryChanged, this, [this] {
      // A screen change before loading needs no action, since onLoad fits the window itself.
      if (isLoaded()) coverScreen();
    });
  }
}

frmBack::~frmBack() = default;

void frmBack::coverScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  setClientSize(area.width(), area.height());
  move(area.topLeft());
}

void frmBack::Paint() { gProject->BackPaint(*back_); }

void frmBack::onLoad() {
  // Failures are caught here and in resizeEvent, since an exception must not travel up through
  // Qt's event handling.
  try {
    coverScreen();
    Paint();
    showForm();
    if (music_ == Music::kPlay) gProject->Playsound(this);
    // The background is painted before the first dialog opens.
    QApplication::processEvents();
  } catch (const std::exception& e) {
    EndWithFailure(e);
  }
}

void frmBack::resizeEvent(QResizeEvent* event) {
  plat::Form::resizeEvent(event);
  // Resizes before loading are skipped; onLoad does the first paint itself.
  if (!isLoaded()) return;
  try {
    Paint();
  } catch (const std::exception& e) {
    EndWithFailure(e);
  }
}

bool frmBack::onUnload() {
  // Must come before the reset: gProject makes a new, blank project on its next use, so a later
  // call would reach a different object from the one that started the music.
  if (music_ == Music::kPlay) gProject->Closesound(this);
  gProject.reset();
  gZorvekLog.reset();
  return true;
}
