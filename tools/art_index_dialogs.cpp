// The backgrounds of the problem index dialogs, in the main window's walnut and oak: a
// dark groove behind each white caption, an oak frame around the list and the buttons,
// and the mascot with its school things in the space the controls leave free.

#include <QLinearGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

const QColor kWalnut(128, 84, 50);

// Starts painting `image` as a walnut board of width x height.
void BeginWalnut(QImage& image, QPainter& p, int width, int height) {
  image = NewImage(width, height, kWalnut);
  p.begin(&image);
  Smooth(p);
  FillWood(p, RoundRect(QRectF(0, 0, width, height), 0), kWalnut, 5);
}

// A recess in the wood that keeps white text with its black shadow clear.
void Groove(QPainter& p, const QRectF& r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 22, 10, 80));
  p.drawRoundedRect(r, 5, 5);
  p.setPen(QPen(QColor(30, 16, 6, 120), 1));
  p.drawLine(QPointF(r.left() + 4, r.top() + 0.5), QPointF(r.right() - 4, r.top() + 0.5));
  p.setPen(QPen(QColor(255, 220, 170, 70), 1));
  p.drawLine(QPointF(r.left() + 4, r.bottom() + 0.5), QPointF(r.right() - 4, r.bottom() + 0.5));
}

// A raised oak frame with a lit top edge and a shadow below.
void OakFrame(QPainter& p, const QRectF& r, uint32_t seed) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(r.translated(1, 1.5), 5, 5);
  FillWood(p, RoundRect(r, 5), kOak, seed);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(90, 56, 30), 1));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  p.setPen(QPen(QColor(240, 200, 150, 170), 1));
  p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
}

// Three exercise books lying on each other, the lowest resting on `base`.
void DrawBooks(QPainter& p, QPointF base, double width) {
  const struct {
    double dx, w;
    QColor cover;
  } books[] = {{0, 1.0, {70, 130, 200}}, {0.06, 0.9, {230, 96, 90}}, {-0.03, 0.84, {96, 176, 100}}};
  const double h = width * 0.16;
  double y = base.y();
  for (const auto& b : books) {
    const QRectF r(base.x() + b.dx * width, y - h, b.w * width, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(r.translated(1, 1), 2, 2);
    p.setBrush(b.cover);
    p.setPen(QPen(b.cover.darker(150), 0.8));
    p.drawRoundedRect(r, 2, 2);
    p.setPen(Qt::NoPen);  // the pages, seen from the side
    p.setBrush(QColor(252, 246, 228));
    p.drawRect(QRectF(r.left() + 3, r.top() + h * 0.25, r.width() - 5, h * 0.5));
    p.setPen(QPen(QColor(200, 190, 170), 0.5));
    p.drawLine(QPointF(r.left() + 3, r.center().y()), QPointF(r.right() - 2, r.center().y()));
    p.setPen(Qt::NoPen);  // a band on the spine
    p.setBrush(b.cover.lighter(135));
    p.drawRect(QRectF(r.left() + r.width() * 0.12, r.top(), r.width() * 0.08, h));
    y -= h;
  }
}

void DrawHelper(QPainter& p, QPointF ground, double scale, double arm) {
  DrawMascotShadow(p, ground, scale, 0);
  Pose pose;
  pose.arm_degrees = arm;
  pose.cheer = arm > 90;
  DrawMascot(p, ground, scale, pose);
}

}  // namespace

QImage MakeProSelectBack() {
  QImage image;
  QPainter p;
  BeginWalnut(image, p, 400, 200);
  Groove(p, QRectF(5, 2, 268, 23));
  OakFrame(p, QRectF(5, 27, 273, 123), 13);  // around the list of titles
  // Below the list, left of the buttons: the mascot beside its books.
  DrawBooks(p, QPointF(60, 191), 62);
  DrawApple(p, QPointF(92, 155), 7);
  DrawPencil(p, QPointF(118, 190), QPointF(138, 160), 5);
  DrawHelper(p, QPointF(32, 192), 0.5, 150);
  DrawStar(p, QPointF(140, 158), 5, QColor(255, 206, 70), QColor(200, 140, 36));
  DrawSparkle(p, QPointF(10, 160), 2.5, QColor(255, 240, 190, 210));
  DrawSparkle(p, QPointF(58, 158), 2, QColor(255, 240, 190, 180));
  p.end();
  return image;
}

QImage MakeProInputBack() {
  QImage image;
  QPainter p;
  BeginWalnut(image, p, 500, 300);
  for (double top : {3.0, 31.0, 60.0, 92.0, 124.0}) Groove(p, QRectF(2, top, 82, 25));
  Groove(p, QRectF(146, 3, 63, 25));
  OakFrame(p, QRectF(378, 27, 96, 127), 17);  // behind the four buttons
  // The rail's pencil and star, as on the main window.
  DrawPencil(p, QPointF(322, 21), QPointF(392, 9), 7);
  DrawStar(p, QPointF(408, 15), 7, QColor(255, 206, 70), QColor(200, 140, 36));
  DrawSparkle(p, QPointF(318, 7), 2.5, QColor(255, 240, 190, 200));
  DrawSparkle(p, QPointF(430, 9), 2, QColor(255, 240, 190, 170));
  // Right of the stage boxes: the mascot keeps the register with its books.
  DrawBooks(p, QPointF(200, 156), 70);
  DrawApple(p, QPointF(240, 115), 7, kGreenApple);
  DrawHelper(p, QPointF(314, 156), 0.7, 20);
  DrawStar(p, QPointF(270, 100), 4.5, QColor(255, 206, 70), QColor(200, 140, 36));
  p.end();
  return image;
}

}  // namespace art
