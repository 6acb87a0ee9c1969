// The printing window's bar: a light oak shelf like the main window's frame,
// pale enough that the dark red caption and the black labels stay clear.

#include <QLinearGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

QImage MakePrintBar() {
  constexpr int kWidth = 640, kHeight = 44;
  QImage image = NewImage(kWidth, kHeight, Qt::white);
  QPainter p(&image);
  Smooth(p);
  FillWood(p, RoundRect(QRectF(0, 0, kWidth, kHeight), 0), QColor(226, 192, 146), 44);
  // A soft wash over the grain, so the texts sit on a calm ground.
  QLinearGradient wash(0, 0, 0, kHeight);
  wash.setColorAt(0, QColor(255, 250, 240, 120));
  wash.setColorAt(1, QColor(255, 245, 225, 60));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), wash);
  p.setPen(QPen(QColor(255, 244, 222), 1));
  p.drawLine(QPointF(0, 0.5), QPointF(kWidth, 0.5));
  p.setPen(QPen(QColor(120, 80, 44), 1));
  p.drawLine(QPointF(0, kHeight - 1.5), QPointF(kWidth, kHeight - 1.5));
  p.setPen(QPen(QColor(70, 44, 22), 1));
  p.drawLine(QPointF(0, kHeight - 0.5), QPointF(kWidth, kHeight - 0.5));
  return image;
}

}  // namespace art
