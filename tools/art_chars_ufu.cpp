// うふうふっち: a giggling pink heart that blossoms as it grows, from a bud on its head to a
// crown of flowers with little hearts floating round.

#include <QRadialGradient>

#include "art_chars.h"

namespace art::chars {

namespace {

const QColor kBody(255, 146, 194);

struct Stage {
  double half, top;  // the heart's half width and the top of its lobes
  int blossoms;      // 0: a bud
  bool crown;        // grown up: a ring of them
};
const Stage kStages[4] = {
    {44, -82, 0, false}, {43, -82, 1, false}, {44, -80, 2, false}, {46, -78, 2, true}};

// Runs from the notch down the left side to the tip and back up the right, with mirrored control
// points, so a change on one side needs its twin on the other. As y0 is negative, h is the height
// that puts the tip 2.8 pixels above y = 0.
QPainterPath HeartBody(const Cell& c, const Stage& s) {
  const double w = s.half, y0 = s.top, h = -c.Px(2.8) - y0;
  QPainterPath heart;
  heart.moveTo(0, y0 + 0.2 * h);
  // The control points lie above y0 because the curve falls short of them; the lobes then top out
  // just under s.top.
  heart.cubicTo(-0.2 * w, y0 - 0.06 * h, -w, y0 - 0.08 * h, -w, y0 + 0.36 * h);
  heart.cubicTo(-w, y0 + 0.68 * h, -0.3 * w, y0 + 0.86 * h, 0, y0 + h);
  heart.cubicTo(0.3 * w, y0 + 0.86 * h, w, y0 + 0.68 * h, w, y0 + 0.36 * h);
  heart.cubicTo(w, y0 - 0.08 * h, 0.2 * w, y0 - 0.06 * h, 0, y0 + 0.2 * h);
  return heart;
}

// A giggle: the little "ω" of a mouth holding back a laugh.
void DrawGiggle(QPainter& p, const Cell& c, QPointF at) {
  // Two dips meet at `at` to form the middle peak. The mouth is 4 w wide, 5.2 pixels, and each dip
  // sinks 0.65 w.
  const double w = c.Px(1.3);
  QPainterPath m;
  m.moveTo(at + QPointF(-2 * w, 0));
  m.quadTo(at + QPointF(-w, w * 1.3), at);
  m.quadTo(at + QPointF(w, w * 1.3), at + QPointF(2 * w, 0));
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(120, 30, 60), c.Px(0.75), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(m);
  p.restore();
}

void DrawBud(QPainter& p, const Cell& c, QPointF at) {
  p.save();
  p.setPen(QPen(QColor(60, 130, 60), c.Px(0.5)));
  p.setBrush(QColor(130, 200, 100));
  // At 125 degrees the leaf points up and to the left. It goes first so that the bud covers its
  // base.
  DrawNub(p, at, 125, c.Px(0.9), c.Px(1.6), c.Px(1.2));
  p.setPen(QPen(QColor(220, 90, 140), c.Px(0.5)));
  p.setBrush(QColor(255, 170, 205));
  p.drawEllipse(at + QPointF(0, -c.Px(1.5)), c.Px(1.3), c.Px(1.7));
  p.restore();
}

void DrawLittleHearts(QPainter& p, const Cell& c) {
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 110, 170, 220));
  // The two hearts bob in opposite directions: on even rows the right one is 0.8 pixels up and the
  // left one 0.8 down, and odd rows swap them.
  const double bob = c.row % 2 ? c.Px(0.8) : -c.Px(0.8);
  for (const QPointF& at : {QPointF(-43, -88), QPointF(44, -60)}) {
    const double r = c.Px(1.8);
    QPainterPath h;
    const QPointF t = at + QPointF(0, at.x() > 0 ? bob : -bob);
    h.moveTo(t + QPointF(0, r));
    h.cubicTo(t + QPointF(-r * 1.4, 0), t + QPointF(-r * 0.6, -r * 1.1), t);
    h.cubicTo(t + QPointF(r * 0.6, -r * 1.1), t + QPointF(r * 1.4, 0), t + QPointF(0, r));
    p.drawPath(h);
  }
  p.restore();
}

}  // namespace

void PaintUfuufutchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  const double arm = c.Px(1.6), arm_y = s.top * 0.48;
  // The arms come before the body, which hides their shoulder ends.
  p.setPen(QPen(kBody.darker(160), c.Px(0.7)));
  p.setBrush(kBody.lighter(106));
  // The extra 25 degrees holds the arms away from the body. Motion arms of 150 give 175, almost
  // straight up; the right arm takes the negated angle to mirror it.
  DrawNub(p, QPointF(-s.half * 0.86, arm_y), c.m.arms + 25, arm, arm * 1.3, arm);
  DrawNub(p, QPointF(s.half * 0.86, arm_y), -c.m.arms - 25, arm, arm * 1.3, arm);
  FillShaded(p, c, HeartBody(c, s), kBody, 175);
  DrawShine(p, QPointF(-s.half * 0.6, s.top + 8), c.Px(1.6), c.Px(1.0), -40, 170);
  if (s.blossoms == 0) DrawBud(p, c, QPointF(s.half * 0.45, s.top + 2));
  const QColor white(255, 250, 252), pink(255, 196, 224), heart(255, 90, 150);
  // The crown is tested first because stage 3 also has blossoms set to 2, which would otherwise
  // give it the two-flower look of stage 2.
  if (s.crown) {  // a ring of blossoms along the top, big and small by turns
    DrawFlower(p, c, QPointF(0, s.top + 12), 0.8, pink, heart);
    DrawFlower(p, c, QPointF(-s.half * 0.6, s.top + 1), 1.05, white, heart);
    DrawFlower(p, c, QPointF(s.half * 0.6, s.top + 1), 1.05, white, heart);
    DrawLittleHearts(p, c);
  } else if (s.blossoms >= 1) {
    DrawFlower(p, c, QPointF(s.half * 0.55, s.top + 2), 1.0, white, heart);
    if (s.blossoms >= 2) DrawFlower(p, c, QPointF(-s.half * 0.6, s.top + 6), 0.75, pink, heart);
  }

  // The shared mouth is switched off because this character draws its own. The returned point
  // already includes the sideways look, so the giggle stays in line with the eyes.
  const QPointF mouth = DrawFace(p, c,
                                 {.y = s.top * 0.56,
                                  .eyes = s.half * 0.38,
                                  .cheeks = s.half * 0.66,
                                  .iris = QColor(90, 30, 60),
                                  .blush = QColor(255, 80, 130, 150),
                                  .blush_size = 1.15,
                                  .mouth = false});
  if (c.m.happy) {
    DrawMouth(p, c, mouth, c.Px(3.0), true);
  } else {
    DrawGiggle(p, c, mouth);
  }
}

}  // namespace art::chars
