// Pictures of sansu1.pro. The objects drawn are exactly those the problems count.

#include <QPainterPath>

#include "samples.h"
#include "samples_art.h"

namespace samples {

QImage PaintRingo() {
  QImage image = NewCard(QColor(236, 120, 120));
  QPainter p;
  Begin(p, image);
  DrawPanel(p, QRectF(16, 16, 168, 106), QColor(255, 234, 230));  // 8 red: 2 rows of 4
  for (int row = 0; row < 2; ++row) {
    // Columns are at x = 42, 81, 120 and 159 and rows at y = 52 and 96, inside the panel. The loop
    // bounds are the count the learner sees.
    for (int i = 0; i < 4; ++i) DrawApple(p, QPointF(42 + 39 * i, 52 + 44 * row), 16, kRedApple);
  }
  DrawPanel(p, QRectF(16, 132, 168, 102), QColor(234, 246, 222));  // 5 green: 3 and 2
  for (int i = 0; i < 3; ++i) DrawApple(p, QPointF(62 + 38 * i, 166), 16, kGreenApple);
  // Starts half a step, 19 pixels, further right than the row above, so the pair is centred under
  // the three.
  for (int i = 0; i < 2; ++i) DrawApple(p, QPointF(81 + 38 * i, 210), 16, kGreenApple);
  return image;
}

namespace {

void DrawBranch(QPainter& p, QPointF from, QPointF to) {
  p.setPen(QPen(QColor(150, 100, 60), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  p.setPen(QPen(QColor(90, 160, 80), 1));
  p.setBrush(QColor(130, 200, 110));
  for (double t : {0.35, 0.7}) {  // a few leaves hanging under the branch
    // t is the fraction of the way along the branch. The 7 pixel drop exceeds half the branch's
    // width, 3.5, so the leaf hangs just below the wood.
    const QPointF at = from + (to - from) * t + QPointF(0, 7);
    p.drawEllipse(at, 5, 3);
  }
}

}  // namespace

QImage PaintTori() {
  QImage image = NewCard(QColor(110, 170, 225));
  QPainter p;
  Begin(p, image);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(226, 240, 252));  // sky where the newcomers fly
  p.drawRoundedRect(QRectF(14, 14, 172, 96), 12, 12);
  // Five entries for the five newcomers; the loop draws one bird for each, so adding a point
  // changes the answer.
  const QPointF flying[] = {{62, 40}, {112, 30}, {160, 44}, {86, 84}, {140, 86}};
  for (const QPointF& c : flying) {
    p.setPen(QPen(QColor(150, 180, 210), 1.5, Qt::SolidLine, Qt::RoundCap));
    // The birds face left, so the lines trail on the right. They begin 18 pixels from the centre,
    // beyond the tail, which reaches 1.35 * 11, about 15.
    for (int k = 0; k < 3; ++k) {  // speed lines: they are coming towards the tree
      const double y = c.y() - 3 + 4 * k;
      p.drawLine(QPointF(c.x() + 18, y), QPointF(c.x() + 26 - 2 * (k % 2), y));
    }
    DrawBird(p, c, 11, true);
  }
  p.setPen(QPen(QColor(130, 88, 50), 1));
  p.setBrush(QColor(160, 110, 66));
  p.drawRoundedRect(QRectF(18, 118, 14, 122), 5, 5);  // trunk
  // The branches start at x = 28, inside the trunk (18 to 32), and are painted after it so the
  // joint is covered.
  DrawBranch(p, QPointF(28, 156), QPointF(186, 152));
  DrawBranch(p, QPointF(28, 220), QPointF(176, 216));
  // The feet end 1.05 * 13, about 14 pixels, below the centre: near y = 153 here and 217 in the
  // lower row, which is on the branches. Moving a branch means moving its birds. Four and three
  // make the seven already in the tree.
  for (int i = 0; i < 4; ++i) DrawBird(p, QPointF(58 + 36 * i, 139), 13, false);
  for (int i = 0; i < 3; ++i) DrawBird(p, QPointF(66 + 40 * i, 203), 13, false);
  return image;
}

namespace {

void DrawCandy(QPainter& p, QPointF c) {
  p.setPen(QPen(QColor(220, 100, 130), 1.2));
  p.setBrush(QColor(255, 170, 195));
  // The side factor mirrors the triangle. Its point, 12 pixels out, lies inside the sweet's 14
  // pixel radius, so the ellipse painted next hides the join.
  for (int side : {-1, 1}) {  // twisted wrapper ends
    QPainterPath end;
    end.moveTo(c + QPointF(side * 12, 0));
    end.lineTo(c + QPointF(side * 26, -10));
    end.lineTo(c + QPointF(side * 26, 10));
    end.closeSubpath();
    p.drawPath(end);
  }
  p.setBrush(QColor(255, 140, 175));
  p.drawEllipse(c, 14, 12);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 170));
  p.drawEllipse(c + QPointF(-5, -4), 4, 3);
}

void DrawGum(QPainter& p, QPointF c) {
  p.setPen(QPen(QColor(170, 175, 185), 1));
  p.setBrush(QColor(236, 238, 242));
  // Painted before the pack, which covers its lower 5 pixels and leaves 9 showing.
  p.drawRoundedRect(QRectF(c.x() - 20, c.y() - 19, 11, 14), 2, 2);  // a stick pulled half out
  p.setPen(QPen(QColor(60, 150, 100), 1.2));
  p.setBrush(QColor(140, 215, 165));
  p.drawRoundedRect(QRectF(c.x() - 26, c.y() - 10, 52, 22), 4, 4);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(c.x() - 26, c.y() - 3, 52, 8), 2, 2);  // band round the pack
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 170, 120));
  p.drawEllipse(c + QPointF(0, 1), 5, 5);
}

// The two squares end at c.x + 5, clear of the wrapper that starts at c.x + 8. The wrapper is 2
// pixels taller than the bar at top and bottom, so it looks folded round it.
void DrawChocoBar(QPainter& p, QPointF c) {
  p.setPen(QPen(QColor(90, 50, 30), 1.2));
  p.setBrush(QColor(130, 80, 50));
  p.drawRoundedRect(QRectF(c.x() - 26, c.y() - 14, 52, 28), 3, 3);
  p.setBrush(QColor(150, 96, 62));
  for (int i = 0; i < 2; ++i) {
    p.drawRoundedRect(QRectF(c.x() - 22 + 15 * i, c.y() - 10, 12, 20), 2, 2);
  }
  p.setBrush(QColor(225, 70, 70));  // the wrapper over its right end
  p.drawRoundedRect(QRectF(c.x() + 8, c.y() - 16, 20, 32), 3, 3);
}

}  // namespace

QImage PaintOkashi() {
  QImage image = NewCard(QColor(240, 160, 90));
  QPainter p;
  Begin(p, image);
  // A row keeps a sweet's drawing function, name and price together. The price is only text here,
  // so it must be kept equal to the amount used in the problem.
  const struct {
    void (*draw)(QPainter&, QPointF);
    const char* name;
    const char* price;
    QColor tag;
  } items[] = {{DrawCandy, "あめ", "20円", QColor(255, 225, 232)},
               {DrawGum, "ガム", "35円", QColor(222, 244, 228)},
               {DrawChocoBar, "チョコ", "50円", QColor(244, 230, 216)}};
  for (int i = 0; i < 3; ++i) {
    // Panels start at y = 16, 92 and 168. Each is 68 high, which leaves gaps of 8 and ends the
    // last at 236, within the card.
    const double top = 16 + 76 * i;
    DrawPanel(p, QRectF(16, top, 168, 68), QColor(255, 247, 230));
    // x = 56 is also the middle of the name's box below. The tallest sweet reaches top + 42, short
    // of the name at top + 46.
    items[i].draw(p, QPointF(56, top + 26));
    DrawText(p, QRectF(26, top + 46, 60, 16), QString::fromUtf8(items[i].name), 15,
             QColor(110, 80, 60));
    p.setPen(QPen(QColor(200, 150, 110), 1.5));
    p.setBrush(items[i].tag);
    // 12 pixels above and below the 44 pixel card centre it in the panel, and the price text
    // shares that centre line.
    p.drawRoundedRect(QRectF(100, top + 12, 76, 44), 8, 8);  // price card
    DrawText(p, QRectF(104, top + 18, 68, 32), QString::fromUtf8(items[i].price), 28,
             QColor(200, 60, 60));
  }
  return image;
}

}  // namespace samples
