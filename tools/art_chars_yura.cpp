// ゆらっち: a lilac jellyfish that floats and sways, its tentacles trailing behind.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "art_chars.h"

namespace art::chars {

namespace {

const QColor kBell(196, 158, 250);
const QColor kTentacle(232, 180, 250);

struct Stage {
  // top and hem are heights above the origin, so they are negative. A tentacle starts 4 above the
  // hem and runs down by tail: at stage 3 it ends near -50 - 4 + 44 = -10.
  double half, top, hem;  // the bell
  double tail;            // tentacle length
  int tentacles;
};
const Stage kStages[4] = {
    {40, -92, -42, 30, 2},
    {42, -96, -46, 36, 3},
    {43, -97, -48, 40, 4},
    {44, -98, -50, 44, 4},
};

// Rows sway the tentacles one way, then the other; hopping trails them straight.
double Sway(const Cell& c) {
  // Indexed by row, so c.row must be 0 to 3. The same value bends the tentacles and the frill and
  // tilts the whole figure.
  const double sway[4] = {1, -1, 0.3, 0.6};
  return sway[c.row];
}

void DrawTentacles(QPainter& p, const Cell& c, const Stage& s) {
  p.save();
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < s.tentacles; ++i) {
    // Spreads the roots evenly over 62% of the bell's half width: three tentacles get -1, 0 and 1
    // times that. The max avoids a division by zero for a single tentacle.
    const double x = s.half * 0.62 * (2.0 * i / std::max(1, s.tentacles - 1) - 1);
    QPainterPath t;
    t.moveTo(x, s.hem - 4);
    // Odd tentacles are 14% shorter so that their ends do not line up, and row 2 stretches them by
    // a tenth.
    const double len = s.tail * (c.row == 2 ? 1.1 : 1.0) * (i % 2 ? 0.86 : 1.0);
    for (int k = 1; k <= 8; ++k) {
      const double f = k / 8.0;
      // The 1.7 puts neighbours out of step, and the row shifts the wave from picture to picture.
      // The swing grows towards the tip, where it can reach 1.69 pixels.
      const double wave = std::sin(f * 6.5 + i * 1.7 + c.row) * c.Px(1.3) * (0.3 + f);
      // Squaring f keeps the sway near the tip: halfway down it is only a quarter of the full 2.6
      // pixels.
      t.lineTo(x + Sway(c) * c.Px(2.6) * f * f + wave, s.hem - 4 + len * f);
    }
    // The wide dark stroke under the narrower light one leaves an outline of 0.4 pixels on each
    // side.
    p.setPen(QPen(kTentacle.darker(150), c.Px(2.1), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t);
    p.setPen(QPen(kTentacle, c.Px(1.3), Qt::SolidLine, Qt::RoundCap));
    p.drawPath(t);
    if (c.stage == 3) {  // the grown-up's tentacles end in little glowing beads
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 200, 240));
      p.drawEllipse(t.currentPosition(), c.Px(1.1), c.Px(1.1));
      // Without this the next tentacle's open path would be filled with the bead colour.
      p.setBrush(Qt::NoBrush);
    }
  }
  p.restore();
}

// Draws the dome from left to right, then the scalloped hem from right to left, so the last
// scallop ends at the starting point. scallops must be at least 1, since the width is divided by
// it.
QPainterPath Bell(const Stage& s, int scallops) {
  QPainterPath bell;
  bell.moveTo(-s.half, s.hem);
  bell.cubicTo(-s.half, s.top + 12, -s.half * 0.6, s.top, 0, s.top);
  bell.cubicTo(s.half * 0.6, s.top, s.half, s.top + 12, s.half, s.hem);
  const double step = 2 * s.half / scallops;
  for (int i = 0; i < scallops; ++i) {
    const double x = s.half - step * i;
    bell.quadTo(x - step / 2, s.hem + step * 0.7, x - step, s.hem);
  }
  bell.closeSubpath();
  return bell;
}

void DrawArms(QPainter& p, const Cell& c, const Stage& s) {
  p.save();
  p.setPen(QPen(kBell.darker(150), c.Px(0.7)));
  p.setBrush(kBell.lighter(112));
  const double rx = c.Px(1.3), ry = c.Px(3.0);
  // The reach is shorter than ry, so the nub overlaps its pivot and its inner end is hidden by the
  // bell, drawn later.
  DrawNub(p, QPointF(-s.half * 0.9, s.hem - 3), c.m.arms + 15, rx, ry, ry * 0.7);
  DrawNub(p, QPointF(s.half * 0.9, s.hem - 3), -c.m.arms - 15, rx, ry, ry * 0.7);
  p.restore();
}

void DrawBow(QPainter& p, const Cell& c, QPointF at) {
  p.save();
  p.setPen(QPen(QColor(190, 40, 120), c.Px(0.5)));
  p.setBrush(QColor(255, 110, 186));
  for (double side : {-1.0, 1.0}) {
    QPainterPath loop;
    loop.moveTo(at);
    loop.cubicTo(at + QPointF(side * c.Px(1.6), -c.Px(2.6)),
                 at + QPointF(side * c.Px(3.2), -c.Px(0.6)),
                 at + QPointF(side * c.Px(2.6), c.Px(1.2)));
    loop.closeSubpath();
    p.drawPath(loop);
  }
  p.drawEllipse(at, c.Px(0.8), c.Px(0.8));
  p.restore();
}

// The grown-up's frilly ribbon in the middle of its tentacles.
void DrawFrill(QPainter& p, const Cell& c, const Stage& s) {
  QPainterPath frill;
  const double top = s.hem - 2, len = s.tail * 0.8, w = c.Px(1.6);
  frill.moveTo(-w, top);
  for (int k = 1; k <= 6; ++k) {
    // Zigzags from side to side while narrowing: the last point is only a third of w off the
    // middle line, which itself drifts with the sway.
    frill.lineTo(Sway(c) * c.Px(1.5) * k / 6 + (k % 2 ? w : -w) * (1 - k / 9.0), top + len * k / 6);
  }
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(190, 100, 200), c.Px(2.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(frill);
  p.setPen(QPen(QColor(255, 180, 230), c.Px(1.3), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(frill);
  p.restore();
}

}  // namespace

void PaintYuratchi(QPainter& p, const Cell& c) {
  const Stage& s = kStages[c.stage];
  // Turns everything drawn after it about the painter's origin. On row 0 the bell leans 3 degrees
  // left while the tentacle tips bend right, so they seem to trail.
  p.rotate(Sway(c) * -3);
  DrawTentacles(p, c, s);
  if (c.stage == 3) DrawFrill(p, c, s);
  DrawArms(p, c, s);
  // The hem gains a scallop with each stage, from 3 to 6.
  const QPainterPath bell = Bell(s, 3 + c.stage);
  QRadialGradient g(QPointF(-s.half * 0.35, s.top + 14), s.half * 1.5);
  g.setColorAt(0, QColor(242, 228, 255));
  g.setColorAt(0.5, kBell);
  g.setColorAt(1, kBell.darker(135));
  p.setPen(QPen(kBell.darker(165), c.Px(0.8)));
  p.setBrush(g);
  p.drawPath(bell);
  p.save();
  // Keeps the rim and the spots inside the bell's outline.
  p.setClipPath(bell);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 70));  // the bell's paler rim, as on a real jellyfish
  // Taking the lowered bell from the raised one leaves a band along the top of the dome; the clip
  // trims it to about 1.4 pixels.
  p.drawPath(bell.translated(0, -c.Px(1.2)).subtracted(bell.translated(0, c.Px(1.4))));
  if (c.stage >= 2) {
    for (double x : {-0.55, 0.0, 0.55}) {
      p.drawEllipse(QPointF(s.half * x, s.top + c.Px(2.2) - std::abs(x) * 6), c.Px(1.2), c.Px(0.9));
    }
  }
  p.restore();
  DrawShine(p, QPointF(-s.half * 0.55, s.top + 16), c.Px(1.1), c.Px(2.0), 35);

  // The eyes sit midway between top and hem, at -67 for stage 0.
  DrawFace(p, c,
           {.y = s.top + (s.hem - s.top) * 0.5,
            .eyes = s.half * 0.36,
            .cheeks = s.half * 0.68,
            .blush = QColor(255, 120, 190, 150)});
  if (c.stage == 3) DrawBow(p, c, QPointF(s.half * 0.5, s.top + 8));
}

}  // namespace art::chars
