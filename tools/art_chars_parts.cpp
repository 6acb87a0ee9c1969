// Faces and shading every character is made of. Sizes that must stay readable in a
// 50 x 50 cell are given in screen pixels through Cell::Px.

#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art_chars.h"

namespace art::chars {

namespace {

// Round caps and joins run half the pen's width past the ends of a path, so short curves such as a
// closed eye end softly.
QPen Line(const QColor& colour, double width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Sets pen and brush without saving them; DrawEyes wraps the calls in save and restore.
void DrawOpenEye(QPainter& p, const Cell& c, QPointF at, const Eyes& e) {
  // The light centre sits 0.55 ry below the eye's middle, so the iris glows at the bottom. The top
  // rim is 1.55 ry away, past the 1.2 ry radius, and takes the darkest colour.
  QRadialGradient g(at + QPointF(0, e.ry * 0.55), e.ry * 1.2);
  g.setColorAt(0, e.iris.lighter(190));
  g.setColorAt(0.6, e.iris);
  g.setColorAt(1, e.iris.darker(140));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(at, e.rx, e.ry);
  p.setBrush(Qt::white);
  // The floor keeps the highlight visible in small eyes. With DrawFace's 2.0 pixel rx the share
  // wins, 0.88 against 0.75.
  const double big = std::max(e.rx * 0.44, c.Px(0.75));
  p.drawEllipse(at + QPointF(-e.rx * 0.3, -e.ry * 0.36), big, big * 1.1);
  p.setBrush(QColor(255, 255, 255, 210));
  const double small = std::max(e.rx * 0.2, c.Px(0.4));
  p.drawEllipse(at + QPointF(e.rx * 0.36, e.ry * 0.42), small, small);
}

}  // namespace

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

void DrawEyes(QPainter& p, const Cell& c, const Eyes& e) {
  p.save();
  for (QPointF at : {e.left, e.right}) {
    // Happy wins over blink: a pose with both set gets the smiling arcs.
    if (!c.m.happy && !c.m.blink) {
      DrawOpenEye(p, c, at, e);
      continue;
    }
    QPainterPath arc;
    if (c.m.happy) {  // shut in a smile: ^ ^
      arc.moveTo(at + QPointF(-e.rx, e.ry * 0.3));
      // A quadratic curve goes only halfway to its control point: the ends lie at 0.3 ry and the
      // control at -0.95 ry, so the arc peaks at -0.325 ry.
      arc.quadTo(at + QPointF(0, -e.ry * 0.95), at + QPointF(e.rx, e.ry * 0.3));
    } else {  // a blink: a soft curve where the eye was
      arc.moveTo(at + QPointF(-e.rx * 1.05, e.ry * 0.1));
      arc.quadTo(at + QPointF(0, e.ry * 0.75), at + QPointF(e.rx * 1.05, e.ry * 0.1));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(Line(e.iris, c.Px(1.0)));
    p.drawPath(arc);
  }
  p.restore();
}

// Eyes, cheeks and mouth share one sideways shift of 1.2 pixels per unit of look, so the face
// turns as a whole. The mouth's place is returned even when f.mouth is false, which lets a painter
// such as PaintUfuufutchi draw its own there.
QPointF DrawFace(QPainter& p, const Cell& c, const Face& f) {
  const double look = c.m.look * c.Px(1.2);
  DrawEyes(p, c, {{-f.eyes + look, f.y}, {f.eyes + look, f.y}, c.Px(2.0), c.Px(2.5), f.iris});
  const double cy = f.y + c.Px(2.7), k = f.blush_size;
  DrawCheeks(p, {-f.cheeks + look, cy}, {f.cheeks + look, cy}, c.Px(1.55 * k), c.Px(0.98 * k),
             f.blush);
  const QPointF mouth(look, f.y + c.Px(2.6));
  if (f.mouth) DrawMouth(p, c, mouth, c.Px(c.m.happy ? 3.0 : 2.0), c.m.happy);
  return mouth;
}

void DrawCheeks(QPainter& p, QPointF left, QPointF right, double rx, double ry,
                const QColor& colour) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(left, rx, ry);
  p.drawEllipse(right, rx, ry);
  p.restore();
}

// `at` is the middle of the line between the mouth's corners, and w the full width from corner to
// corner.
void DrawMouth(QPainter& p, const Cell& c, QPointF at, double w, bool open) {
  p.save();
  if (!open) {
    QPainterPath smile;
    smile.moveTo(at + QPointF(-w / 2, 0));
    smile.quadTo(at + QPointF(0, w * 0.5), at + QPointF(w / 2, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(Line(QColor(90, 40, 50), c.Px(0.8)));
    p.drawPath(smile);
    p.restore();
    return;
  }
  QPainterPath mouth;
  mouth.moveTo(at + QPointF(-w / 2, 0));
  mouth.lineTo(at + QPointF(w / 2, 0));
  mouth.cubicTo(at + QPointF(w / 2, w * 0.6), at + QPointF(-w / 2, w * 0.6),
                at + QPointF(-w / 2, 0));
  p.setPen(Line(QColor(110, 30, 45), c.Px(0.5)));
  p.setBrush(QColor(170, 45, 60));
  p.drawPath(mouth);
  // The tongue spans 0.28 w to 0.68 w below the upper lip, but the mouth is only 0.45 w deep, so
  // the clip cuts off the rest. The final restore also removes the clip.
  p.setClipPath(mouth);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 130, 150));
  p.drawEllipse(at + QPointF(0, w * 0.48), w * 0.3, w * 0.2);
  p.restore();
}

// edge_darker is a percentage for QColor::darker, so 175 divides the outline's brightness by 1.75.
void FillShaded(QPainter& p, const Cell& c, const QPainterPath& shape, const QColor& base,
                double edge_darker) {
  const QRectF r = shape.boundingRect();
  // Light comes from the upper left. For a shape 100 wide and 80 high the bright spot lies 36
  // across and 24 down, and the shade is full 85 units from it.
  QRadialGradient g(r.left() + r.width() * 0.36, r.top() + r.height() * 0.3,
                    std::max(r.width(), r.height()) * 0.85);
  g.setColorAt(0, base.lighter(135));
  g.setColorAt(0.5, base);
  g.setColorAt(1, base.darker(135));
  p.save();
  p.setPen(Line(base.darker(edge_darker), c.Px(0.8)));
  p.setBrush(g);
  p.drawPath(shape);
  p.restore();
}

void DrawShine(QPainter& p, QPointF at, double rx, double ry, double degrees, int alpha) {
  p.save();
  // Moving the origin to the spot first makes the ellipse turn about its own centre and not about
  // the figure's.
  p.translate(at);
  p.rotate(degrees);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, alpha));
  p.drawEllipse(QPointF(0, 0), rx, ry);
  p.restore();
}

void DrawFlower(QPainter& p, const Cell& c, QPointF at, double size, const QColor& petals,
                const QColor& heart) {
  p.save();
  p.setPen(QPen(petals.darker(150), c.Px(0.45)));
  p.setBrush(petals);
  const double r = c.Px(1.25 * size), d = c.Px(1.35 * size);
  for (int i = 0; i < 5; ++i) {
    // The -90 puts the first petal straight up, as y grows downwards. At size 1 the petals reach
    // 2.6 pixels from the centre, and the heart, drawn last, covers where they meet.
    const double a = (i * 72 - 90) * std::numbers::pi / 180;
    p.drawEllipse(at + QPointF(d * std::cos(a), d * std::sin(a)), r, r);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(heart);
  p.drawEllipse(at, c.Px(0.9 * size), c.Px(0.9 * size));
  p.restore();
}

// Uses the caller's pen and brush. At 0 degrees the nub hangs straight down from the pivot,
// positive angles swing it to the viewer's left, and 180 points it up, so a mirrored pair of limbs
// needs opposite signs.
void DrawNub(QPainter& p, QPointF pivot, double degrees, double rx, double ry, double reach) {
  p.save();
  p.translate(pivot);
  p.rotate(degrees);
  p.drawEllipse(QPointF(0, reach), rx, ry);
  p.restore();
}

}  // namespace art::chars
