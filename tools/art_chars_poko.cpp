// ぽこりっち: the program's own yellow chick, from a fluffy ball to a grown bird with a
// full crest and a red scarf.

#include "art_chars.h"

namespace art::chars {

namespace {

const QColor kBody(255, 214, 84);
const QColor kEdge(176, 112, 38);

struct Stage {
  double top, half;  // head top and half width
  double wing;       // wing size
  double tuft;       // feather length in pixels
  int feathers;
};
const Stage kStages[4] = {
    {-78, 45, 0.85, 4.2, 1},
    {-82, 41, 1.0, 4.6, 3},
    {-82, 39, 1.1, 5.4, 3},
    {-80, 39, 1.2, 6.4, 3},
};

// A feather standing up from `base`, leaning by `degrees`.
QPainterPath Feather(QPointF base, double degrees, double len, double w) {
  QPainterPath f;
  f.moveTo(0, 0);
  f.cubicTo(w, -len * 0.25, w * 0.8, -len * 0.85, w * 0.15, -len);
  f.cubicTo(-w * 0.5, -len * 0.9, -w, -len * 0.3, 0, 0);
  QTransform t;
  t.translate(base.x(), base.y());
  t.rotate(degrees);
  return t.map(f);
}

void DrawTuft(QPainter& p, const Cell& c, const Stage& s) {
  p.save();
  p.setPen(QPen(kEdge, c.Px(0.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 206, 70));
  const double len = c.Px(s.tuft), w = c.Px(s.tuft * 0.36);
  const double angles[3] = {-34, 30, 0};  // the middle feather last, on top
  for (int i = s.feathers == 1 ? 2 : 0; i < 3; ++i) {
    const double l = i == 2 ? len : len * 0.78;
    p.drawPath(Feather(QPointF(angles[i] * 0.08, s.top + c.Px(1.2)), angles[i], l, w));
  }
  p.restore();
}

// A red scarf tied at the side: the grown-up's mark.
void DrawScarf(QPainter& p, const Cell& c, const Stage& s) {
  const double y = s.top + 54;
  p.save();
  QPainterPath band;
  band.moveTo(-s.half * 0.93, y - 4);
  band.quadTo(0, y + 8, s.half * 0.93, y - 4);
  const QColor red(232, 66, 82);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(red.darker(150), c.Px(2.6), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(band);
  p.setPen(QPen(red, c.Px(1.8), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(band);
  p.setPen(QPen(red.darker(150), c.Px(0.6)));
  p.setBrush(red);
  const QPointF knot(s.half * 0.45, y + 1.5);
  DrawNub(p, knot, -20, c.Px(0.9), c.Px(2.0), c.Px(1.7));
  DrawNub(p, knot, 15, c.Px(0.9), c.Px(1.8), c.Px(1.5));
  p.drawEllipse(knot, c.Px(1.1), c.Px(1.0));
  p.restore();
}

}  // namespace

void PaintPokoritchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  const Chick chick{kBody, QColor(255, 246, 180), kEdge, s.top, s.half, false};
  DrawTuft(p, c, s);
  DrawChickBody(p, c, chick);
  DrawChickFace(p, c, chick, s.top + 33);
  if (c.stage == 3) DrawScarf(p, c, s);
  DrawChickWings(p, c, chick, s.wing);
}

}  // namespace art::chars
