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
const Stage kStages[4] = {{40, 0, 0}, {38, 4.0, 2}, {37, 5.0, 2}, {36, 5.6, 2}};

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
  const double angles[3] = {-58, 58, 0};
  for (int i = 0; i < s.leaves; ++i) {
    DrawNub(p, QPointF(0, top - h * 0.5), 180 + angles[i], h * 0.2, h * 0.42, h * 0.4);
  }
  p.restore();
}

}  // namespace

void PaintMarimotchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  const double r = s.r;
  const QPointF centre(0, -c.Px(2.2) - r);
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
  Rng rng(57);  // soft tufts in the moss, darker and lighter
  for (int i = 0; i < 9; ++i) {
    const double a = rng.Range(0, 6.28), d = r * rng.Range(0.5, 0.8);
    p.setBrush(i % 3 ? QColor(50, 120, 45, 80) : QColor(190, 240, 150, 70));
    const double t = c.Px(rng.Range(0.8, 1.2));
    p.drawEllipse(centre + QPointF(d * std::cos(a), d * std::sin(a) * 0.9 + r * 0.1), t, t);
  }
  DrawShine(p, centre + QPointF(-r * 0.45, -r * 0.5), c.Px(1.6), c.Px(1.0), -40, 110);

  DrawFace(p, c, {.y = centre.y() - r * 0.05, .eyes = r * 0.4, .cheeks = r * 0.72});
  if (c.stage == 3) {
    DrawFlower(p, c, centre + QPointF(r * 0.6, -r * 0.68), 1.0, QColor(255, 240, 246),
               QColor(255, 200, 70));
  }
}

}  // namespace art::chars
