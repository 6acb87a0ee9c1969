// あわあわっち: a creature of soap bubbles, one big bubble for its body, small ones for its
// hands and feet, and more drifting round it as it grows.

#include <QConicalGradient>
#include <QRadialGradient>

#include "art_chars.h"

namespace art::chars {

namespace {

const QColor kAqua(96, 214, 232);

struct Stage {
  double r;      // body bubble
  bool feet;     // standing on two small bubbles
  int drifting;  // loose bubbles around it
  bool crown;    // a ring of tiny bubbles on top
};
const Stage kStages[4] = {
    {40, false, 1, false}, {37, true, 2, false}, {36, true, 3, false}, {35, true, 4, true}};

// A bubble: pale and nearly opaque so the face reads, with a rainbow sheen and a shine.
void DrawBubble(QPainter& p, const Cell& c, QPointF at, double r, bool sheen) {
  QRadialGradient g(at + QPointF(-r * 0.3, -r * 0.35), r * 1.4);
  g.setColorAt(0, QColor(236, 255, 255));
  g.setColorAt(0.55, kAqua.lighter(125));
  g.setColorAt(1, kAqua.darker(110));
  p.setPen(QPen(QColor(40, 150, 180), c.Px(0.7)));
  p.setBrush(g);
  p.drawEllipse(at, r, r);
  if (sheen) {
    QConicalGradient rainbow(at, 200);
    const QColor hues[] = {{255, 150, 200, 110},
                           {255, 230, 130, 90},
                           {150, 255, 200, 90},
                           {150, 180, 255, 110},
                           {255, 150, 200, 110}};
    for (int i = 0; i < 5; ++i) rainbow.setColorAt(i / 4.0, hues[i]);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rainbow), c.Px(1.0)));
    p.drawEllipse(at, r - c.Px(0.9), r - c.Px(0.9));
  }
  DrawShine(p, at + QPointF(-r * 0.42, -r * 0.45), r * 0.22, r * 0.13, -40, 220);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 180));
  p.drawEllipse(at + QPointF(r * 0.5, r * 0.38), r * 0.07, r * 0.07);
}

void DrawDrifting(QPainter& p, const Cell& c, const Stage& s, QPointF body) {
  const struct {
    double x, y, r;
  } spots[4] = {{40, -88, 2.4}, {-42, -72, 2.0}, {44, -40, 1.7}, {-40, -94, 1.6}};
  const double bob = (c.row % 2 ? -1 : 1) * c.Px(0.8);
  for (int i = 0; i < s.drifting; ++i) {
    const QPointF at(spots[i].x, spots[i].y + bob * (i % 2 ? 1 : -1));
    DrawBubble(p, c, at, c.Px(spots[i].r), false);
  }
}

}  // namespace

void PaintAwaawatchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  const QPointF body(0, -s.r - c.Px(s.feet ? 2.8 : 0.5));
  DrawDrifting(p, c, s, body);
  if (s.feet) {
    for (double x : {-0.45, 0.45}) {
      DrawBubble(p, c, QPointF(s.r * x, -c.Px(2.2)), c.Px(2.2), false);
    }
  }
  const double hand = c.Px(c.stage == 0 ? 1.9 : 2.3);
  for (double side : {-1.0, 1.0}) {  // hands: small bubbles that rise with the arms
    const double lift = c.m.arms / 150.0;
    const QPointF at = body + QPointF(side * (s.r + hand * 0.6), s.r * (0.35 - lift * 0.95));
    DrawBubble(p, c, at, hand, false);
  }
  DrawBubble(p, c, body, s.r, true);
  if (s.crown) {
    for (double x : {-0.42, 0.0, 0.42}) {
      const double r = c.Px(x == 0 ? 2.1 : 1.6);
      DrawBubble(p, c, body + QPointF(s.r * x, -s.r * (x == 0 ? 1.0 : 0.9) - r * 0.5), r, false);
    }
  }
  DrawFace(p, c,
           {.y = body.y() + s.r * 0.02,
            .eyes = s.r * 0.4,
            .cheeks = s.r * 0.7,
            .iris = QColor(30, 60, 90),
            .blush = QColor(255, 140, 180, 140)});
}

}  // namespace art::chars
