// The care window's background and its pointer. The window shows the
// 500 x 300 picture unstretched in a 443 x 242 inner area: the labels and
// meters sit on a dim wall at the left, the care buttons over a warm panel
// at the right, and a little fruit and the mascot below the panel.

#include <QLinearGradient>
#include <QRadialGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

void DrawRoom(QPainter& p) {
  QLinearGradient wall(0, 0, 0, 300);
  wall.setColorAt(0, QColor(34, 46, 96));
  wall.setColorAt(0.7, QColor(52, 60, 122));
  wall.setColorAt(1, QColor(74, 62, 120));
  p.fillRect(QRectF(0, 0, 500, 300), wall);
  QRadialGradient lamp(QPointF(320, 40), 220);  // a lamp above the care panel
  lamp.setColorAt(0, QColor(255, 220, 150, 90));
  lamp.setColorAt(1, QColor(255, 220, 150, 0));
  p.fillRect(QRectF(0, 0, 500, 300), lamp);
  Rng rng(107);
  for (int i = 0; i < 60; ++i) {
    const QPointF at(rng.Range(0, 500), rng.Range(0, 300));
    // Keep the meters' column clear for the white labels.
    if (at.x() < 214 && at.y() < 235) continue;
    DrawSparkle(p, at, rng.Range(1.2, 2.6), QColor(255, 250, 220, 150));
  }
}

void DrawPanel(QPainter& p) {
  // Wood behind the 4 x 4 buttons, with a rim that shows around them.
  const QPainterPath board = RoundRect(QRectF(212, 52, 216, 176), 10);
  FillWood(p, board, QColor(176, 120, 72), 2107);
  p.setPen(QPen(QColor(110, 70, 40), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(board);
  // Under the meters: a soft shelf line.
  p.setPen(QPen(QColor(255, 255, 255, 40), 1));
  p.drawLine(QPointF(10, 232), QPointF(206, 232));
}

}  // namespace

QImage MakeCareBack() {
  QImage image = NewImage(500, 300, Qt::black);
  QPainter p(&image);
  Smooth(p);
  DrawRoom(p);
  DrawPanel(p);
  DrawApple(p, QPointF(236, 233), 6);
  DrawApple(p, QPointF(252, 235), 5.5, kGreenApple);
  DrawStar(p, QPointF(270, 234), 6, QColor(255, 220, 90), QColor(200, 150, 40));
  // The mascot peeks in beside the care panel's lower corner.
  Pose pose;
  pose.arm_degrees = 140;
  pose.cheer = true;
  DrawMascot(p, QPointF(400, 241), 0.26, pose);
  return image;
}

QImage MakeCareCursor() {
  QImage image = NewImage(32, 32);
  QPainter p(&image);
  Smooth(p);
  // A pointer whose tip is at (6, 2), carrying a small heart.
  QPainterPath arrow;
  arrow.moveTo(6, 2);
  arrow.lineTo(6, 24);
  arrow.lineTo(11, 19);
  arrow.lineTo(15, 27);
  arrow.lineTo(18.5, 25.5);
  arrow.lineTo(14.5, 17.5);
  arrow.lineTo(21, 17.5);
  arrow.closeSubpath();
  p.setPen(QPen(QColor(70, 30, 60), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 246, 250));
  p.drawPath(arrow);
  QPainterPath heart;
  heart.moveTo(24, 31);
  heart.cubicTo(17, 25, 18, 19, 21.5, 19);
  heart.cubicTo(23, 19, 24, 20.5, 24, 21.5);
  heart.cubicTo(24, 20.5, 25, 19, 26.5, 19);
  heart.cubicTo(30, 19, 31, 25, 24, 31);
  p.setPen(QPen(QColor(150, 20, 60), 1.2));
  p.setBrush(QColor(240, 70, 110));
  p.drawPath(heart);
  return image;
}

}  // namespace art
