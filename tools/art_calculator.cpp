// The mouse calculator's background: an oak case like the main window's frame, a brass
// rim round the readout, a small blackboard behind the keys, and the mascot counting on
// its fingers in the free corner left of the close key. The window shows the top left
// 223 x 237 pixels of this 400 x 300 picture; the rest continues the case.

#include <QLinearGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

constexpr double kWidth = 400, kHeight = 300;
constexpr double kShownWidth = 223, kShownHeight = 237;
const QRectF kBoard(4, 35, 215, 158);  // behind the 4 x 5 keys

void DrawCase(QPainter& p) {
  FillWood(p, RoundRect(QRectF(0, 0, kWidth, kHeight), 0), kOak, 41);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(240, 200, 150, 170), 1));
  p.drawRect(QRectF(0.5, 0.5, kShownWidth - 1, kShownHeight - 1));
  p.setPen(QPen(QColor(90, 56, 30, 200), 1));
  p.drawRect(QRectF(1.5, 1.5, kShownWidth - 3, kShownHeight - 3));
}

// A brass rim a little larger than the yellow readout at (10, 6), 200 x 25.
void DrawReadoutRim(QPainter& p) {
  const QRectF rim(6, 3, 208, 31);
  QLinearGradient brass(0, rim.top(), 0, rim.bottom());
  brass.setColorAt(0, QColor(250, 222, 140));
  brass.setColorAt(0.5, QColor(206, 160, 70));
  brass.setColorAt(1, QColor(150, 104, 40));
  p.setPen(QPen(QColor(110, 70, 30), 1));
  p.setBrush(brass);
  p.drawRoundedRect(rim, 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 40, 20, 150));
  p.drawRect(QRectF(9, 5, 202, 27));
}

void DrawBoard(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 36, 18, 120));
  p.drawRoundedRect(kBoard.adjusted(-1, -1, 1, 2), 4, 4);
  p.setBrush(BoardGreen(QPointF(90, 90), 220));
  p.drawRoundedRect(kBoard, 3, 3);
  ShadeFromTop(p, QRectF(kBoard.left() + 1, kBoard.top(), kBoard.width() - 2, 6));

  Rng rng(63);
  DrawChalkDust(p, rng, kBoard, 160, 26, 0.8);
  p.save();
  p.setClipRect(kBoard);
  // A faint chalk line between the number keys and the operators.
  p.setPen(QPen(QColor(255, 255, 255, 40), 1.2, Qt::DashLine, Qt::RoundCap));
  p.drawLine(QPointF(130, 40), QPointF(130, 188));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(90, 56, 30), 1));
  p.drawRoundedRect(kBoard.adjusted(-0.5, -0.5, 0.5, 0.5), 3, 3);
}

// The free corner below the board, left of the close key.
void DrawCorner(QPainter& p) {
  const QRectF tray(6, 226, 124, 6);
  FillWood(p, RoundRect(tray, 2), QColor(150, 98, 58), 43);
  Pose count;
  count.arm_degrees = 120;
  count.cheer = true;
  DrawMascot(p, QPointF(30, 227), 0.42, count);
  const QPainterPath sum =
      FittedText(QString::fromUtf8("1+2=3"), Font("IPAPGothic", 13, true), QRectF(52, 200, 74, 22));
  DrawOutlinedText(p, sum, QColor(255, 250, 235), QColor(110, 66, 30), 2.4, QColor(0, 0, 0, 70),
                   QPointF(1, 1));
  DrawStar(p, QPointF(118, 204), 4.5, QColor(255, 206, 70), QColor(200, 140, 36));
  DrawSparkle(p, QPointF(50, 205), 3, QColor(255, 240, 190));
  DrawPencil(p, QPointF(240, 40), QPointF(300, 28),
             7);  // beyond the window, for the rest of the case
}

}  // namespace

QImage MakeCalculatorBack() {
  QImage image = NewImage(static_cast<int>(kWidth), static_cast<int>(kHeight), Qt::black);
  QPainter p(&image);
  Smooth(p);
  DrawCase(p);
  DrawReadoutRim(p);
  DrawBoard(p);
  DrawCorner(p);
  return image;
}

}  // namespace art
