// もくもくっち: a fluffy white cloud that puffs up as it grows; the grown-up has the sun
// peeking out from behind it.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>
#include <vector>

#include "art_chars.h"

namespace art::chars {

namespace {

const QColor kEdge(132, 156, 206);

struct Puff {
  double x, y, r;
};

// The puffs on top of the cloud's flat base, per stage, in a box 100 units wide.
std::vector<Puff> Puffs(int stage) {
  switch (stage) {
    case 0: return {{-22, -38, 20}, {4, -52, 27}, {26, -36, 18}};
    case 1: return {{-28, -36, 18}, {-8, -56, 22}, {16, -60, 22}, {32, -38, 16}};
    case 2: return {{-32, -34, 16}, {-16, -56, 19}, {6, -66, 22}, {26, -54, 18}, {38, -32, 12}};
    default:
      return {{-36, -34, 14}, {-24, -56, 17}, {-4, -68, 20},
              {16, -60, 18},  {32, -44, 15},  {40, -28, 10}};
  }
}

QPainterPath Cloud(const Cell& c, int stage) {
  const double half = 34 + 3 * stage, bottom = -c.Px(2.6);
  // Overlapping shapes, filled as one under the winding rule.
  QPainterPath cloud;
  cloud.setFillRule(Qt::WindingFill);
  cloud.addRoundedRect(QRectF(-half, -34, 2 * half, 34 + bottom), 14, 14);
  cloud.addEllipse(QPointF(0, -40), half * 0.8, 24);  // no gap between the puffs and the base
  for (const Puff& puff : Puffs(stage)) cloud.addEllipse(QPointF(puff.x, puff.y), puff.r, puff.r);
  return cloud;
}

// The grown-up's sun, peeking out from behind its top.
void DrawSun(QPainter& p, const Cell& c) {
  const QPointF at(30, -78);
  p.save();
  p.setPen(QPen(QColor(255, 190, 60), c.Px(0.9), Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4 + 0.2;
    const QPointF d(std::cos(a), std::sin(a));
    p.drawLine(at + d * 13.0, at + d * 17.5);
  }
  QRadialGradient g(at + QPointF(-3, -3), 12);
  g.setColorAt(0, QColor(255, 250, 190));
  g.setColorAt(1, QColor(255, 196, 60));
  p.setPen(QPen(QColor(230, 140, 30), c.Px(0.6)));
  p.setBrush(g);
  p.drawEllipse(at, 10.5, 10.5);
  p.restore();
}

void DrawArms(QPainter& p, const Cell& c, int stage) {
  const double half = 34 + 3 * stage, r = c.Px(1.9);
  p.save();
  p.setPen(QPen(kEdge, c.Px(0.7)));
  p.setBrush(QColor(238, 244, 255));
  DrawNub(p, QPointF(-half + 2, -20), c.m.arms + 20, r, r * 1.15, r * 0.9);
  DrawNub(p, QPointF(half - 2, -20), -c.m.arms - 20, r, r * 1.15, r * 0.9);
  p.restore();
}

}  // namespace

void PaintMokumokutchi(QPainter& p, const Cell& c) {
  if (c.stage == 3) DrawSun(p, c);
  DrawArms(p, c, c.stage);
  const QPainterPath cloud = Cloud(c, c.stage);
  const QRectF box = cloud.boundingRect();
  QLinearGradient g(box.topLeft(), box.bottomLeft());
  g.setColorAt(0, QColor(255, 255, 255));
  g.setColorAt(0.6, QColor(236, 242, 255));
  g.setColorAt(1, QColor(186, 202, 236));
  // The edge: every shape outlined twice as thick, then the fill hides the inner half of it
  // and all the lines where the puffs overlap.
  p.setPen(QPen(kEdge, c.Px(1.6)));
  p.setBrush(kEdge);
  p.drawPath(cloud);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(cloud);
  p.save();
  p.setClipPath(cloud);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 190, 230, 60));  // soft shade under each puff
  for (const Puff& puff : Puffs(c.stage)) {
    p.drawEllipse(QPointF(puff.x + puff.r * 0.2, puff.y + puff.r * 0.95), puff.r * 0.8,
                  puff.r * 0.25);
  }
  p.restore();

  DrawFace(p, c,
           {.y = -24.0 - c.stage * 2,
            .eyes = 14,
            .cheeks = 14 + c.Px(2.8),
            .iris = QColor(40, 50, 90),
            .blush = QColor(255, 150, 180, 150)});
}

}  // namespace art::chars
