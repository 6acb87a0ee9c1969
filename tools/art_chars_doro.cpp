// どろどろっち: a friendly, shiny blob of mud dripping into its own puddle; a sprout
// grows from its head and flowers when it is grown up.

#include <QRadialGradient>

#include "art_chars.h"

namespace art::chars {

namespace {

const QColor kMud(150, 98, 60);

struct Stage {
  double half, top;  // body
  int drips;
  int sprout;  // 0 none, 1 a curl, 2 leaves, 3 a flower
};
const Stage kStages[4] = {{42, -76, 2, 0}, {43, -80, 3, 1}, {44, -80, 3, 2}, {45, -80, 4, 3}};

// A soft round mound, a little wider at the bottom, with drops running off its hem.
QPainterPath Blob(const Cell& c, const Stage& s) {
  const double hem = -c.Px(3.4), w = s.half, h = hem - s.top;
  QPainterPath blob;
  blob.moveTo(-w, hem);  // a lumpy top: two soft bumps, the right one higher
  blob.cubicTo(-w * 1.06, s.top + h * 0.35, -w * 0.8, s.top + h * 0.06, -w * 0.32, s.top + 4);
  blob.cubicTo(-w * 0.12, s.top + 1, w * 0.05, s.top - 2, w * 0.3, s.top);
  blob.cubicTo(w * 0.8, s.top + 2, w * 1.06, s.top + h * 0.35, w, hem);
  const double drip_w = c.Px(1.4), step = 1.7 * w / (s.drips + 1);
  for (int i = 1; i <= s.drips; ++i) {  // right to left along the hem
    const double x = 0.85 * w - step * i;
    const double low = hem + c.Px(i % 2 ? 2.6 : 1.9);
    blob.quadTo(x + drip_w * 1.6, hem + c.Px(0.4), x + drip_w, hem + c.Px(0.6));
    blob.cubicTo(x + drip_w, low + drip_w * 0.9, x - drip_w, low + drip_w * 0.9, x - drip_w,
                 hem + c.Px(0.6));
    blob.quadTo(x - drip_w * 1.6, hem + c.Px(0.4), x - step / 2, hem);
  }
  blob.closeSubpath();
  return blob;
}

void DrawSprout(QPainter& p, const Cell& c, const Stage& s) {
  const QPointF top(s.half * 0.3, s.top + 1);
  p.save();
  const double h = c.Px(s.sprout == 1 ? 4.4 : s.sprout == 2 ? 5.2 : 5.4);
  p.setPen(QPen(QColor(70, 140, 50), c.Px(0.8), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(top, top - QPointF(0, h * 0.7));
  const QColor leaf(140, 210, 90);
  p.setPen(QPen(leaf.darker(160), c.Px(0.5)));
  p.setBrush(leaf);
  DrawNub(p, top - QPointF(0, h * 0.5), 125, h * 0.22, h * 0.4, h * 0.34);
  if (s.sprout >= 2) DrawNub(p, top - QPointF(0, h * 0.5), -125, h * 0.22, h * 0.4, h * 0.34);
  if (s.sprout == 3) {
    const QPointF bloom = top - QPointF(0, h * 0.8);
    DrawFlower(p, c, bloom, 0.8, QColor(255, 226, 90), QColor(240, 130, 50));
  }
  p.restore();
}

}  // namespace

void PaintDorodorotchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  p.setPen(QPen(kMud.darker(170), c.Px(0.6)));  // the puddle
  p.setBrush(kMud.darker(112));
  p.drawEllipse(QPointF(0, -c.Px(1.6)), s.half * 1.16, c.Px(1.3));
  p.setPen(QPen(kMud.darker(160), c.Px(0.7)));
  p.setBrush(kMud.lighter(108));
  const double arm = c.Px(1.7);
  DrawNub(p, QPointF(-s.half * 0.9, s.top * 0.42), c.m.arms + 15, arm, arm * 1.4, arm);
  DrawNub(p, QPointF(s.half * 0.9, s.top * 0.42), -c.m.arms - 15, arm, arm * 1.4, arm);
  if (s.sprout) DrawSprout(p, c, s);

  const QPainterPath blob = Blob(c, s);
  QRadialGradient g(QPointF(-s.half * 0.35, s.top + 16), s.half * 1.7);
  g.setColorAt(0, QColor(204, 152, 100));
  g.setColorAt(0.5, kMud);
  g.setColorAt(1, kMud.darker(140));
  p.setPen(QPen(kMud.darker(175), c.Px(0.8)));
  p.setBrush(g);
  p.drawPath(blob);
  p.setPen(QPen(QColor(226, 182, 126, 200), c.Px(0.5)));  // mud bubbles on the surface
  p.setBrush(QColor(190, 136, 86));
  const double pop = c.row == 3 ? 1.3 : 1.0;
  p.drawEllipse(QPointF(s.half * 0.62, s.top * 0.78), c.Px(1.1 * pop), c.Px(0.9 * pop));
  p.drawEllipse(QPointF(-s.half * 0.7, s.top * 0.35), c.Px(0.8), c.Px(0.65));
  if (c.stage >= 2) p.drawEllipse(QPointF(s.half * 0.2, s.top * 0.16), c.Px(0.7), c.Px(0.55));
  DrawShine(p, QPointF(-s.half * 0.5, s.top + 15), c.Px(1.0), c.Px(2.2), 40, 170);
  DrawShine(p, QPointF(s.half * 0.58, s.top + 22), c.Px(0.6), c.Px(0.9), -30, 120);

  const QPointF mouth = DrawFace(p, c,
                                 {.y = s.top * 0.6,
                                  .eyes = s.half * 0.38,
                                  .cheeks = s.half * 0.7,
                                  .iris = QColor(40, 22, 18),
                                  .blush = QColor(255, 130, 130, 130),
                                  .mouth = false});
  DrawMouth(p, c, mouth, c.Px(c.m.happy ? 3.2 : 2.6), true);  // always a big grin
}

}  // namespace art::chars
