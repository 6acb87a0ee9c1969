#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <initializer_list>

// Small painting helpers shared by the picture generators.
namespace art {

// The flat colour behind the logo frames. The title's badge is filled with exactly
// this colour, so the animation the splash draws over it blends in.
inline const QColor kLogoBack(226, 244, 232);

// A tiny deterministic generator: every build must paint the same pixels.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed) {}
  double Next();  // in [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t state_;
};

QImage NewImage(int width, int height, const QColor& fill = Qt::transparent);
void Smooth(QPainter& p);
QFont Font(const char* family, int pixels, bool bold);

// `text` as a path, scaled down when needed and centred in `box`.
QPainterPath FittedText(const QString& text, const QFont& font, const QRectF& box);
// Text with a soft shadow and a rounded outline, then its own fill on top.
void DrawOutlinedText(QPainter& p, const QPainterPath& text, const QBrush& fill,
                      const QColor& outline, double outline_width, const QColor& shadow,
                      QPointF shadow_offset);

QPainterPath Star(QPointF centre, double radius, double inner_ratio = 0.45, int points = 5);
void DrawStar(QPainter& p, QPointF centre, double radius, const QColor& fill, const QColor& edge);
void DrawSparkle(QPainter& p, QPointF centre, double radius, const QColor& colour);
void DrawCloud(QPainter& p, QPointF centre, double width, const QColor& colour);
void DrawPencil(QPainter& p, QPointF tail, QPointF tip, double thickness);
// The colours of a fruit: highlight, body and rim.
struct Fruit {
  QColor light, mid, dark;
};
inline const Fruit kRedApple{{255, 150, 135}, {232, 64, 60}, {170, 32, 40}};
inline const Fruit kGreenApple{{214, 240, 140}, {140, 200, 70}, {80, 140, 40}};

void DrawApple(QPainter& p, QPointF centre, double radius, const Fruit& fruit = kRedApple);
// Wood: a warm gradient with wavy grain lines, clipped to `shape`.
void FillWood(QPainter& p, const QPainterPath& shape, const QColor& base, uint32_t seed);
QPainterPath RoundRect(const QRectF& rect, double radius);

// Blackboards, as on the main window and the small boards of the dialogs.
// The oak of their frames.
inline const QColor kOak(204, 150, 92);
// The green of a board, lighter round `light` and dark `radius` away from it.
QRadialGradient BoardGreen(QPointF light, double radius);
// The shadow of a frame's top rail falling on a board, fading down `band`.
void ShadeFromTop(QPainter& p, const QRectF& band);
// A board's green filling `board`, shaded `top` pixels down from the frame
// above and `left` pixels in from the frame on the left (0: no left shade).
void FillBoard(QPainter& p, const QRectF& board, QPointF light, double radius, double top,
               double left);
// Old chalk dust: `specks` faint specks over `area` and cut at its edges, of
// alpha 8 up to `maxAlpha` and radii 0.3 up to `maxRadius`.
void DrawChalkDust(QPainter& p, Rng& rng, const QRectF& area, int specks, double maxAlpha,
                   double maxRadius);
// A small board in an oak frame, as the dialogs have it: the wood fills
// `wood` with a light edge round `edge`; the board has a dark rim and
// `specks` specks of old chalk dust.
struct FramedBoard {
  QRectF wood, edge, board;
  uint32_t woodSeed;
  QPointF light;
  double lightRadius;
  double leftShade;
  uint32_t dustSeed;
  int specks;
};
void DrawFramedBoard(QPainter& p, const FramedBoard& b);
// A wooden chalk tray along `tray`, with its shadow under it.
void DrawChalkTray(QPainter& p, const QRectF& tray, uint32_t seed);
struct ChalkStick {
  QRectF stick;
  QColor colour;
};
// Sticks of chalk lying on a tray, their ends rounded by `radius`.
void DrawChalkSticks(QPainter& p, std::initializer_list<ChalkStick> sticks, double radius);

// The mascot, standing on `ground` (the point under its feet), `scale` pixels per
// design unit; the body is 60 units wide and the whole figure about 68 units tall.
struct Pose {
  double lift = 0;         // units above the ground
  double sx = 1, sy = 1;   // squash and stretch
  double arm_degrees = 0;  // 0 hangs down along the body, about 150 is raised
  bool cheer = false;      // beak open
};
void DrawMascot(QPainter& p, QPointF ground, double scale, const Pose& pose);
void DrawMascotShadow(QPainter& p, QPointF ground, double scale, double lift);

}  // namespace art
