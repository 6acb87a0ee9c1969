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

// A soft spot of light on the floor, smaller and fainter while the figure is in the air.
void DrawGlow(QPainter& p, const Kind& kind, double ground, double height, double lift) {
  const double k = 1.0 - std::min(lift, 6.0) / 10.0;
  QColor c = kind.glow;
  c.setAlpha(static_cast<int>(c.alpha() * k));
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(QPointF(kCell / 2.0, ground), height * 0.34 * k, 1.4);
}

// The happy row's twinkles round the figure's shoulders, kept inside the cell.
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

  const auto place = [&](QPainter& p) {
    p.resetTransform();
    p.scale(kZoom, kZoom);
    // Rocking turns about the figure's middle, so it stays centred in its cell.
    const double middle = height * 0.45;
    p.translate(kCell / 2.0, ground - m.lift - middle);
    p.rotate(m.tilt);
    p.translate(0, middle);
    p.scale(m.sx * cell.unit, m.sy * cell.unit);
  };
  QImage figure = NewImage(kCell * kZoom, kCell * kZoom);
  {
    QPainter p(&figure);
    Smooth(p);
    place(p);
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
    if (kind.decor) {
      place(p);
      kind.decor(p, cell);
    }
  }
  return big.scaled(kCell, kCell, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage MakeSheet(const Kind& kind, MotionTable motion, const double heights[4]) {
  QImage sheet = NewImage(4 * kCell, 4 * kCell, Qt::black);
  QPainter p(&sheet);
  for (int row = 0; row < 4; ++row) {
    for (int stage = 0; stage < 4; ++stage) {
      p.drawImage(stage * kCell, row * kCell,
                  PaintCell(kind, motion(stage, row), heights[stage], stage, row));
    }
  }
  return sheet;
}

}  // namespace chars

QImage MakeCharSheet(int kind) {
  using namespace chars;
  static const Kind kinds[kCharKinds] = {
      {PaintEggStage, PaintEggMarks, {255, 250, 225, 210}, {255, 240, 190, 60}, {255, 200, 90}},
      {PaintPokoritchi, nullptr, {255, 240, 170, 220}, {255, 220, 100, 70}, {255, 200, 80}},
      {PaintYuratchi, nullptr, {240, 220, 255, 220}, {200, 160, 255, 80}, {255, 170, 230}},
      {PaintMarimotchi, nullptr, {215, 255, 200, 210}, {120, 220, 110, 70}, {190, 255, 140}},
      {PaintMinotchi, nullptr, {240, 230, 190, 210}, {200, 180, 110, 70}, {170, 230, 110}},
      {PaintAwaawatchi, nullptr, {220, 255, 255, 220}, {110, 230, 240, 80}, {150, 240, 255}},
      {PaintDorodorotchi, nullptr, {245, 225, 200, 210}, {190, 140, 90, 70}, {255, 210, 130}},
      {PaintMokumokutchi, nullptr, {255, 255, 255, 220}, {180, 210, 255, 80}, {170, 215, 255}},
      {PaintAtchitchi,
       PaintAtchitchiSparks,
       {255, 230, 170, 220},
       {255, 140, 40, 100},
       {255, 220, 90}},
      {PaintAkumatchi, nullptr, {235, 215, 255, 220}, {170, 100, 230, 80}, {255, 120, 200}},
      {PaintUfuufutchi, nullptr, {255, 230, 240, 220}, {255, 150, 200, 80}, {255, 150, 200}},
      {PaintPiyopiyotchi, nullptr, {255, 250, 200, 220}, {255, 235, 90, 70}, {255, 110, 90}},
  };
  if (kind < 0 || kind >= kCharKinds) return QImage();
  if (kind == 0) return MakeSheet(kinds[0], EggMotion, kEggHeights);
  return MakeSheet(kinds[kind], GrowingMotion, kGrowingHeights);
}

}  // namespace art
