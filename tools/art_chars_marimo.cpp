// まりもっち: a round green moss ball with a fuzzy edge that sprouts as it grows, and
// wears a little flower when grown up.

#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "art_chars.h"
#include "art_paint.h"

namespace art::chars {

namespace {

const QColor kMoss(84, 168, 70);

struct Stage {
  double r;       // ball radius
  double sprout;  // sprout height in pixels, 0 for none
  int leaves;
};
const Stage kStages[4] = {{40, 0, 0}, {38, 3.6, 2}, {38, 4.6, 2}, {37, 5.6, 3}};

// Short strands all round the ball, so its edge reads as soft moss, not a hard circle.
void DrawFuzz(QPainter& p, const Cell& c, QPointF centre, double r) {
  Rng rng(311);
  const int strands = 54;
  for (int i = 0; i < strands; ++i) {
    const double a = 2 * std::numbers::pi * (i + rng.Range(-0.3, 0.3)) / strands;
    const double in = r - c.Px(1.2), out = r + c.Px(rng.Range(0.5, 1.1));
    const QPointF d(std::cos(a), std::sin(a));
    const QColor col = rng.Next() < 0.5 ? kMoss.lighter(125) : kMoss.darker(115);
    p.setPen(QPen(col, c.Px(0.8), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + d * in, centre + d * out);
  }
}

void DrawSprout(QPainter& p, const Cell& c, const Stage& s, double top) {
  const double h = c.Px(s.sprout);
  const QColor leaf(150, 220, 90);
  p.save();
  p.setPen(QPen(QColor(70, 140, 50), c.Px(0.9), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, top + 2), QPointF(0, top - h * 0.6));
  p.setPen(QPen(leaf.darker(160), c.Px(0.6)));
  p.setBrush(leaf);
  const double angles[3] = {-60, 60, 0};
  for (int i = 0; i < s.leaves; ++i) {
    DrawNub(p, QPointF(0, top - h * 0.55), 180 + angles[i], h * 0.24, h * 0.45, h * 0.38);
  }
  p.restore();
}

void DrawFlower(QPainter& p, const Cell& c, QPointF at) {
  p.save();
  p.setPen(QPen(QColor(220, 150, 180), c.Px(0.5)));
  p.setBrush(QColor(255, 236, 244));
  for (int i = 0; i < 5; ++i) DrawNub(p, at, i * 72, c.Px(1.1), c.Px(1.3), c.Px(1.3));
  p.setBrush(QColor(255, 210, 80));
  p.drawEllipse(at, c.Px(0.9), c.Px(0.9));
  p.restore();
}

}  // namespace

void PaintMarimotchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  const double sprout_room = c.Px(s.sprout) * (c.stage == 3 ? 0.5 : 0.8);
  const QPointF centre(0, -100 + sprout_room + s.r * 1.05 + 3);
  const double r = std::min(s.r, -centre.y() - 3);
  if (s.sprout > 0) DrawSprout(p, c, s, centre.y() - r);

  p.setPen(QPen(kMoss.darker(150), c.Px(0.7)));  // stubby arms and feet
  p.setBrush(kMoss.darker(108));
  const double arm = c.Px(1.6);
  DrawNub(p, centre + QPointF(-r * 0.9, r * 0.1), c.m.arms + 10, arm, arm * 1.3, r * 0.12);
  DrawNub(p, centre + QPointF(r * 0.9, r * 0.1), -c.m.arms - 10, arm, arm * 1.3, r * 0.12);
  p.drawEllipse(QPointF(-r * 0.4, -c.Px(1.2)), c.Px(2.2), c.Px(1.3));
  p.drawEllipse(QPointF(r * 0.4, -c.Px(1.2)), c.Px(2.2), c.Px(1.3));

  QRadialGradient g(centre + QPointF(-r * 0.35, -r * 0.4), r * 1.5);
  g.setColorAt(0, QColor(170, 224, 120));
  g.setColorAt(0.5, kMoss);
  g.setColorAt(1, kMoss.darker(150));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, r, r);
  DrawFuzz(p, c, centre, r);
  Rng rng(57);  // darker tufts in the moss
  p.setBrush(QColor(50, 120, 45, 90));
  for (int i = 0; i < 7; ++i) {
    const double a = rng.Range(0, 6.28), d = r * rng.Range(0.45, 0.8);
    p.drawEllipse(centre + QPointF(d * std::cos(a), d * std::sin(a) * 0.9 + r * 0.12),
                  c.Px(0.8), c.Px(0.6));
  }
  DrawShine(p, centre + QPointF(-r * 0.45, -r * 0.5), c.Px(1.6), c.Px(1.0), -40, 110);

  const double eye_y = centre.y() - r * 0.05, ex = r * 0.4, look = c.m.look * c.Px(1.2);
  DrawEyes(p, c, {{-ex + look, eye_y}, {ex + look, eye_y}, c.Px(2.0), c.Px(2.5)});
  const double cy = eye_y + c.Px(2.7);
  DrawCheeks(p, {-r * 0.72, cy}, {r * 0.72, cy}, c.Px(1.6), c.Px(1.0));
  DrawMouth(p, c, QPointF(0, eye_y + c.Px(2.5)), c.Px(c.m.happy ? 3.0 : 2.0), c.m.happy);
  if (c.stage == 3) DrawFlower(p, c, centre + QPointF(r * 0.55, -r * 0.72));
}

}  // namespace art::chars
