// The young sheet: a spotted egg, the egg cracking, the chick peeking out under its lifted
// cap, and the new ぽこりっち sitting in the bottom half of its shell.

#include <QRadialGradient>

#include "art_chars.h"

namespace art::chars {

namespace {

const QColor kShell(252, 244, 224);
const QColor kShellEdge(196, 164, 118);
const QColor kChick(255, 214, 84);
const QColor kChickEdge(176, 112, 38);
constexpr double kHalf = 33, kTop = -94;  // the egg

QPainterPath Egg(double bottom) {
  const double h = bottom - kTop, w = kHalf;
  QPainterPath egg;
  egg.moveTo(0, kTop);
  egg.cubicTo(0.62 * w, kTop, w, kTop + 0.42 * h, w, kTop + 0.64 * h);
  egg.cubicTo(w, kTop + 0.9 * h, 0.56 * w, bottom, 0, bottom);
  egg.cubicTo(-0.56 * w, bottom, -w, kTop + 0.9 * h, -w, kTop + 0.64 * h);
  egg.cubicTo(-w, kTop + 0.42 * h, -0.62 * w, kTop, 0, kTop);
  return egg;
}

// A zig-zag right across the egg at `y`: where the shell breaks in two.
QPolygonF Zigzag(double y, double teeth_h) {
  QPolygonF line;
  const int teeth = 7;
  for (int i = 0; i <= teeth; ++i) {
    line << QPointF(-kHalf - 4 + (2 * kHalf + 8) * i / teeth, y + (i % 2 ? -teeth_h : teeth_h));
  }
  return line;
}

// Everything on one side of the zig-zag: below it when `lower`.
QPainterPath ShellPart(double bottom, double y, double teeth_h, bool lower) {
  QPolygonF cut = Zigzag(y, teeth_h);
  const double far = lower ? 10 : -110;
  cut << QPointF(kHalf + 4, far) << QPointF(-kHalf - 4, far);
  QPainterPath side;
  side.addPolygon(cut);
  side.closeSubpath();
  return Egg(bottom).intersected(side);
}

void FillShell(QPainter& p, const Cell& c, const QPainterPath& shell, bool spots) {
  const QRectF r = Egg(-c.Px(2.6)).boundingRect();
  QRadialGradient g(QPointF(-kHalf * 0.35, r.top() + r.height() * 0.3), r.height() * 0.8);
  g.setColorAt(0, Qt::white);
  g.setColorAt(0.5, kShell);
  g.setColorAt(1, QColor(232, 212, 176));
  p.save();
  p.setPen(QPen(kShellEdge, c.Px(0.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(g);
  p.drawPath(shell);
  if (spots) {
    p.setClipPath(shell);
    p.setPen(Qt::NoPen);
    const struct {
      double x, y, r;
      QColor c;
    } dots[] = {{-14, -70, 6, {255, 176, 198}},   {12, -56, 7, {160, 204, 255}},
                {-18, -34, 6.5, {160, 226, 180}}, {16, -24, 5.5, {255, 218, 120}},
                {2, -84, 4.5, {160, 226, 180}},   {-2, -42, 4.5, {255, 176, 198}},
                {26, -42, 4, {255, 218, 120}},    {-27, -54, 4, {160, 204, 255}}};
    for (const auto& d : dots) {
      p.setBrush(d.c);
      p.drawEllipse(QPointF(d.x, d.y), d.r, d.r * 0.85);
    }
  }
  p.restore();
  DrawShine(p, QPointF(-kHalf * 0.45, -68), c.Px(0.9), c.Px(2.2), 25, 190);
}

void DrawCrack(QPainter& p, const Cell& c) {
  QPainterPath crack;
  crack.moveTo(-kHalf * 0.95, -52);
  const QPointF points[] = {{-20, -58}, {-12, -47}, {-2, -57}, {7, -46}, {14, -54}};
  for (const QPointF& pt : points) crack.lineTo(pt);
  crack.moveTo(-2, -57);  // a small branch
  crack.lineTo(1, -65);
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(120, 84, 50), c.Px(0.9), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(crack);
  p.restore();
}

}  // namespace

// Little curved strokes on the side the egg rocks towards.
void PaintEggMarks(QPainter& p, const Cell& c) {
  if (c.m.tilt == 0 || c.stage == 3) return;
  const double side = c.m.tilt < 0 ? -1 : 1;
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 236, 190, 200), c.Px(0.7), Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 2; ++i) {
    const double x = side * (kHalf + 6 + i * 7);
    p.drawArc(QRectF(x - 5, -64 + i * 6, 10, 22 - i * 6), side > 0 ? -50 * 16 : 130 * 16, 100 * 16);
  }
  p.restore();
}

void PaintEggStage(QPainter& p, const Cell& c) {
  const double bottom = -c.Px(2.6);
  if (c.stage <= 1) {
    FillShell(p, c, Egg(bottom), true);
    if (c.stage == 1) DrawCrack(p, c);
    return;
  }
  const Chick chick{kChick,
                    QColor(255, 246, 180),
                    kChickEdge,
                    c.stage == 2 ? -80.0 : -84.0,
                    c.stage == 2 ? 28.0 : 34.0,
                    false};
  // The chick sits in the shell: nothing of it shows below the shell's bottom.
  p.save();
  p.setClipRect(QRectF(-60, -120, 120, 120 + bottom - 6));
  if (c.stage == 2) {  // peeking out: only the eyes and the top of the head show
    DrawChickBody(p, c, chick);
    DrawChickFace(p, c, chick, -66);
    p.restore();
    FillShell(p, c, ShellPart(bottom, -56, 5, true), true);
    p.save();  // the cap, lifted and tipped back on the chick's head
    p.translate(2, -86);
    p.rotate(-12);
    p.translate(0, 86 - 8);
    FillShell(p, c, ShellPart(bottom, -74, 4, false), true);
    p.restore();
    return;
  }
  p.setPen(QPen(kChickEdge, c.Px(0.7)));  // the hatchling's tiny tuft
  p.setBrush(QColor(255, 206, 70));
  for (double a : {-36.0, 36.0, 0.0}) {
    DrawNub(p, QPointF(0, chick.top + 3), a + 180, c.Px(1.1), c.Px(2.1), c.Px(1.9));
  }
  DrawChickBody(p, c, chick);
  DrawChickFace(p, c, chick, chick.top + 30);
  DrawChickWings(p, c, chick, 0.9);
  p.restore();
  FillShell(p, c, ShellPart(bottom, -34, 5, true), false);
}

}  // namespace art::chars
