// Small objects that decorate several pictures: a pencil and an apple.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "art_paint.h"

namespace art {

namespace {

// Paints a pencil between two points, in any direction. DrawPencil moves and turns the painter so
// that the pencil lies along the x axis with its tail at 0, then places the parts by fractions of
// its length and half its thickness. FillBand shades the coloured bands across the pencil, so the
// shading turns with it.
void FillBand(QPainter& p, const QRectF& band, const QColor& light, const QColor& dark) {
  QLinearGradient g(band.topLeft(), band.bottomLeft());
  g.setColorAt(0, light);
  g.setColorAt(0.45, light.lighter(108));
  g.setColorAt(1, dark);
  p.fillRect(band, g);
}

}  // namespace

void DrawPencil(QPainter& p, QPointF tail, QPointF tip, double t) {
  const QPointF d = tip - tail;
  const double len = std::hypot(d.x(), d.y());
  p.save();
  p.translate(tail);
  // With y growing downwards, a pencil from (222, 276) to (282, 266) is about 60.8 long and turned
  // by about -9.5 degrees, so its tip points up.
  p.rotate(std::atan2(d.y(), d.x()) * 180 / std::numbers::pi);
  const double h = t / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 50));  // soft shadow under the pencil
  p.drawRoundedRect(QRectF(1.5, -h + 1.8, len * 0.8, t), h * 0.6, h * 0.6);

  // Runs on past 0.8 of the length so that the rounded end lies beyond the start of the wood.
  QPainterPath body = RoundRect(QRectF(0, -h, len * 0.8 + h, t), h * 0.6);
  p.save();
  p.setClipPath(body);
  FillBand(p, QRectF(0, -h, len * 0.12, t), QColor(250, 160, 170), QColor(210, 110, 125));
  FillBand(p, QRectF(len * 0.12, -h, len * 0.08, t), QColor(225, 228, 232), QColor(140, 145, 155));
  FillBand(p, QRectF(len * 0.2, -h, len * 0.6 + h, t), QColor(255, 214, 80), QColor(226, 150, 40));
  p.setPen(QPen(QColor(150, 150, 160, 160), 0.7));  // ferrule rings
  // Three rings, at 0.14, 0.165 and 0.19 of the length; the next step, 0.215, is past the ferrule.
  for (double x = len * 0.14; x < len * 0.2; x += len * 0.025)
    p.drawLine(QPointF(x, -h), QPointF(x, h));
  p.setPen(QPen(QColor(200, 130, 40, 120), 0.6));  // facet edge
  p.drawLine(QPointF(len * 0.2, h * 0.25), QPointF(len * 0.8, h * 0.25));
  // Drops the clip, which would cut off the point, and brings back the empty pen, so wood and lead
  // get no outline.
  p.restore();

  QPainterPath wood;  // sharpened end, then its lead
  wood.moveTo(len * 0.8, -h);
  wood.cubicTo(len * 0.83, -h * 1.02, len * 0.86, -h * 0.2, len, 0);
  wood.cubicTo(len * 0.86, h * 0.2, len * 0.83, h * 1.02, len * 0.8, h);
  wood.closeSubpath();
  p.setBrush(QColor(240, 205, 160));
  p.drawPath(wood);
  QPainterPath lead;
  lead.moveTo(len * 0.93, -h * 0.3);
  lead.lineTo(len, 0);
  lead.lineTo(len * 0.93, h * 0.3);
  lead.closeSubpath();
  p.setBrush(QColor(70, 70, 78));
  p.drawPath(lead);
  p.restore();
}

}  // namespace art
