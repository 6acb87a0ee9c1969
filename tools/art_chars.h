#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

// The raising game's characters. A sheet is 4 x 4 cells of 50 x 50 pixels on black:
// columns are growth stages, rows are poses. The program shows one cell at a time.
namespace art::chars {

// What a row does to the figure.
struct Motion {
  double lift = 0;        // pixels above the ground
  double sx = 1, sy = 1;  // squash and stretch about the feet
  double tilt = 0;        // degrees about the middle; positive leans right
  double look = 0;        // pupils, -1 to the left .. 1 to the right
  bool blink = false;
  bool happy = false;  // eyes shut in a smile, mouth open
  double arms = 20;    // 0 hangs down, about 150 is raised
  bool sparkle = false;
};

// What a kind's painter is given. The painter's origin is the point under the feet with y
// growing down; one design unit is `unit` pixels and the figure keeps within x -50..50,
// y -100..0 (sparkles excepted), so every stage uses the same box at its own scale.
struct Cell {
  int stage = 0;  // column: 0 youngest .. 3 grown up
  int row = 0;
  Motion m;
  double unit = 0.38;
  double Px(double pixels) const { return pixels / unit; }  // a size given in screen pixels
};

using KindPainter = void (*)(QPainter& p, const Cell& cell);

struct Kind {
  KindPainter paint;
  KindPainter decor;  // painted over the rim, for marks that float free of the figure
  QColor rim;         // the thin light edge that lifts the figure off the black
  QColor glow;        // the soft spot of light under the feet
  QColor sparkle;     // the happy row's twinkles
};
using MotionTable = Motion (*)(int stage, int row);

// Standing, blinking, hopping and cheering, the same at every stage.
Motion GrowingMotion(int stage, int row);
extern const double kGrowingHeights[4];
// The egg rocks and hops; the hatchling blinks, looks about and hops.
Motion EggMotion(int stage, int row);
extern const double kEggHeights[4];

// `heights` gives each stage's figure height in pixels.
QImage MakeSheet(const Kind& kind, MotionTable motion, const double heights[4]);

// Shared parts, all in design units.

// A face on the eye line `y`: eyes `eyes` either side of the middle, cheeks `cheeks` out and
// a mouth below, all following the row's look, blink and smile.
struct Face {
  double y, eyes, cheeks;
  QColor iris = QColor(58, 34, 40);
  QColor blush = QColor(255, 120, 150, 150);
  double blush_size = 1;
  bool mouth = true;  // false when the kind draws its own
};
// Returns where the mouth goes.
QPointF DrawFace(QPainter& p, const Cell& c, const Face& face);

struct Eyes {
  QPointF left, right;  // centres
  double rx, ry;        // radii
  QColor iris = QColor(58, 34, 40);
};
void DrawEyes(QPainter& p, const Cell& c, const Eyes& eyes);
void DrawCheeks(QPainter& p, QPointF left, QPointF right, double rx, double ry,
                const QColor& colour = QColor(255, 120, 150, 150));
// A small smile, or an open laughing mouth when `open`.
void DrawMouth(QPainter& p, const Cell& c, QPointF at, double width, bool open);
// Fills `shape` with a soft light from the upper left and edges it in a darker tone.
void FillShaded(QPainter& p, const Cell& c, const QPainterPath& shape, const QColor& base,
                double edge_darker = 165);
// A glossy dab of light, as on a round toy.
void DrawShine(QPainter& p, QPointF at, double rx, double ry, double degrees, int alpha = 150);
// Five round petals about a coloured heart; `size` 1 is about 5 pixels across.
void DrawFlower(QPainter& p, const Cell& c, QPointF at, double size, const QColor& petals,
                const QColor& heart);
// An ellipse hanging `reach` from `pivot`, turned by `degrees` (arms, wings, feet).
void DrawNub(QPainter& p, QPointF pivot, double degrees, double rx, double ry, double reach);
QPainterPath Ellipse(QPointF centre, double rx, double ry);

// The kinds, one file each; the egg sheet paints its own columns.
void PaintEggStage(QPainter& p, const Cell& c);
void PaintEggMarks(QPainter& p, const Cell& c);
void PaintPokoritchi(QPainter& p, const Cell& c);
void PaintYuratchi(QPainter& p, const Cell& c);
void PaintMarimotchi(QPainter& p, const Cell& c);
void PaintMinotchi(QPainter& p, const Cell& c);
void PaintAwaawatchi(QPainter& p, const Cell& c);
void PaintDorodorotchi(QPainter& p, const Cell& c);
void PaintMokumokutchi(QPainter& p, const Cell& c);
void PaintAtchitchi(QPainter& p, const Cell& c);
void PaintAtchitchiSparks(QPainter& p, const Cell& c);
void PaintAkumatchi(QPainter& p, const Cell& c);
void PaintUfuufutchi(QPainter& p, const Cell& c);
void PaintPiyopiyotchi(QPainter& p, const Cell& c);

// The chick both yellow kinds and the hatchling are built on.
struct Chick {
  QColor body, light, edge;
  double top;   // head top, units (negative)
  double half;  // half the body's width
  bool legs;    // a round ball on thin legs rather than an egg sitting on its feet
};
void DrawChickBody(QPainter& p, const Cell& c, const Chick& chick);
void DrawChickWings(QPainter& p, const Cell& c, const Chick& chick, double size);
void DrawChickFace(QPainter& p, const Cell& c, const Chick& chick, double eye_y);

}  // namespace art::chars
