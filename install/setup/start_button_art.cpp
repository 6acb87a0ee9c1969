#include "install/setup/start_button_art.h"

#include <QPainter>

#include "install/common/qt_back_window.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 60;

const QColor kFace(192, 192, 192), kLight(255, 255, 255), kShade(128, 128, 128), kDark(0, 0, 0),
    kInner(223, 223, 223);

// A bevel of two pixels, as a button of the system draws it: light at the
// top left and dark at the bottom right when raised, the other way pressed.
void Bevel(QPainter& p, bool pressed) {
  const QColor outerLit = pressed ? kDark : kLight, outerShaded = pressed ? kLight : kDark;
  const QColor innerLit = pressed ? kShade : kInner, innerShaded = pressed ? kInner : kShade;
  const int r = kWidth - 1, b = kHeight - 1;
  p.setPen(outerLit);
  p.drawLine(0, 0, r - 1, 0);
  p.drawLine(0, 0, 0, b - 1);
  p.setPen(outerShaded);
  p.drawLine(0, b, r, b);
  p.drawLine(r, 0, r, b);
  p.setPen(innerLit);
  p.drawLine(1, 1, r - 2, 1);
  p.drawLine(1, 1, 1, b - 2);
  p.setPen(innerShaded);
  p.drawLine(1, b - 1, r - 1, b - 1);
  p.drawLine(r - 1, 1, r - 1, b - 1);
}

}  // namespace

QImage StartButtonPicture(bool pressed) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kFace);
  QPainter p(&image);
  Bevel(p, pressed);
  // The picture at one and a half times its size, sharp edged like an icon,
  // moving down and right by a pixel as the button goes in.
  const QImage icon = BuiltInPicture(QStringLiteral("SETUPA"));
  const int side = 48;
  const int shift = pressed ? 1 : 0;
  p.drawImage(QRect((kWidth - side) / 2 + shift, (kHeight - side) / 2 + shift, side, side),
              icon.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  return image;
}
