// ぴよぴよっち: a bright lemon chick on thin legs with a red comb; it grows into a
// little rooster with a wattle and a fan of tail feathers.

#include "art_chars.h"

namespace art::chars {

namespace {

const QColor kBody(255, 234, 62);
const QColor kEdge(196, 140, 20);
const QColor kRed(236, 58, 56);

struct Stage {
  double top, half;
  int comb;  // bumps on the comb
  int tail;  // tail feathers
  bool wattle;
};
const Stage kStages[4] = {
    {-80, 44, 1, 0, false}, {-84, 42, 2, 0, false}, {-84, 41, 3, 2, false}, {-82, 41, 3, 3, true}};

void DrawComb(QPainter& p, const Cell& c, const Stage& s) {
  p.save();
  p.setPen(QPen(kRed.darker(150), c.Px(0.6)));
  p.setBrush(kRed);
  const double r = c.Px(s.comb == 1 ? 1.5 : 1.7);
  for (int i = 0; i < s.comb; ++i) {
    const double x = (i - (s.comb - 1) / 2.0) * r * 1.3;
    const double lift = i == s.comb / 2 ? r * 0.5 : 0;
    p.drawEllipse(QPointF(x, s.top - r * 0.45 - lift), r, r * 1.15);
  }
  p.restore();
}

void DrawTail(QPainter& p, const Cell& c, const Stage& s) {
  const QColor colours[3] = {kRed, QColor(255, 150, 40), QColor(60, 180, 150)};
  p.save();
  const QPointF root(s.half * 0.62, s.top * 0.68);  // sticking up behind, rooster-like
  for (int i = s.tail - 1; i >= 0; --i) {
    p.setPen(QPen(colours[i].darker(150), c.Px(0.6)));
    p.setBrush(colours[i]);
    DrawNub(p, root, 212 + i * 24, c.Px(1.3), c.Px(3.4), c.Px(3.6));
  }
  p.restore();
}

void DrawWattle(QPainter& p, const Cell& c, double y) {
  p.save();
  p.setPen(QPen(kRed.darker(150), c.Px(0.5)));
  p.setBrush(kRed);
  p.drawEllipse(QPointF(0, y), c.Px(0.9), c.Px(1.3));
  p.restore();
}

}  // namespace

void PaintPiyopiyotchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  const Chick chick{kBody, QColor(255, 252, 200), kEdge, s.top, s.half, true};
  if (s.tail) DrawTail(p, c, s);
  DrawComb(p, c, s);
  DrawChickBody(p, c, chick);
  const double eye_y = s.top + 30;
  if (s.wattle) DrawWattle(p, c, eye_y + c.Px(4.4));
  DrawChickFace(p, c, chick, eye_y);
  DrawChickWings(p, c, chick, 0.85 + 0.08 * c.stage);
}

}  // namespace art::chars
