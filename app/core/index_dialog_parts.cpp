/*
 * Gives the index dialogs their common frame, background, captions and screen position.
 * SetUpIndexDialog prepares the form and returns the picture box for the caller to place;
 * PlaceIndexDialog then sizes and moves the form.
 */
#include "app/core/index_dialog_parts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "platform/ui/fonts.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

namespace {

// A fixed dialog border is 3 pixels on each side; the title bar takes 19 more.
constexpr int kBorder = 3;
constexpr int kTitleBar = 19;

}  // namespace

QLabel* MakeCaption(QWidget* parent, const QString& text, const QColor& color) {
  return plat::MakeLabel(parent, text, plat::DesignFont(plat::kPGothic, 12, true), color,
                         Qt::AlignLeft | Qt::AlignTop);
}

plat::PictureBox* SetUpIndexDialog(plat::Form& dialog, const QString& caption,
                                   const QString& picture) {
  dialog.setWindowTitle(caption);
  dialog.setWindowIcon(QIcon(QStringLiteral(":/icons/hakuro.png")));
  // CustomizeWindowHint drops the default title bar buttons, so only the hints named here remain:
  // a title and a close button.
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  QWidget* area = dialog.client();
  QPalette palette = area->palette();
  palette.setColor(QPalette::Window, QColor(92, 58, 34));
  area->setPalette(palette);
  // Without this Qt would not paint the palette's window colour on a child widget.
  area->setAutoFillBackground(true);
  auto* box = new plat::PictureBox(area);
  box->setPicture(QImage(picture));
  return box;
}

// The inner size is worked out from the outer one: 387 x 274 pixels outside leave 381 x 249
// inside.
void PlaceIndexDialog(plat::Form& dialog, int outerWidthTwips, int outerHeightTwips) {
  dialog.setClientSize(plat::TwipsToPixels(outerWidthTwips) - 2 * kBorder,
                       plat::TwipsToPixels(outerHeightTwips) - 2 * kBorder - kTitleBar);
  // Until the window manager tells its frame, the designed outer size serves.
  dialog.winId();
  // winId() makes Qt create the native window; before that a form has no window handle to ask for
  // margins.
  const QWindow* handle = dialog.windowHandle();
  const QMargins frame = handle ? handle->frameMargins() : QMargins();
  const QSize outer = frame.isNull() ? QSize(plat::TwipsToPixels(outerWidthTwips),
                                             plat::TwipsToPixels(outerHeightTwips))
                                     : dialog.size().grownBy(frame);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // For a 387 x 274 dialog on a 1920 x 1080 screen the offsets are 1533 * 2 / 5 = 613 and 806 /
    // 4 = 201.
    dialog.move(area.x() + (area.width() - outer.width()) * 2 / 5,
                area.y() + (area.height() - outer.height()) / 4);
  }
}
