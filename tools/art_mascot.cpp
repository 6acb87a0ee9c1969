// The mascot "ぽこりっち": a round chick with big eyes and rosy cheeks.

#include <QLinearGradient>
#include <QRadialGradient>

#include "art_paint.h"

namespace art {

namespace {

// Colours shared by the whole figure: the tuft and the middle of the body gradient both use kBody,
// so they stay matched when it changes.
const QColor kOutline(176, 112, 38);
const QColor kBody(255, 214, 84);

// Egg-shaped body, wider near the bottom, between y = top and y = bottom.
QPainterPath Body(double top, double bottom, double half) {
  // The outline runs clockwise from the top, and the left half mirrors the right, so a changed
  // factor must change in both. The widest point lies 0.58 of the way down: for Body(-58, -2, 30),
  // h is 56 and the body is 60 wide at y = -25.5.
  const double h = bottom - top;
  QPainterPath path;
  path.moveTo(0, top);
  path.cubicTo(0.6 * half, top, half, top + 0.32 * h, half, top + 0.58 * h);
  path.cubicTo(half, top + 0.86 * h, 0.55 * half, bottom, 0, bottom);
  path.cubicTo(-0.55 * half, bottom, -half, top + 0.86 * h, -half, top + 0.58 * h);
  path.cubicTo(-half, top + 0.32 * h, -0.6 * half, top, 0, top);
  return path;
}

// Draws an ellipse `reach` below the pivot after turning the axes, so 0 degrees hangs straight
// down and 180 points up. Positive angles swing it to the left on screen, because y grows
// downwards.
void Limb(QPainter& p, QPointF pivot, double degrees, double rx, double ry, double reach) {
  p.save();
  p.translate(pivot);
  p.rotate(degrees);
  p.drawEllipse(QPointF(0, reach), rx, ry);
  p.restore();
}

// Leaves the painter without a pen, which DrawFace relies on to paint the cheeks without an
// outline.
void DrawEye(QPainter& p, QPointF c) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(62, 40, 36));
  p.drawEllipse(c, 5.6, 7.2);
  p.setBrush(Qt::white);
  p.drawEllipse(c + QPointF(-1.6, -2.6), 2.4, 2.6);
  p.setBrush(QColor(255, 255, 255, 200));
  p.drawEllipse(c + QPointF(1.9, 2.8), 1.1, 1.1);
}

void DrawFace(QPainter& p, bool cheer) {
  DrawEye(p, QPointF(-11, -34));
  DrawEye(p, QPointF(11, -34));
  p.setBrush(QColor(255, 118, 140, 150));
  p.drawEllipse(QPointF(-21, -23), 6, 4);
  p.drawEllipse(QPointF(21, -23), 6, 4);

  p.setPen(QPen(QColor(200, 100, 30), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(250, 142, 50));
  QPainterPath upper, lower;
  // The open mouth goes first so that the upper beak covers its top edge. Its curve sinks to y =
  // -19.75, while the shortened upper beak ends at -23, leaving the red visible between them.
  if (cheer) {
    lower.moveTo(-4, -23.5);
    lower.quadTo(0, -16, 4, -23.5);
    lower.closeSubpath();
    p.setBrush(QColor(200, 70, 60));
    p.drawPath(lower);
    p.setBrush(QColor(250, 142, 50));
  }
  upper.moveTo(-5, -27.5);
  upper.quadTo(0, -30, 5, -27.5);
  upper.lineTo(0, cheer ? -23 : -21.5);
  upper.closeSubpath();
  p.drawPath(upper);
}

}  // namespace

void DrawMascotShadow(QPainter& p, QPointF ground, double scale, double lift) {
  // A higher hop gives a smaller, fainter shadow. The lift is in design units and capped at 30, so
  // k never drops below 1/3; a lift of 19 gives k = 0.58 and alpha 34.
  const double k = 1.0 - std::min(lift, 30.0) / 45.0;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 110, 80, static_cast<int>(60 * k)));
  p.drawEllipse(ground, 22 * scale * k, 4 * scale * k);
  p.restore();
}

void DrawMascot(QPainter& p, QPointF ground, double scale, const Pose& pose) {
  p.save();
  p.translate(ground);
  p.scale(scale, scale);
  // The lift is applied before the squash, so stretching the figure does not change its height
  // above the ground. The squash works about the point under the feet, which therefore stay
  // planted; at scale 0.5 a lift of 19 moves the figure up 9.5 pixels.
  p.translate(0, -pose.lift);
  p.scale(pose.sx, pose.sy);
  const QPen outline(kOutline, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(outline);

  p.setBrush(QColor(250, 150, 50));  // feet, half hidden by the body
  p.drawEllipse(QPointF(-10, -2.5), 7, 4);
  p.drawEllipse(QPointF(10, -2.5), 7, 4);
  p.setBrush(kBody);  // tuft
  // Adding 180 turns the three tufts upwards in a fan. Their roots start below the top of the body
  // at -58, so the body painted next hides them.
  for (double a : {-28.0, 0.0, 28.0}) Limb(p, QPointF(0, -55), a + 180, 3, 6.5, 5);

  QRadialGradient g(QPointF(-10, -44), 52);
  g.setColorAt(0, QColor(255, 246, 176));
  g.setColorAt(0.55, kBody);
  g.setColorAt(1, QColor(240, 170, 48));
  p.setBrush(g);
  const QPainterPath body = Body(-58, -2, 30);
  p.drawPath(body);
  p.save();
  // The clip keeps the pale belly inside the body's outline, and the restore ends it before the
  // face and arms are drawn.
  p.setClipPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 242, 196, 170));
  p.drawEllipse(QPointF(0, -12), 17, 11);
  p.restore();

  DrawFace(p, pose.cheer);
  p.setPen(outline);
  p.setBrush(QColor(255, 200, 70));
  // Opposite signs make the arms mirror each other, both swinging outwards as the angle grows.
  // DrawFace has changed the pen, hence the outline being set again above.
  Limb(p, QPointF(-26, -28), pose.arm_degrees, 5, 9.5, 7);
  Limb(p, QPointF(26, -28), -pose.arm_degrees, 5, 9.5, 7);
  p.restore();
}

QImage MakeLogoStrip() {
  // Sitting, rising, higher, top of the hop; played 0,1,2,3,2,1,...
  const Pose poses[4] = {
      {0, 1.12, 0.88, 10, false},
      {7, 0.95, 1.07, 35, false},
      {14, 0.98, 1.03, 70, false},
      {19, 1.0, 1.0, 150, true},
  };
  QImage strip = NewImage(200, 50, kLogoBack);
  QPainter p(&strip);
  Smooth(p);
  const double scale = 0.5;
  // Each frame is a 50 pixel square with the ground at y = 46. The clip stops shadow, arms and
  // sparkles from spilling into the neighbouring frame, and the shadow comes first so the feet
  // stand on it.
  for (int k = 0; k < 4; ++k) {
    const QPointF ground(50 * k + 25, 46);
    p.save();
    p.setClipRect(QRectF(50 * k, 0, 50, 50));
    DrawMascotShadow(p, ground, scale, poses[k].lift);
    DrawMascot(p, ground, scale, poses[k]);
    if (k == 3) {
      DrawSparkle(p, ground + QPointF(-17, -36), 4, QColor(255, 190, 60));
      DrawSparkle(p, ground + QPointF(18, -32), 3, QColor(255, 140, 170));
      DrawSparkle(p, ground + QPointF(-19, -14), 2.5, QColor(120, 190, 255));
    } else if (k == 2) {
      DrawSparkle(p, ground + QPointF(18, -30), 2.5, QColor(255, 190, 60));
    }
    p.restore();
  }
  return strip;
}

QImage MakeIcon(int size) {
  const int big = size * 4;  // painted large, then scaled down for soft edges
  QImage image = NewImage(big, big);
  QPainter p(&image);
  Smooth(p);
  // The white border is 3.5% wide and centred on the plate's edge, so it reaches 1.75% outwards
  // and fits in this 3% margin.
  const double m = big * 0.03;
  QLinearGradient g(0, 0, 0, big);
  g.setColorAt(0, QColor(170, 222, 255));
  g.setColorAt(1, QColor(255, 196, 214));
  p.setPen(QPen(QColor(255, 255, 255), big * 0.035));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(m, m, big - 2 * m, big - 2 * m), big * 0.22, big * 0.22);
  // Small icons show mostly the face: a larger figure, clipped to the plate.
  const bool tiny = size <= 16;
  p.setClipPath(RoundRect(QRectF(m, m, big - 2 * m, big - 2 * m), big * 0.22));
  Pose pose;
  pose.arm_degrees = 25;
  // A smaller divisor means a larger figure: size 16 gives big = 64 and scale 1, so the roughly 68
  // unit mascot overfills the plate, while size 32 gives 128 / 82 = 1.56.
  const double scale = big / (tiny ? 64.0 : size <= 32 ? 82.0 : 88.0);
  DrawMascot(p, QPointF(big / 2.0, big * (tiny ? 1.0 : 0.92)), scale, pose);
  // Painting has to be finished before the image is read for scaling.
  p.end();
  return image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace art
