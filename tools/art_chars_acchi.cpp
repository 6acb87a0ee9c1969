// あっちっち: a little flame, red outside and yellow at heart, with more flickering
// tongues and sparks the older it gets.

#include <QLinearGradient>
#include <QRadialGradient>
#include <vector>

#include "art_chars.h"
#include "art_paint.h"

namespace art::chars {

namespace {

const QColor kOuter(242, 84, 42);

struct Stage {
  double r;                   // the round base
  std::vector<QPointF> tips;  // left to right: x in base radii, y in units
  int sparks;
};
// Indexed by growth stage, 0 to 3. `sparks` may not exceed the three spots in
// PaintAtchitchiSparks.
const Stage kStages[4] = {
    {33, {{0.05, -94}}, 0},
    {34, {{-0.72, -60}, {0.05, -96}, {0.74, -56}}, 1},
    {35, {{-0.8, -64}, {0.0, -97}, {0.78, -60}}, 2},
    {36, {{-0.92, -54}, {-0.5, -80}, {0.05, -98}, {0.56, -76}, {0.94, -50}}, 3},
};

// Rows bend the tips one way and the other.
double Lean(const Cell& c) {
  const double lean[4] = {3, -3, 0, 1.5};
  return lean[c.row];
}

// A round base rising into pointed tongues with soft dips between them.
QPainterPath Flame(const Cell& c, const Stage& s) {
  // The centre of the round base, 2.6 screen pixels plus the radius above the feet. With a unit of
  // 0.38 and a radius of 36 that is y = -6.8 - 36 = -42.8. PaintAtchitchi repeats this sum to
  // place the arms and face, so the two must agree.
  const QPointF base(0, -c.Px(2.6) - s.r);
  QPainterPath f;
  f.moveTo(base + QPointF(s.r, 0));
  // One curve makes the lower half: it dips to 0.75 of its control depth, and 0.75 x 1.33 is close
  // to one radius.
  f.cubicTo(base + QPointF(s.r, s.r * 1.33), base + QPointF(-s.r, s.r * 1.33),
            base + QPointF(-s.r, 0));
  QPointF from = f.currentPosition();
  for (size_t i = 0; i < s.tips.size(); ++i) {
    // Every second tongue leans twice as far: in row 0 the first moves 3 units and the second 6.
    const QPointF tip(s.tips[i].x() * s.r + Lean(c) * (1 + i % 2), s.tips[i].y());
    f.cubicTo(from + QPointF(0, (tip.y() - from.y()) * 0.55),
              tip + QPointF((from.x() - tip.x()) * 0.3 - Lean(c), (from.y() - tip.y()) * 0.3), tip);
    const bool last = i + 1 == s.tips.size();
    // Between tongues the outline drops to a dip midway between their unbent positions, 0.45 radii
    // above the centre; after the last it returns to the right end of the base, where it began.
    const QPointF next =
        last ? base + QPointF(s.r, 0)
             : QPointF((s.tips[i].x() + s.tips[i + 1].x()) * s.r / 2, base.y() - s.r * 0.45);
    f.cubicTo(tip + QPointF((next.x() - tip.x()) * 0.3 - Lean(c), (next.y() - tip.y()) * 0.3),
              next + QPointF(0, (tip.y() - next.y()) * (last ? 0.55 : 0.3)), next);
    from = next;
  }
  f.closeSubpath();
  return f;
}

// The flame shrunk towards its bottom, for the brighter layers inside.
QPainterPath Inner(const QPainterPath& flame, double k) {
  const QRectF r = flame.boundingRect();
  QTransform t;
  // QTransform applies the last call first: the bottom middle goes to the origin, the shape is
  // scaled there and then moves back, so the layers share one bottom edge.
  t.translate(r.center().x(), r.bottom());
  t.scale(k, k);
  t.translate(-r.center().x(), -r.bottom());
  return t.map(flame);
}

void Fill(QPainter& p, const QPainterPath& shape, const QColor& top, const QColor& bottom,
          const QPen& pen) {
  const QRectF r = shape.boundingRect();
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setPen(pen);
  p.setBrush(g);
  p.drawPath(shape);
}

}  // namespace

void PaintAtchitchiSparks(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  const QPointF spots[3] = {{-40, -86}, {42, -70}, {-46, -48}};
  for (int i = 0; i < s.sparks; ++i) {
    // Neighbouring sparks bob opposite ways and swap with each row: in row 0 spark 0 sits 3 units
    // low and spark 1 sits 3 high.
    const QPointF at = spots[i] + QPointF(0, (c.row + i) % 2 ? -3 : 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 40, 120));
    p.drawEllipse(at, c.Px(1.1), c.Px(1.1));
    DrawSparkle(p, at, c.Px(1.5), QColor(255, 226, 120));
  }
}

void PaintAtchitchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  const QPointF base(0, -c.Px(2.6) - s.r);
  // The arms come first so that the flame covers their inner ends.
  p.setPen(QPen(kOuter.darker(150), c.Px(0.7)));  // flickering little arms
  p.setBrush(QColor(255, 130, 50));
  const double arm = c.Px(1.5);
  DrawNub(p, base + QPointF(-s.r * 0.92, 0), c.m.arms + 15, arm, arm * 1.6, arm * 1.2);
  DrawNub(p, base + QPointF(s.r * 0.92, 0), -c.m.arms - 15, arm, arm * 1.6, arm * 1.2);

  const QPainterPath flame = Flame(c, s);
  Fill(p, flame, QColor(255, 110, 50), QColor(214, 46, 40), QPen(QColor(150, 30, 20), c.Px(0.8)));
  Fill(p, Inner(flame, 0.8), QColor(255, 176, 60), QColor(255, 120, 40), Qt::NoPen);
  const QPainterPath core = Inner(flame, 0.6);
  QRadialGradient g(base + QPointF(0, s.r * 0.2), s.r * 0.8);
  g.setColorAt(0, QColor(255, 252, 220));
  g.setColorAt(1, QColor(255, 214, 90));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(core);

  DrawFace(p, c,
           {.y = base.y() + s.r * 0.02,
            .eyes = s.r * 0.4,
            .cheeks = s.r * 0.72,
            .iris = QColor(100, 30, 20),
            .blush = QColor(255, 90, 90, 150)});
}

}  // namespace art::chars
