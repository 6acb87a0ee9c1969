// The round chick both yellow kinds and the hatchling are built on, after the mascot.

#include <QRadialGradient>

#include "art_chars.h"

namespace art::chars {

namespace {

// Paints a chick in three separate passes, body with feet, wings, and face, from one Chick record
// that sets its colours, top, half width and whether it has legs. y grows downward with the feet
// near 0, so heights on the chick are negative. The body is a filled shape, so a caller has to
// draw the face after it or the fill would cover it.
QPen Edge(const Chick& chick, const Cell& c) {
  return QPen(chick.edge, c.Px(0.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// With legs the body is raised by c.Px(3.4) to leave them room; without them it ends 3 units above
// 0. Legs, body and wings are all placed from this edge, so a change here moves them together.
double Bottom(const Cell& c, const Chick& chick) { return chick.legs ? -c.Px(3.4) : -3; }

// Egg-shaped, widest a little below the middle.
QPainterPath EggBody(double top, double bottom, double half) {
  // Widest at 0.56 of the height, where the curves meet vertically: for top -84 and bottom -3, h
  // is 81 and the widest point lies near y = -38.6. The last two curves mirror the first two, so
  // change them in pairs.
  const double h = bottom - top;
  QPainterPath path;
  path.moveTo(0, top);
  path.cubicTo(0.6 * half, top, half, top + 0.3 * h, half, top + 0.56 * h);
  path.cubicTo(half, top + 0.86 * h, 0.56 * half, bottom, 0, bottom);
  path.cubicTo(-0.56 * half, bottom, -half, top + 0.86 * h, -half, top + 0.56 * h);
  path.cubicTo(-half, top + 0.3 * h, -0.6 * half, top, 0, top);
  return path;
}

void DrawFeet(QPainter& p, const Cell& c, const Chick& chick) {
  const QColor orange(250, 150, 50);
  p.setPen(QPen(orange.darker(150), c.Px(0.7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(orange);
  const double x = chick.half * 0.34;
  if (chick.legs) {  // thin legs on little flat feet
    for (double s : {-1.0, 1.0}) {
      p.setPen(QPen(orange.darker(130), c.Px(1.0), Qt::SolidLine, Qt::RoundCap));
      // The leg starts 2 units inside the body, which is painted later and hides the join.
      p.drawLine(QPointF(s * x, Bottom(c, chick) - 2), QPointF(s * x, -c.Px(1.0)));
      p.setPen(QPen(orange.darker(150), c.Px(0.5)));
      p.drawEllipse(QPointF(s * (x + c.Px(0.5)), -c.Px(0.9)), c.Px(1.7), c.Px(0.8));
    }
    return;
  }
  p.drawEllipse(QPointF(-x, -2.5), chick.half * 0.26, c.Px(1.5));
  p.drawEllipse(QPointF(x, -2.5), chick.half * 0.26, c.Px(1.5));
}

}  // namespace

void DrawChickBody(QPainter& p, const Cell& c, const Chick& chick) {
  p.save();
  // The feet change the pen and brush without restoring them; the save and restore here keep that
  // from the caller.
  DrawFeet(p, c, chick);
  const double bottom = Bottom(c, chick), h = bottom - chick.top;
  // The long-legged chick is a plain ball; the other sits on an egg-shaped body.
  const QPainterPath body = chick.legs ? Ellipse(QPointF(0, chick.top + h / 2), chick.half, h / 2)
                                       : EggBody(chick.top, bottom, chick.half);
  QRadialGradient g(QPointF(-chick.half * 0.3, chick.top + h * 0.3), h * 0.95);
  g.setColorAt(0, chick.light);
  g.setColorAt(0.55, chick.body);
  g.setColorAt(1, chick.body.darker(118));
  p.setPen(Edge(chick, c));
  p.setBrush(g);
  p.drawPath(body);
  // Clipping only now keeps the outer half of the outline. The belly needs the clip because it
  // reaches 0.06 of h below the body (0.26 less 0.2).
  p.setClipPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 248, 215, 150));  // the paler belly
  p.drawEllipse(QPointF(0, bottom - h * 0.2), chick.half * 0.58, h * 0.26);
  p.restore();
}

void DrawChickWings(QPainter& p, const Cell& c, const Chick& chick, double size) {
  const double h = Bottom(c, chick) - chick.top;
  const QPointF pivot(chick.half * 0.86, chick.top + h * 0.55);
  p.save();
  p.setPen(Edge(chick, c));
  p.setBrush(chick.body.lighter(104));
  const double rx = chick.half * 0.17 * size, ry = h * 0.17 * size;
  // The mirrored pivot and opposite angles make both wings swing symmetrically.
  DrawNub(p, QPointF(-pivot.x(), pivot.y()), c.m.arms, rx, ry, ry * 0.75);
  DrawNub(p, pivot, -c.m.arms, rx, ry, ry * 0.75);
  p.restore();
}

void DrawChickFace(QPainter& p, const Cell& c, const Chick& chick, double eye_y) {
  // Eyes, cheeks and beak all shift by this amount, so the face turns as one.
  const double look = c.m.look * c.Px(1.4);
  const double ex = chick.half * 0.37;
  Eyes eyes{{-ex + look, eye_y}, {ex + look, eye_y}, c.Px(2.05), c.Px(2.55)};
  DrawEyes(p, c, eyes);
  const double cy = eye_y + c.Px(2.6);
  DrawCheeks(p, {-chick.half * 0.66 + look, cy}, {chick.half * 0.66 + look, cy}, c.Px(1.7),
             c.Px(1.05));

  p.save();
  p.translate(look, eye_y + c.Px(1.4));
  const double w = c.Px(1.6), hgt = c.Px(1.9);
  p.setPen(QPen(QColor(196, 96, 28), c.Px(0.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const bool open = c.m.happy;
  // Drawn before the upper half, whose tip at 0.6 of hgt then overlaps this part's top edge at
  // 0.45.
  if (open) {  // the lower half of the beak drops
    QPainterPath lower;
    lower.moveTo(-w * 0.8, hgt * 0.45);
    lower.lineTo(0, hgt * 1.5);
    lower.lineTo(w * 0.8, hgt * 0.45);
    lower.closeSubpath();
    p.setBrush(QColor(214, 80, 50));
    p.drawPath(lower);
  }
  QPainterPath upper;
  upper.moveTo(-w, 0);
  upper.quadTo(0, -hgt * 0.35, w, 0);
  upper.lineTo(0, open ? hgt * 0.6 : hgt);
  upper.closeSubpath();
  p.setBrush(QColor(252, 146, 46));
  p.drawPath(upper);
  p.restore();
}

}  // namespace art::chars
