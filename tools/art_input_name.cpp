// The learner registration's background: a small blackboard in an oak frame, as on the
// main window, with the white caption and the boxes on the green and, left of the
// buttons, the mascot waving from the chalk tray beside a chalk drawing.

#include <QLinearGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

constexpr double kWidth = 278, kHeight = 98;
const QRectF kBoard(4, 4, kWidth - 8, kHeight - 8);

void DrawFrameAndBoard(QPainter& p) {
  // Faint old chalk, kept light so the white caption stays crisp.
  const QRectF picture(0, 0, kWidth, kHeight);
  DrawFramedBoard(p, {picture, picture, kBoard, 23, QPointF(110, 40), 220, 4, 58, 220});
  p.save();
  p.setClipRect(kBoard);
  p.setPen(QPen(QColor(255, 255, 255, 5), 14, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(160, 20), QPointF(250, 14));
  p.restore();
}

// A ledge under the left of the board, with two sticks of chalk on it.
void DrawTray(QPainter& p) {
  const QRectF tray(3, 88, 140, 7);
  DrawChalkTray(p, tray, 29);
  QLinearGradient lip(0, tray.top(), 0, tray.top() + 3);
  lip.setColorAt(0, QColor(236, 186, 130, 200));
  lip.setColorAt(1, QColor(160, 106, 62, 0));
  p.fillRect(QRectF(tray.left() + 1, tray.top(), tray.width() - 2, 3), lip);
  DrawChalkSticks(p,
                  {{QRectF(86, 85.2, 17, 3.6), QColor(250, 250, 244)},
                   {QRectF(108, 85.4, 13, 3.4), QColor(255, 180, 196)}},
                  1.6);
}

// A star and a flower drawn in chalk, a little wobbly, as a child would.
void DrawChalkDoodles(QPainter& p) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 248, 170, 170), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(Star(QPointF(66, 70), 9, 0.48));
  const QPointF flower(118, 69);
  p.setPen(QPen(QColor(255, 190, 210, 170), 1.3, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 5; ++k) {
    p.save();
    p.translate(flower);
    p.rotate(72.0 * k);
    p.drawEllipse(QPointF(0, -4.4), 2.6, 3.4);
    p.restore();
  }
  p.setPen(QPen(QColor(255, 240, 150, 190), 1.3));
  p.drawEllipse(flower, 1.6, 1.6);
  p.setPen(QPen(QColor(190, 240, 170, 160), 1.3, Qt::SolidLine, Qt::RoundCap));
  QPainterPath stem(flower + QPointF(0, 8));
  stem.quadTo(flower + QPointF(1.5, 13), flower + QPointF(0, 17));
  p.drawPath(stem);
  p.drawLine(flower + QPointF(0.6, 13), flower + QPointF(5, 11));
  p.restore();
  DrawSparkle(p, QPointF(86, 62), 2.2, QColor(255, 255, 240, 200));
  DrawSparkle(p, QPointF(48, 80), 1.8, QColor(255, 255, 240, 170));
}

}  // namespace

QImage MakeInputNameBack() {
  QImage image = NewImage(static_cast<int>(kWidth), static_cast<int>(kHeight), kOak);
  QPainter p(&image);
  Smooth(p);
  DrawFrameAndBoard(p);
  DrawChalkDoodles(p);
  DrawTray(p);
  DrawMascotShadow(p, QPointF(26, 88.5), 0.42, 0);
  Pose wave;
  wave.arm_degrees = 140;
  wave.cheer = true;
  DrawMascot(p, QPointF(26, 88.5), 0.42, wave);
  return image;
}

}  // namespace art
