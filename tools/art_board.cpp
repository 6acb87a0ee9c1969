/*
 * Paints blackboards and their chalk for the tool's pictures. A board is built from a radial
 * green, a dark band fading down from the top, optionally one fading in from the left, and random
 * dust. DrawFramedBoard stacks these over oak in a fixed order, while other painters can call the
 * pieces singly, as the calculator does.
 */
#include <QLinearGradient>
#include <QRadialGradient>

#include "art_paint.h"

namespace art {

QRadialGradient BoardGreen(QPointF light, double radius) {
  QRadialGradient green(light, radius);
  green.setColorAt(0, QColor(50, 96, 70));
  green.setColorAt(1, QColor(30, 66, 50));
  return green;
}

void ShadeFromTop(QPainter& p, const QRectF& band) {
  QLinearGradient shade(band.topLeft(), band.topLeft() + QPointF(0, band.height()));
  shade.setColorAt(0, QColor(0, 0, 0, 90));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(band, shade);
}

// The shadows lie over the green: `top` and `left` are the distances over which they fade out, and
// a `left` of 0 or less gives no side shadow.
void FillBoard(QPainter& p, const QRectF& board, QPointF light, double radius, double top,
               double left) {
  p.fillRect(board, BoardGreen(light, radius));
  ShadeFromTop(p, QRectF(board.left(), board.top(), board.width(), top));
  if (left <= 0) return;
  QLinearGradient side(board.topLeft(), board.topLeft() + QPointF(left, 0));
  side.setColorAt(0, QColor(0, 0, 0, 70));
  side.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(board.left(), board.top(), left, board.height()), side);
}

// Takes the caller's generator by reference, so its sequence moves on. The clip cuts specks whose
// centre falls near the edge of `area`.
void DrawChalkDust(QPainter& p, Rng& rng, const QRectF& area, int specks, double maxAlpha,
                   double maxRadius) {
  p.save();
  p.setClipRect(area);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < specks; ++i) {
    p.setBrush(QColor(255, 255, 255, static_cast<int>(rng.Range(8, maxAlpha))));
    p.drawEllipse(
        QPointF(rng.Range(area.left(), area.right()), rng.Range(area.top(), area.bottom())),
        rng.Range(0.3, maxRadius), rng.Range(0.3, maxRadius));
  }
  p.restore();
}

void DrawFramedBoard(QPainter& p, const FramedBoard& b) {
  FillWood(p, RoundRect(b.wood, 0), kOak, b.woodSeed);
  // This cleared brush must last until the board's outline is drawn, since a filled rectangle
  // there would cover the green; FillBoard leaves it alone by using fillRect.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(240, 200, 150, 170), 1));
  p.drawRect(b.edge.adjusted(0.5, 0.5, -0.5, -0.5));
  FillBoard(p, b.board, b.light, b.lightRadius, 5, b.leftShade);
  p.setPen(QPen(QColor(90, 56, 30), 1));
  p.drawRect(b.board.adjusted(-0.5, -0.5, 0.5, 0.5));
  Rng rng(b.dustSeed);
  DrawChalkDust(p, rng, b.board, b.specks, 24, 0.8);
}

void DrawChalkTray(QPainter& p, const QRectF& tray, uint32_t seed) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(tray.translated(0, 1.5), 2, 2);
  FillWood(p, RoundRect(tray, 2), QColor(150, 98, 58), seed);
}

void DrawChalkSticks(QPainter& p, std::initializer_list<ChalkStick> sticks, double radius) {
  for (const ChalkStick& c : sticks) {
    p.setPen(QPen(c.colour.darker(125), 0.6));
    p.setBrush(c.colour);
    p.drawRoundedRect(c.stick, radius, radius);
  }
}

}  // namespace art
