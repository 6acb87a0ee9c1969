/*
 * Shared drawing tools for the picture generators, from random numbers and fonts up to finished
 * stars, clouds, wood and apples. Functions that return a path only compute geometry, and the
 * drawing functions paint such shapes on the caller's painter. They save and restore its state, so
 * pen, brush, clip and transform come back as they were; Smooth is different, since its render
 * hints stay on. Random detail comes from an Rng seeded by the caller, so the same seed and the
 * same order of draws give the same picture.
 */
#include "art_paint.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace art {

double Rng::Next() {
  // The state wraps modulo 2^32 by unsigned arithmetic. The low 8 bits, the least random ones in
  // such a generator, are dropped; the remaining 24 bits divided by 2^24 stay below 1.
  state_ = state_ * 1664525u + 1013904223u;
  return (state_ >> 8) / 16777216.0;
}

QImage NewImage(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void Smooth(QPainter& p) {
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
}

QFont Font(const char* family, int pixels, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF r = path.boundingRect();
  // The 1.0 in the list means text is shrunk to fit but never enlarged, and one factor for both
  // axes keeps its proportions.
  const double s = std::min({1.0, box.width() / r.width(), box.height() / r.height()});
  QTransform t;
  // The last call takes effect first on the points: the text's centre moves to the origin, is
  // scaled there, then goes to the centre of the box. Another order would shift the text as it
  // shrinks.
  t.translate(box.center().x(), box.center().y());
  t.scale(s, s);
  t.translate(-r.center().x(), -r.center().y());
  return t.map(path);
}

void DrawOutlinedText(QPainter& p, const QPainterPath& text, const QBrush& fill,
                      const QColor& outline, double outline_width, const QColor& shadow,
                      QPointF shadow_offset) {
  QPainterPathStroker stroker;
  // The stroke is centred on the glyph's edge, so only half of the width shows outside: 4 gives a
  // 2 pixel rim. The inner half is covered by the fill drawn last.
  stroker.setWidth(outline_width);
  stroker.setJoinStyle(Qt::RoundJoin);
  stroker.setCapStyle(Qt::RoundCap);
  // One solid shape for the halo, so a translucent shadow has no darker overlaps.
  const QPainterPath halo = stroker.createStroke(text).united(text).simplified();
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawPath(halo.translated(shadow_offset));
  p.setBrush(outline);
  p.drawPath(halo);
  p.setBrush(fill);
  p.drawPath(text);
  p.restore();
}

QPainterPath Star(QPointF centre, double radius, double inner_ratio, int points) {
  QPainterPath path;
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up and steps by half a point, alternating outer and inner corners: 5 points
    // give 10 corners 36 degrees apart.
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
    const double r = (i % 2) ? radius * inner_ratio : radius;
    const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    if (i == 0) {
      path.moveTo(pt);
    } else {
      path.lineTo(pt);
    }
  }
  path.closeSubpath();
  return path;
}

void DrawStar(QPainter& p, QPointF centre, double radius, const QColor& fill, const QColor& edge) {
  p.save();
  QRadialGradient g(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
  g.setColorAt(0, fill.lighter(125));
  g.setColorAt(1, fill);
  p.setBrush(g);
  // The lower limit keeps the edge of small stars visible: a radius of 5.5 would give 0.77 and
  // gets 0.8, while 9 gives 1.26.
  p.setPen(QPen(edge, std::max(0.8, radius * 0.14), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(Star(centre, radius, 0.5));
  p.restore();
}

void DrawSparkle(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(Star(centre, radius, 0.28, 4));
  p.restore();
}

void DrawCloud(QPainter& p, QPointF c, double w, const QColor& colour) {
  QPainterPath cloud;
  // With the default odd-even rule, the places where two puffs overlap would become holes.
  cloud.setFillRule(Qt::WindingFill);
  const double h = w * 0.32;
  cloud.addRoundedRect(QRectF(c.x() - w / 2, c.y() - h * 0.2, w, h * 0.7), h * 0.35, h * 0.35);
  cloud.addEllipse(QPointF(c.x() - w * 0.2, c.y()), w * 0.2, h * 0.55);
  cloud.addEllipse(QPointF(c.x() + w * 0.05, c.y() - h * 0.3), w * 0.24, h * 0.75);
  cloud.addEllipse(QPointF(c.x() + w * 0.28, c.y() + h * 0.05), w * 0.18, h * 0.5);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(cloud.simplified());
  p.restore();
}

QPainterPath RoundRect(const QRectF& rect, double radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

void FillWood(QPainter& p, const QPainterPath& shape, const QColor& base, uint32_t seed) {
  const QRectF r = shape.boundingRect();
  p.save();
  // Intersecting keeps any clip the caller has set, so the wood cannot spill outside it.
  p.setClipPath(shape, Qt::IntersectClip);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, base.lighter(112));
  g.setColorAt(0.5, base);
  g.setColorAt(1, base.darker(112));
  p.fillPath(shape, g);
  Rng rng(seed);
  p.setBrush(Qt::NoBrush);
  // Grain lines start and end a little outside the shape so that the clip cuts them cleanly. Every
  // random draw in this loop shifts the ones after it, so adding, removing or reordering one
  // changes the grain for all seeds.
  for (double y = r.top() - 2; y < r.bottom() + 2; y += rng.Range(1.6, 3.4)) {
    QColor c = rng.Next() < 0.75 ? base.darker(rng.Range(108, 125)) : base.lighter(110);
    c.setAlpha(static_cast<int>(rng.Range(35, 90)));
    p.setPen(QPen(c, rng.Range(0.5, 1.3)));
    // With these frequencies one wave is about 157 to 628 pixels long, which reads as gentle
    // grain.
    const double amp = rng.Range(0.3, 1.4), freq = rng.Range(0.01, 0.04);
    const double phase = rng.Range(0, 6.3);
    QPainterPath line;
    for (double x = r.left() - 4; x <= r.right() + 4; x += 4) {
      const QPointF pt(x, y + amp * std::sin(x * freq + phase));
      if (x == r.left() - 4) {
        line.moveTo(pt);
      } else {
        line.lineTo(pt);
      }
    }
    p.drawPath(line);
  }
  p.restore();
}

void DrawApple(QPainter& p, QPointF c, double r, const Fruit& fruit) {
  QPainterPath apple;
  // Starts at the dip on top and runs clockwise; the left half mirrors the right. All coordinates
  // are multiples of r about the apple's centre.
  apple.moveTo(0, -0.72 * r);
  apple.cubicTo(0.35 * r, -1.05 * r, 1.05 * r, -0.9 * r, 1.0 * r, -0.1 * r);
  apple.cubicTo(0.98 * r, 0.6 * r, 0.55 * r, 1.0 * r, 0.25 * r, 0.95 * r);
  apple.cubicTo(0.12 * r, 0.92 * r, -0.12 * r, 0.92 * r, -0.25 * r, 0.95 * r);
  apple.cubicTo(-0.55 * r, 1.0 * r, -0.98 * r, 0.6 * r, -1.0 * r, -0.1 * r);
  apple.cubicTo(-1.05 * r, -0.9 * r, -0.35 * r, -1.05 * r, 0, -0.72 * r);
  p.save();
  p.translate(c);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 30));
  p.drawEllipse(QPointF(0, 0.95 * r), 0.8 * r, 0.16 * r);
  p.setPen(QPen(QColor(110, 70, 40), 0.13 * r, Qt::SolidLine, Qt::RoundCap));
  // Drawn before the body, which then hides the stem's lower end.
  p.drawLine(QPointF(0, -0.65 * r), QPointF(0.12 * r, -1.12 * r));  // stem
  QRadialGradient g(QPointF(-0.35 * r, -0.35 * r), 1.5 * r);
  g.setColorAt(0, fruit.light);
  g.setColorAt(0.45, fruit.mid);
  g.setColorAt(1, fruit.dark);
  p.setBrush(g);
  p.setPen(QPen(fruit.dark, std::max(0.8, 0.06 * r)));
  p.drawPath(apple);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.translate(-0.45 * r, -0.35 * r);
  p.rotate(-35);
  p.drawEllipse(QPointF(0, 0), 0.14 * r, 0.26 * r);  // shine
  p.restore();
  // The shine has moved and turned the axes, so the leaf starts afresh from the caller's
  // transform.
  p.save();
  p.translate(c + QPointF(0.08 * r, -0.95 * r));
  p.rotate(-20);
  QPainterPath leaf;
  leaf.cubicTo(0.2 * r, -0.3 * r, 0.55 * r, -0.3 * r, 0.7 * r, 0);
  leaf.cubicTo(0.55 * r, 0.2 * r, 0.2 * r, 0.2 * r, 0, 0);
  p.setBrush(QColor(110, 180, 80));
  p.setPen(QPen(QColor(60, 120, 50), std::max(0.6, 0.04 * r)));
  p.drawPath(leaf);
  p.restore();
}

}  // namespace art
