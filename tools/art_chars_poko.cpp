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
  double tuft;       // feather length
  int feathers;
};
const Stage kStages[4] = {
    {-80, 45, 0.85, 13, 1},
    {-84, 41, 1.0, 14, 3},
    {-84, 39, 1.1, 15, 3},
    {-82, 39, 1.2, 16, 5},
};

void DrawTuft(QPainter& p, const Cell& c, const Stage& s) {
  p.save();
  p.setPen(QPen(kEdge, c.Px(0.8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kBody);
  const double spread = s.feathers == 1 ? 0 : 54.0 / (s.feathers - 1);
  for (int i = 0; i < s.feathers; ++i) {
    const double a = -27 + spread * i;
    const double len = s.tuft * (i == s.feathers / 2 ? 1.0 : 0.8);
    DrawNub(p, QPointF(0, s.top + 3), a + 180, len * 0.34, len * 0.55, len * 0.5);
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
