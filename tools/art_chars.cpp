// Lays the characters' cells out on their sheets: each cell is painted four times larger
// on its own layer, given a light rim, then scaled down onto black.

#include <QImage>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art.h"
#include "art_chars.h"
#include "art_paint.h"

namespace art {

namespace chars {

namespace {

constexpr int kCell = 50;
constexpr int kZoom = 4;  // layers are painted this much larger, then scaled down
constexpr double kRimPixels = 1.0;

// Grows the figure's outline by `radius` in `colour` and lays the figure back on top.
QImage WithRim(const QImage& figure, const QColor& colour, double radius) {
  QImage tint = figure;
  {
    QPainter p(&tint);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tint.rect(), colour);
  }
  QImage out = NewImage(figure.width(), figure.height());
  QPainter p(&out);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (double r : {radius, radius * 0.5}) {
    for (int i = 0; i < 16; ++i) {
      const double a = i * std::numbers::pi / 8;
      p.drawImage(QPointF(r * std::cos(a), r * std::sin(a)), tint);
    }
  }
  p.drawImage(0, 0, figure);
  return out;
}

void DrawGlow(QPainter& p, const Kind& kind, double ground, double height, double lift) {
  const double k = 1.0 - std::min(lift, 6.0) / 10.0;
  QColor c = kind.glow;
  c.setAlpha(static_cast<int>(c.alpha() * k));
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(QPointF(kCell / 2.0, ground), height * 0.34 * k, 1.4);
}

void DrawTwinkles(QPainter& p, const Kind& kind, double ground, double height) {
  const struct {
    double dx, dy, r;
    bool white;
  } twinkles[] = {{-0.56, 0.92, 3.4, false}, {0.6, 0.7, 2.6, true}, {0.52, 0.16, 1.9, false}};
  for (const auto& t : twinkles) {
    const double x = std::clamp(kCell / 2.0 + t.dx * height, 3.5 + t.r, kCell - 3.5 - t.r);
    const double y = std::clamp(ground - t.dy * height, 3.5 + t.r, kCell - 3.5 - t.r);
    DrawSparkle(p, QPointF(x, y), t.r, t.white ? QColor(255, 255, 240) : kind.sparkle);
  }
}

QImage PaintCell(const Kind& kind, const Motion& m, double height, int stage, int row) {
  const double ground = kCell / 2.0 + 1 + height / 2;
  Cell cell;
  cell.stage = stage;
  cell.row = row;
  cell.m = m;
  cell.unit = height / 100.0;

  QImage figure = NewImage(kCell * kZoom, kCell * kZoom);
  {
    QPainter p(&figure);
    Smooth(p);
    p.scale(kZoom, kZoom);
    p.translate(kCell / 2.0, ground - m.lift);
    p.rotate(m.tilt);
    p.scale(m.sx * cell.unit, m.sy * cell.unit);
    kind.paint(p, cell);
  }
  QImage big = NewImage(kCell * kZoom, kCell * kZoom, Qt::black);
  {
    QPainter p(&big);
    Smooth(p);
    p.scale(kZoom, kZoom);
    DrawGlow(p, kind, ground, height, m.lift);
    p.resetTransform();
    p.drawImage(0, 0, WithRim(figure, kind.rim, kRimPixels * kZoom));
    p.scale(kZoom, kZoom);
    if (m.sparkle) DrawTwinkles(p, kind, ground - m.lift, height);
  }
  return big.scaled(kCell, kCell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

const double kGrowingHeights[4] = {24, 30, 34.5, 38};
const double kEggHeights[4] = {30, 30, 32, 32};

Motion GrowingMotion(int stage, int row) {
  static const Motion rows[4] = {
      {.arms = 20},
      {.sx = 1.03, .sy = 0.97, .blink = true, .arms = 12},
      {.lift = 2.5, .sx = 0.96, .sy = 1.03, .arms = 70},
      {.lift = 0.5, .sx = 1.03, .sy = 0.98, .happy = true, .arms = 150, .sparkle = true},
  };
  return rows[row];
}

Motion EggMotion(int stage, int row) {
  if (stage < 3) {
    static const Motion egg[4] = {
        {},
        {.tilt = -13},
        {.tilt = 13},
        {.lift = 2.5, .sx = 0.97, .sy = 1.02, .sparkle = true},
    };
    return egg[row];
  }
  static const Motion baby[4] = {
      {.blink = true, .arms = 15},
      {.tilt = -6, .look = -1, .arms = 25},
      {.tilt = 6, .look = 1, .arms = 25},
      {.lift = 2.5, .happy = true, .arms = 140, .sparkle = true},
  };
  return baby[row];
}

QImage MakeSheet(const Kind& kind, MotionTable motion, const double heights[4]) {
  QImage sheet = NewImage(4 * kCell, 4 * kCell, Qt::black);
  QPainter p(&sheet);
  for (int row = 0; row < 4; ++row) {
    for (int stage = 0; stage < 4; ++stage) {
      p.drawImage(stage * kCell, row * kCell, PaintCell(kind, motion(stage, row), heights[stage], stage, row));
    }
  }
  return sheet;
}

}  // namespace chars

QImage MakeCharSheet(int kind) {
  using namespace chars;
  static const Kind kinds[kCharKinds] = {
      {PaintEggStage, {255, 250, 225, 210}, {255, 240, 190, 60}, {255, 200, 90}},
      {PaintPokoritchi, {255, 240, 170, 220}, {255, 220, 100, 70}, {255, 200, 80}},
      {PaintYuratchi, {240, 220, 255, 220}, {200, 160, 255, 80}, {255, 170, 230}},
      {PaintMarimotchi, {215, 255, 200, 210}, {120, 220, 110, 70}, {190, 255, 140}},
      {PaintMinotchi, {240, 230, 190, 210}, {200, 180, 110, 70}, {170, 230, 110}},
      {PaintAwaawatchi, {220, 255, 255, 220}, {110, 230, 240, 80}, {150, 240, 255}},
      {PaintDorodorotchi, {245, 225, 200, 210}, {190, 140, 90, 70}, {255, 210, 130}},
      {PaintMokumokutchi, {255, 255, 255, 220}, {180, 210, 255, 80}, {170, 215, 255}},
      {PaintAtchitchi, {255, 230, 170, 220}, {255, 140, 40, 100}, {255, 220, 90}},
      {PaintAkumatchi, {235, 215, 255, 220}, {170, 100, 230, 80}, {255, 120, 200}},
      {PaintUfuufutchi, {255, 230, 240, 220}, {255, 150, 200, 80}, {255, 150, 200}},
      {PaintPiyopiyotchi, {255, 250, 200, 220}, {255, 235, 90, 70}, {255, 110, 90}},
  };
  if (kind == 0) return MakeSheet(kinds[0], EggMotion, kEggHeights);
  return MakeSheet(kinds[kind], GrowingMotion, kGrowingHeights);
}

}  // namespace art
