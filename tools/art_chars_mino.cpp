// みのっち: a bagworm snug in a cloak of overlapping leaves, its round face and little
// feelers peeking out at the top.

#include <QRadialGradient>
#include <cmath>

#include "art_chars.h"

namespace art::chars {

namespace {

// Paints a creature whose round head rises out of a cloak of leaves, with proportions taken from a
// table by growth stage. The painter works out the head centre and the collar line, and the
// helpers hang their parts from those two. Parts are layered from back to front: hands and
// feelers, head, cloak, hat, then face, so each join is hidden by what comes after it.
const QColor kFace(248, 218, 166);
const QColor kFaceEdge(170, 116, 66);
const QColor kLeaves[] = {{126, 186, 72}, {176, 126, 62}, {98, 156, 62}, {204, 168, 78}};

struct Stage {
  double head;  // head radius
  double half;  // cloak half width at the hem
  int rows;     // rows of leaves
};
// Indexed directly by c.stage, which must be 0 to 3. The head shrinks as the cloak widens; rows
// must stay above zero because DrawCloak divides by it.
const Stage kStages[4] = {{30, 34, 2}, {28, 38, 3}, {27, 41, 3}, {26, 43, 4}};

// The leaf hangs down from tip_up for len. w only places the curve's control points, so the leaf
// reaches about 0.64 of w to each side.
QPainterPath Leaf(QPointF tip_up, double len, double w) {
  QPainterPath leaf;
  leaf.moveTo(tip_up);
  leaf.cubicTo(tip_up + QPointF(w, len * 0.3), tip_up + QPointF(w * 0.7, len * 0.8),
               tip_up + QPointF(0, len));
  leaf.cubicTo(tip_up + QPointF(-w * 0.7, len * 0.8), tip_up + QPointF(-w, len * 0.3), tip_up);
  return leaf;
}

// The cloak: a dark bell under rows of long leaves hung like shingles, each row a little
// wider, the lowest hanging past the hem.
QPainterPath CloakShape(const Stage& s, double collar, double bottom) {
  QPainterPath bell;
  // DrawCloak uses the same 0.85 of the head radius for its leaf rows; change both together or the
  // leaves no longer follow the bell.
  const double top_half = s.head * 0.85;
  bell.moveTo(-top_half, collar);
  bell.cubicTo(-s.half * 0.95, collar + (bottom - collar) * 0.4, -s.half, bottom - 6, -s.half * 0.8,
               bottom);
  bell.lineTo(s.half * 0.8, bottom);
  bell.cubicTo(s.half, bottom - 6, s.half * 0.95, collar + (bottom - collar) * 0.4, top_half,
               collar);
  bell.closeSubpath();
  return bell;
}

void DrawCloak(QPainter& p, const Cell& c, const Stage& s, double collar) {
  const double bottom = -c.Px(2.4);
  p.setPen(QPen(QColor(70, 50, 30), c.Px(0.7)));
  p.setBrush(QColor(104, 78, 44));
  p.drawPath(CloakShape(s, collar, bottom - c.Px(1.0)));
  const double row_h = (bottom - collar) / s.rows;
  for (int row = s.rows - 1; row >= 0; --row) {  // upper rows overlap the lower ones
    const double y = collar + row_h * row - c.Px(0.6);
    const double f = (row + 0.6) / s.rows;
    // Widens from the collar towards the hem. At stage 3 the top row has f = 0.15 and half about
    // 25.2, the bottom row f = 0.9 and half about 40.9.
    const double half = s.head * 0.85 + (s.half - s.head * 0.85) * f;
    const int n = 4 + row;
    const double w = half * 2 / n;
    for (int i = 0; i < n; ++i) {
      // Alternate rows shift in opposite directions, which helps keep the gaps of one row from
      // lining up with those of the next.
      const double x = -half + w * (i + 0.5) + (row % 2 ? w * 0.12 : -w * 0.12);
      const QColor col = kLeaves[(i + row * 3) % 4];
      QRadialGradient g(QPointF(x - w * 0.2, y + row_h * 0.3), row_h * 1.3);
      g.setColorAt(0, col.lighter(130));
      g.setColorAt(1, col.darker(112));
      p.setPen(QPen(col.darker(170), c.Px(0.5)));
      p.setBrush(g);
      // At 1.55 row heights a leaf covers over half of the row below. The 0.78 makes it about as
      // wide as its slot, so neighbours just meet.
      p.drawPath(Leaf(QPointF(x, y), row_h * 1.55, w * 0.78));
      p.setPen(QPen(col.darker(135), c.Px(0.35)));
      p.drawLine(QPointF(x, y + row_h * 0.25), QPointF(x, y + row_h * 1.25));
    }
  }
}

void DrawHands(QPainter& p, const Cell& c, const Stage& s, double y) {
  p.save();
  p.setPen(QPen(kFaceEdge, c.Px(0.7)));
  p.setBrush(kFace);
  const double r = c.Px(1.5);
  DrawNub(p, QPointF(-s.half * 0.78, y), c.m.arms + 20, r, r * 1.2, r * 1.1);
  DrawNub(p, QPointF(s.half * 0.78, y), -c.m.arms - 20, r, r * 1.2, r * 1.1);
  p.restore();
}

void DrawFeelers(QPainter& p, const Cell& c, QPointF head, double r) {
  p.save();
  p.setPen(QPen(kFaceEdge.darker(120), c.Px(0.6), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(QColor(255, 150, 110));
  for (double s : {-1.0, 1.0}) {
    // The root lies just inside the head's outline, so the head painted later covers it.
    const QPointF root = head + QPointF(s * r * 0.3, -r * 0.9);
    const QPointF tip = root + QPointF(s * c.Px(1.8), -c.Px(3.0));
    p.drawLine(root, tip);
    p.drawEllipse(tip, c.Px(0.85), c.Px(0.85));
  }
  p.restore();
}

// The grown-up's hat: one big leaf laid on its head, stem up.
void DrawLeafHat(QPainter& p, const Cell& c, QPointF head, double r) {
  p.save();
  const QColor col(150, 206, 80);
  p.translate(head + QPointF(-r * 0.15, -r * 0.72));
  p.rotate(-70);
  p.setPen(QPen(col.darker(170), c.Px(0.6)));
  p.setBrush(col);
  // The leaf is centred on the origin, so the rotation turns it about its middle and lays it
  // nearly flat, its upper end to the left.
  p.drawPath(Leaf(QPointF(0, -r * 0.75), r * 1.5, r * 0.5));
  p.setPen(QPen(col.darker(140), c.Px(0.45)));
  p.drawLine(QPointF(0, -r * 0.6), QPointF(0, r * 0.65));
  p.restore();
}

}  // namespace

void PaintMinotchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  // Adding the radius keeps the top of the head at the same height in every stage, with room above
  // for the feelers.
  const QPointF head(0, -100 + c.Px(3.6) + s.head);
  const double collar = head.y() + s.head * 0.62;
  // Hands sit 35% of the way from the collar down to 0, and the cloak later covers their inner
  // ends.
  if (c.stage >= 1) DrawHands(p, c, s, collar + (0 - collar) * 0.35);
  DrawFeelers(p, c, head, s.head);
  QRadialGradient g(head + QPointF(-s.head * 0.35, -s.head * 0.4), s.head * 1.6);
  g.setColorAt(0, kFace.lighter(112));
  g.setColorAt(1, kFace.darker(112));
  p.setPen(QPen(kFaceEdge, c.Px(0.8)));
  p.setBrush(g);
  p.drawEllipse(head, s.head * 1.05, s.head);
  DrawCloak(p, c, s, collar);
  if (c.stage == 3) DrawLeafHat(p, c, head, s.head);

  DrawFace(p, c,
           {.y = head.y() - s.head * 0.08,
            .eyes = s.head * 0.45,
            .cheeks = s.head * 0.78,
            .blush_size = 0.9});
}

}  // namespace art::chars
