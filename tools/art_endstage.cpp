// The stage-end window's background: a calm night sky for white text on the left, the
// mascot cheering on a cloud among confetti on the right.
//
// The window stretches this 400 x 300 picture onto 310 x 171, squashing it more in height
// than in width, so round things are painted taller here to look round there.

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

constexpr double kWidth = 400, kHeight = 300;
constexpr double kShownWidth = 310, kShownHeight = 171;
constexpr double kTall = (kHeight / kShownHeight) / (kWidth / kShownWidth);

// Where the window puts its text, in this picture's pixels: stars stay dim there.
QRectF Shown(double x, double y, double w, double h) {
  const double sx = kWidth / kShownWidth, sy = kHeight / kShownHeight;
  return QRectF(x * sx, y * sy, w * sx, h * sy);
}
const QRectF kTextAreas[] = {Shown(10, 16, 300, 26), Shown(10, 46, 196, 60),
                             Shown(90, 120, 206, 30)};

bool UnderText(QPointF at) {
  for (const QRectF& r : kTextAreas) {
    if (r.adjusted(-4, -4, 4, 4).contains(at)) return true;
  }
  return false;
}

void DrawSky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0, QColor(16, 22, 60));
  sky.setColorAt(0.55, QColor(30, 42, 100));
  sky.setColorAt(1, QColor(58, 52, 118));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
  QRadialGradient glow(QPointF(330, 160), 150);  // a soft light behind the mascot
  glow.setColorAt(0, QColor(120, 140, 255, 70));
  glow.setColorAt(1, QColor(120, 140, 255, 0));
  p.fillRect(QRectF(0, 0, kWidth, kHeight), glow);

  Rng rng(2024);
  for (int i = 0; i < 140; ++i) {
    const QPointF at(rng.Range(0, kWidth), rng.Range(0, kHeight * 0.86));
    const double r = rng.Range(0.4, 1.3);
    const int alpha =
        UnderText(at) ? static_cast<int>(rng.Range(30, 80)) : static_cast<int>(rng.Range(90, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 220, alpha));
    p.drawEllipse(at, r, r * kTall);
  }
}

void DrawHills(QPainter& p) {
  const struct {
    double x, r;
    QColor top, bottom;
  } hills[] = {{60, 160, {34, 70, 96}, {20, 44, 66}}, {330, 190, {28, 58, 86}, {18, 38, 60}}};
  for (const auto& h : hills) {
    QLinearGradient g(0, 262, 0, kHeight);
    g.setColorAt(0, h.top);
    g.setColorAt(1, h.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(h.x, 262 + h.r * 0.18), h.r, h.r * 0.2);
  }
}

// A quiet panel behind the labels and their boxes.
void DrawPanel(QPainter& p) {
  const QRectF panel = Shown(8, 44, 202, 64);
  p.setPen(QPen(QColor(255, 255, 255, 45), 1.2));
  p.setBrush(QColor(6, 10, 36, 90));
  p.drawRoundedRect(panel, 10, 10 * kTall);
}

void DrawMoonAndShootingStar(QPainter& p) {
  p.save();
  p.scale(1, kTall);
  const QPointF moon(372, 13);  // clear of the message line below it
  QPainterPath crescent;
  crescent.addEllipse(moon, 10.5, 10.5);
  QPainterPath bite;
  bite.addEllipse(moon + QPointF(5, -3), 9, 9);
  QRadialGradient g(moon, 14);
  g.setColorAt(0, QColor(255, 250, 210));
  g.setColorAt(1, QColor(255, 220, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(crescent.subtracted(bite));

  QLinearGradient tail(230, 6, 282, 20);
  tail.setColorAt(0, QColor(255, 255, 255, 0));
  tail.setColorAt(1, QColor(255, 255, 230, 220));
  p.setPen(QPen(QBrush(tail), 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(230, 6), QPointF(282, 20));
  p.restore();
  DrawSparkle(p, QPointF(283, 20 * kTall), 4, QColor(255, 255, 235));
}

void DrawConfetti(QPainter& p) {
  const QColor colours[] = {
      {255, 120, 150}, {255, 210, 80}, {120, 210, 255}, {150, 230, 140}, {220, 160, 255}};
  Rng rng(77);
  for (int i = 0; i < 26; ++i) {
    const QPointF at(rng.Range(276, 394), rng.Range(70, 215));
    p.save();
    p.translate(at);
    p.scale(1, kTall);
    p.rotate(rng.Range(0, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(colours[i % 5]);
    if (i % 3 == 0) {
      p.drawEllipse(QPointF(0, 0), 1.8, 1.8);
    } else {
      p.drawRect(QRectF(-2.4, -1.1, 4.8, 2.2));
    }
    p.restore();
  }
}

void DrawCheeringMascot(QPainter& p) {
  p.save();
  p.scale(1, kTall);
  const double ground = 131;  // in the taller frame; the cloud ends just above the button
  DrawCloud(p, QPointF(332, ground + 6), 92, QColor(236, 240, 255, 235));
  Pose cheer;
  cheer.arm_degrees = 150;
  cheer.cheer = true;
  cheer.lift = 2;
  DrawMascot(p, QPointF(330, ground), 0.74, cheer);
  DrawSparkle(p, QPointF(296, ground - 52), 4.5, QColor(255, 220, 100));
  DrawSparkle(p, QPointF(368, ground - 46), 3.5, QColor(255, 160, 200));
  DrawSparkle(p, QPointF(380, ground - 14), 2.5, QColor(150, 210, 255));
  p.restore();
}

}  // namespace

QImage MakeEndStageBack() {
  QImage image = NewImage(static_cast<int>(kWidth), static_cast<int>(kHeight), Qt::black);
  QPainter p(&image);
  Smooth(p);
  DrawSky(p);
  DrawHills(p);
  DrawPanel(p);
  DrawMoonAndShootingStar(p);
  DrawConfetti(p);
  DrawCheeringMascot(p);
  return image;
}

}  // namespace art
