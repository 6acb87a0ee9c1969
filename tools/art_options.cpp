// The options window's background: a quiet desk in the main window's
// colours, seen around the tab control and behind its three buttons.

#include <QLinearGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

QImage MakeOptionsBack() {
  QImage image = NewImage(400, 300, Qt::black);
  QPainter p(&image);
  Smooth(p);
  QLinearGradient wall(0, 0, 0, 300);
  wall.setColorAt(0, QColor(206, 232, 246));
  wall.setColorAt(0.6, QColor(176, 214, 236));
  wall.setColorAt(1, QColor(150, 196, 222));
  p.fillRect(QRectF(0, 0, 400, 300), wall);
  // The desk edge under the buttons.
  FillWood(p, RoundRect(QRectF(-10, 203, 420, 120), 6), QColor(196, 146, 96), 1109);
  DrawPencil(p, QPointF(16, 230), QPointF(120, 218), 7);
  DrawApple(p, QPointF(150, 226), 9);
  DrawStar(p, QPointF(172, 230), 6, QColor(255, 220, 90), QColor(200, 150, 40));
  Rng rng(1109);
  for (int i = 0; i < 12; ++i)
    DrawSparkle(p, QPointF(rng.Range(0, 400), rng.Range(0, 200)), rng.Range(1.5, 3),
                QColor(255, 255, 255, 160));
  return image;
}

}  // namespace art
