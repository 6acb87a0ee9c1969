// The version box's background: a blackboard strip in an oak frame across the top for the
// white product name, a page of a study notebook below it for the black version lines,
// and the chalk tray along the bottom where the mascot stands beside the OK key.
// The window shows 371 x 300 of this 400 x 300 picture.

#include <QLinearGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

constexpr double kWidth = 400, kHeight = 300;
constexpr double kShownWidth = 371;
const QRectF kBoard(5, 4, kShownWidth - 10, 58);
const QRectF kPage(22, 66, kShownWidth - 44, 166);

void DrawFrameAndBoard(QPainter& p) {
  DrawFramedBoard(p, {QRectF(0, 0, kWidth, kHeight), QRectF(0, 0, kShownWidth, kHeight), kBoard, 51,
                      QPointF(150, 30), 260, 0, 71, 200});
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
  DrawChalkTray(p, tray, 53);
  DrawChalkSticks(p,
                  {{QRectF(150, 280.6, 20, 4), QColor(250, 250, 244)},
                   {QRectF(176, 280.8, 15, 3.8), QColor(255, 180, 196)},
                   {QRectF(196, 280.8, 14, 3.8), QColor(170, 215, 255)}},
                  1.8);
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
