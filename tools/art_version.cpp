// The version box's background: a blackboard strip in an oak frame across the top for the
// white product name, a page of a study notebook below it for the black version lines,
// and the chalk tray along the bottom where the mascot stands beside the OK key.
// The window shows 371 x 300 of this 400 x 300 picture.

#include <QLinearGradient>
#include <QRadialGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

constexpr double kWidth = 400, kHeight = 300;
constexpr double kShownWidth = 371;
const QColor kOak(204, 150, 92);
const QRectF kBoard(5, 4, kShownWidth - 10, 58);
const QRectF kPage(22, 66, kShownWidth - 44, 166);

void DrawFrameAndBoard(QPainter& p) {
  FillWood(p, RoundRect(QRectF(0, 0, kWidth, kHeight), 0), kOak, 51);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(240, 200, 150, 170), 1));
  p.drawRect(QRectF(0.5, 0.5, kShownWidth - 1, kHeight - 1));
  QRadialGradient green(QPointF(150, 30), 260);
  green.setColorAt(0, QColor(50, 96, 70));
  green.setColorAt(1, QColor(30, 66, 50));
  p.fillRect(kBoard, green);
  QLinearGradient top(kBoard.topLeft(), kBoard.topLeft() + QPointF(0, 5));
  top.setColorAt(0, QColor(0, 0, 0, 90));
  top.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(kBoard.left(), kBoard.top(), kBoard.width(), 5), top);
  p.setPen(QPen(QColor(90, 56, 30), 1));
  p.drawRect(kBoard.adjusted(-0.5, -0.5, 0.5, 0.5));

  Rng rng(71);
  p.save();
  p.setClipRect(kBoard);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 200; ++i) {
    p.setBrush(QColor(255, 255, 255, static_cast<int>(rng.Range(8, 24))));
    p.drawEllipse(
        QPointF(rng.Range(kBoard.left(), kBoard.right()), rng.Range(kBoard.top(), kBoard.bottom())),
        rng.Range(0.3, 0.8), rng.Range(0.3, 0.8));
  }
  p.restore();
  DrawStar(p, QPointF(342, 22), 7, QColor(255, 206, 70), QColor(200, 140, 36));
  DrawSparkle(p, QPointF(328, 46), 3.5, QColor(255, 240, 190));
  DrawSparkle(p, QPointF(352, 50), 2.5, QColor(190, 230, 255));
}

// A notebook page: faint blue rules, a red margin line, a soft shadow under it.
void DrawPage(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 36, 18, 110));
  p.drawRoundedRect(kPage.translated(2, 3), 4, 4);
  QLinearGradient paper(0, kPage.top(), 0, kPage.bottom());
  paper.setColorAt(0, QColor(255, 253, 244));
  paper.setColorAt(1, QColor(246, 240, 222));
  p.setBrush(paper);
  p.drawRoundedRect(kPage, 4, 4);
  p.save();
  p.setClipRect(kPage.adjusted(1, 1, -1, -1));
  p.setPen(QPen(QColor(150, 185, 225, 110), 1));
  for (double y = kPage.top() + 58; y < kPage.bottom() - 4; y += 16) {
    p.drawLine(QPointF(kPage.left() + 2, y + 0.5), QPointF(kPage.right() - 2, y + 0.5));
  }
  p.setPen(QPen(QColor(235, 120, 120, 120), 1));
  p.drawLine(QPointF(kPage.left() + 12.5, kPage.top()),
             QPointF(kPage.left() + 12.5, kPage.bottom()));
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(170, 150, 120), 1));
  p.drawRoundedRect(kPage.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void DrawTrayAndMascot(QPainter& p) {
  const QRectF tray(6, 284, kShownWidth - 12, 9);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(tray.translated(0, 1.5), 2, 2);
  FillWood(p, RoundRect(tray, 2), QColor(150, 98, 58), 53);
  const struct {
    QRectF stick;
    QColor colour;
  } chalk[] = {{QRectF(150, 280.6, 20, 4), QColor(250, 250, 244)},
               {QRectF(176, 280.8, 15, 3.8), QColor(255, 180, 196)},
               {QRectF(196, 280.8, 14, 3.8), QColor(170, 215, 255)}};
  for (const auto& c : chalk) {
    p.setPen(QPen(c.colour.darker(125), 0.6));
    p.setBrush(c.colour);
    p.drawRoundedRect(c.stick, 1.8, 1.8);
  }
  DrawMascotShadow(p, QPointF(66, 285), 0.62, 0);
  Pose wave;
  wave.arm_degrees = 140;
  wave.cheer = true;
  DrawMascot(p, QPointF(66, 285), 0.62, wave);
  DrawPencil(p, QPointF(222, 276), QPointF(282, 266), 7);
  DrawApple(p, QPointF(112, 272), 9);
}

}  // namespace

QImage MakeVersionBack() {
  QImage image = NewImage(static_cast<int>(kWidth), static_cast<int>(kHeight), Qt::black);
  QPainter p(&image);
  Smooth(p);
  DrawFrameAndBoard(p);
  DrawPage(p);
  DrawTrayAndMascot(p);
  return image;
}

}  // namespace art
