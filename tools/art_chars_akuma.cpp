// あくまっち: a round little purple devil with stubby horns and a heart-tipped tail;
// bat wings come later, and the grown-up carries a tiny golden fork.

#include <QRadialGradient>

#include "art_chars.h"

namespace art::chars {

namespace {

const QColor kBody(152, 92, 216);
const QColor kEdge(82, 40, 130);
const QColor kHorn(255, 240, 204);

struct Stage {
  double r;     // body
  double horn;  // horn length in pixels
  double wing;  // wing span in units, 0 for none
};
// Indexed by growth stage, 0 to 3. The body's radius shrinks in units as the horns lengthen, and
// only the last two stages have wings.
const Stage kStages[4] = {{38, 3.0, 0}, {37, 3.5, 0}, {35, 3.9, 19}, {34, 4.4, 26}};

// `at` is the notch where the two lobes meet; the point lies 0.9 `r` below it, and the curves run
// from there up the left side and down the right.
QPainterPath Heart(QPointF at, double r) {
  QPainterPath h;
  h.moveTo(at + QPointF(0, r * 0.9));
  h.cubicTo(at + QPointF(-r * 1.4, -r * 0.1), at + QPointF(-r * 0.6, -r * 1.1), at);
  h.cubicTo(at + QPointF(r * 0.6, -r * 1.1), at + QPointF(r * 1.4, -r * 0.1),
            at + QPointF(0, r * 0.9));
  return h;
}

void DrawWing(QPainter& p, const Cell& c, QPointF root, double span, double side) {
  // Negative y is up, so the hopping and cheering rows raise the wing's outer edge while the root
  // stays put.
  const double flap = c.row == 2 ? -10 : c.row == 3 ? -6 : 0;
  QPainterPath w;
  w.moveTo(root);
  w.quadTo(root + QPointF(side * span * 0.3, -span * 0.8),
           root + QPointF(side * span * 0.7, -span * 0.9 + flap));
  w.lineTo(root + QPointF(side * span, -span * 0.4 + flap));
  w.quadTo(root + QPointF(side * span * 0.75, -span * 0.25),
           root + QPointF(side * span * 0.6, span * 0.05));
  w.quadTo(root + QPointF(side * span * 0.4, -span * 0.1),
           root + QPointF(side * span * 0.2, span * 0.25));
  w.closeSubpath();
  p.setPen(QPen(QColor(200, 160, 250), c.Px(0.7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(118, 66, 190));
  p.drawPath(w);
  p.setPen(QPen(QColor(180, 130, 240), c.Px(0.45), Qt::SolidLine, Qt::RoundCap));
  // The bone ends on the top corner of the outline above, so both must use the same offsets and
  // flap.
  p.drawLine(root, root + QPointF(side * span * 0.7, -span * 0.9 + flap));
}

void DrawTail(QPainter& p, const Cell& c, QPointF from, double r) {
  QPainterPath t;
  t.moveTo(from);
  const QPointF tip = from + QPointF(r * 0.75, -r * (c.stage == 0 ? 0.25 : 0.5));
  t.cubicTo(from + QPointF(r * 0.45, r * 0.2), tip + QPointF(-r * 0.1, r * 0.35), tip);
  p.setBrush(Qt::NoBrush);
  // The tail is stroked twice, 1.5 pixels dark and then 0.7 light, which leaves a dark edge of 0.4
  // on each side. The empty brush keeps the open curve from being filled.
  p.setPen(QPen(kEdge, c.Px(1.5), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(t);
  p.setPen(QPen(kBody.lighter(110), c.Px(0.7), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(t);
  p.setPen(QPen(QColor(200, 40, 110), c.Px(0.5)));
  p.setBrush(QColor(255, 110, 170));
  p.drawPath(Heart(tip + QPointF(c.Px(0.6), -c.Px(0.8)), c.Px(1.6)));
}

void DrawFork(QPainter& p, const Cell& c, QPointF hand) {
  const QColor gold(255, 206, 70);
  // The fork is drawn between the two arms, and the right arm takes its pen and brush from the
  // painter, so they must be restored at the end.
  p.save();
  p.setPen(QPen(QColor(160, 110, 20), c.Px(1.4), Qt::SolidLine, Qt::RoundCap));
  const QPointF top = hand + QPointF(0, -c.Px(10));
  p.drawLine(hand + QPointF(0, c.Px(3)), top);
  p.setPen(QPen(gold, c.Px(0.7), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(hand + QPointF(0, c.Px(3)), top);
  QPainterPath prongs;
  prongs.moveTo(top + QPointF(-c.Px(2.3), -c.Px(2.4)));
  prongs.quadTo(top + QPointF(-c.Px(2.3), c.Px(0.6)), top);
  prongs.quadTo(top + QPointF(c.Px(2.3), c.Px(0.6)), top + QPointF(c.Px(2.3), -c.Px(2.4)));
  prongs.moveTo(top);
  prongs.lineTo(top + QPointF(0, -c.Px(3.0)));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(160, 110, 20), c.Px(1.3), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(prongs);
  p.setPen(QPen(gold, c.Px(0.6), Qt::SolidLine, Qt::RoundCap));
  p.drawPath(prongs);
  p.restore();
}

}  // namespace

// Paints from back to front: wings, tail, feet, horns and arms go down first so that the body
// hides where they join it, then tummy, shine, face and fang go on top. Radii are in units, while
// `c.Px` turns line widths and small details into units so that they keep their pixel size
// whatever the stage's height.
void PaintAkumatchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  const QPointF centre(0, -c.Px(2.4) - s.r);
  if (s.wing > 0) {
    for (double side : {-1.0, 1.0}) {
      // The span includes a fifth of the body radius, since the root lies inside the body: at
      // stage 2 it is 19 + 35 x 0.2 = 26.
      DrawWing(p, c, centre + QPointF(side * s.r * 0.6, -s.r * 0.15), s.wing + s.r * 0.2, side);
    }
  }
  DrawTail(p, c, centre + QPointF(s.r * 0.6, s.r * 0.7), s.r);
  p.setPen(QPen(kEdge, c.Px(0.7)));
  p.setBrush(kBody.darker(110));
  // The feet reach down to 0.8 pixels above the ground (2.2 - 1.4) and the body stops at 2.4, so
  // their lower part shows.
  for (double x : {-0.42, 0.42}) p.drawEllipse(QPointF(s.r * x, -c.Px(2.2)), c.Px(2), c.Px(1.4));
  for (double side : {-1.0, 1.0}) {  // little horns, curving outwards
    QPainterPath horn;
    // The root lies about 0.95 radii from the centre, just inside the body, which is painted later
    // and hides the join.
    const QPointF root = centre + QPointF(side * s.r * 0.48, -s.r * 0.82);
    const double w = c.Px(1.2), len = c.Px(s.horn);
    const QPointF tip = root + QPointF(side * len * 0.5, -len);
    const QPointF inner = root + QPointF(-side * w, w * 0.5), outer = root + QPointF(side * w, w);
    horn.moveTo(inner);  // the inner edge bows outwards, so the point curls away from the head
    horn.cubicTo(inner + QPointF(0, -len * 0.5), tip + QPointF(-side * w * 0.6, len * 0.1), tip);
    horn.cubicTo(tip + QPointF(side * w * 0.2, len * 0.5),
                 outer + QPointF(side * w * 0.2, -len * 0.2), outer);
    horn.closeSubpath();
    p.setPen(QPen(QColor(176, 120, 70), c.Px(0.6)));
    p.setBrush(kHorn);
    p.drawPath(horn);
  }
  const double arm = c.Px(1.6);
  p.setPen(QPen(kEdge, c.Px(0.7)));
  p.setBrush(kBody.lighter(108));
  const QPointF left = centre + QPointF(-s.r * 0.92, s.r * 0.2);
  const QPointF right = centre + QPointF(s.r * 0.92, s.r * 0.2);
  DrawNub(p, left, c.m.arms + 15, arm, arm * 1.3, arm);
  // Drawn before the right arm so that the arm paints over the shaft where they meet.
  if (c.stage == 3) DrawFork(p, c, right + QPointF(c.Px(1.4), -c.Px(0.5)));
  DrawNub(p, right, -c.m.arms - 15, arm, arm * 1.3, arm);

  FillShaded(p, c, Ellipse(centre, s.r * 1.04, s.r), kBody, 190);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(214, 180, 250, 130));  // paler tummy
  p.drawEllipse(centre + QPointF(0, s.r * 0.55), s.r * 0.5, s.r * 0.32);
  DrawShine(p, centre + QPointF(-s.r * 0.5, -s.r * 0.5), c.Px(1.5), c.Px(0.9), -40, 140);

  const QPointF mouth = DrawFace(p, c,
                                 {.y = centre.y() - s.r * 0.08,
                                  .eyes = s.r * 0.4,
                                  .cheeks = s.r * 0.7,
                                  .iris = QColor(70, 20, 60),
                                  .blush = QColor(255, 120, 190, 160)});
  p.setPen(Qt::NoPen);  // one tiny fang
  p.setBrush(Qt::white);
  QPainterPath fang;
  // The offsets start from the point DrawFace returned, so the fang moves with the mouth. The open
  // path is filled as if it were closed.
  fang.moveTo(mouth + QPointF(c.Px(0.3), c.Px(0.25)));
  fang.lineTo(mouth + QPointF(c.Px(1.3), c.Px(0.15)));
  fang.lineTo(mouth + QPointF(c.Px(0.85), c.Px(1.3)));
  p.drawPath(fang);
}

}  // namespace art::chars
