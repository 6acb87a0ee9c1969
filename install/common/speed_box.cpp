#include "install/common/speed_box.h"

#include <QPalette>

#include "install/common/install_dialog.h"
#include "install/common/speed_progress.h"
#include "platform/ui/twips.h"

void DrawSpeed(plat::PictureBox& picSpeed, int n) {
  const SpeedLine line = SpeedLineAt(n);
  QImage& drawing = picSpeed.drawing();
  // Twips become pixels of the box as the drawing methods take them: cut
  // toward zero, so fifteen lines fall on each pixel.
  const int x = line.x / plat::kTwipsPerPixel;
  if (x < 0 || x >= drawing.width()) return;
  // A line stops short of its end point, as a pen's line does.
  const int top = line.top / plat::kTwipsPerPixel;
  const int end = qMin(line.bottom / plat::kTwipsPerPixel, drawing.height());
  const QRgb colour = qRgb(0, line.green, 0);
  for (int y = top; y < end; ++y) drawing.setPixel(x, y, colour);
}

plat::PictureBox* MakeSpeedBox(QWidget* parent, int leftTwips, int topTwips) {
  auto* box = new plat::PictureBox(parent, true);
  box->setObjectName(QStringLiteral("picSpeed"));
  box->setBackColor(parent->palette().color(QPalette::Window));
  plat::PlaceTwips(box, leftTwips, topTwips, kSpeedBoxWidth, 255);
  return box;
}
