// The splash title: pastel sky, the program's name, and a badge for the animated logo.

#include <QLinearGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

// Where the splash draws the logo frames over this picture.
const QRect kLogoRect(237, 40, 50, 50);

// Paints from back to front: the gradient covers the whole 300 x 100 picture, so it must come
// before the rainbow, the clouds and the sparkles.
void DrawSky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, 100);
  sky.setColorAt(0, QColor(176, 220, 255));
  sky.setColorAt(0.55, QColor(214, 236, 255));
  sky.setColorAt(1, QColor(255, 222, 236));
  p.fillRect(QRect(0, 0, 300, 100), sky);

  QPen arc(Qt::NoPen);  // a faint rainbow behind the name
  const QColor bands[] = {
      {255, 170, 170, 70}, {255, 220, 150, 70}, {190, 235, 170, 70}, {170, 200, 255, 70}};
  for (int i = 0; i < 4; ++i) {
    p.setPen(QPen(bands[i], 4, Qt::SolidLine, Qt::FlatCap));
    // The radii are 118, 114, 110 and 106; steps equal to the pen width make the bands touch
    // without overlapping.
    const double r = 118 - i * 4;
    // Qt counts arc angles in sixteenths of a degree, so this runs from 20 to 160 degrees. The
    // centre (118, 132) is below the picture, and the outer band peaks at y = 14.
    p.drawArc(QRectF(118 - r, 132 - r, 2 * r, 2 * r), 20 * 16, 140 * 16);
  }
  // Drawn after the rainbow and not quite opaque, so the bands still show faintly where a cloud
  // crosses them.
  DrawCloud(p, QPointF(28, 90), 70, QColor(255, 255, 255, 220));
  DrawCloud(p, QPointF(200, 94), 80, QColor(255, 255, 255, 200));
  DrawCloud(p, QPointF(165, 14), 44, QColor(255, 255, 255, 170));
  DrawCloud(p, QPointF(268, 12), 50, QColor(255, 255, 255, 190));
  const struct {
    QPointF at;
    double r;
    QColor c;
  } sparkles[] = {{{122, 14}, 4, {255, 200, 90}},
                  {{215, 22}, 3, {255, 150, 190}},
                  {{140, 30}, 2.5, {150, 190, 255}},
                  {{8, 10}, 3, {255, 190, 90}},
                  {{226, 84}, 2.5, {255, 170, 200}}};
  for (const auto& s : sparkles) DrawSparkle(p, s.at, s.r, s.c);
}

void DrawBadge(QPainter& p) {
  // Leaves a margin of 4 on each side of kLogoRect; if one of the two moves, the other must
  // follow.
  const QRectF inner(233, 36, 58, 58);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(170, 120, 150, 60));
  // Reaches 1 further right and 2 further down than the rim drawn over it, so only that edge shows
  // as a shadow.
  p.drawRoundedRect(inner.adjusted(-3, -2, 5, 6), 11, 11);
  QLinearGradient rim(0, 32, 0, 98);
  rim.setColorAt(0, QColor(255, 214, 228));
  rim.setColorAt(1, QColor(246, 160, 190));
  p.setBrush(rim);
  p.setPen(QPen(Qt::white, 1.5));
  p.drawRoundedRect(inner.adjusted(-4, -4, 4, 4), 12, 12);
  p.setPen(QPen(QColor(210, 120, 150), 1));
  p.setBrush(kLogoBack);
  p.drawRoundedRect(inner, 8, 8);
  // The square under the animation must be exactly the frames' background.
  p.save();
  // Smoothing could blend the square's edge pixels with what lies beneath. The save and restore
  // around it keep the star below smoothed.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(kLogoRect, kLogoBack);
  p.restore();
  DrawStar(p, QPointF(291, 33), 6, QColor(255, 206, 70), QColor(215, 150, 40));
}

void DrawNames(QPainter& p) {
  QLinearGradient fill(0, 32, 0, 80);
  fill.setColorAt(0, QColor(255, 164, 96));
  fill.setColorAt(1, QColor(248, 92, 140));
  const QPainterPath name = FittedText(QString::fromUtf8("ぽこりっち"),
                                       Font("IPAPGothic", 50, true), QRectF(10, 28, 212, 52));
  DrawOutlinedText(p, name, fill, Qt::white, 7, QColor(196, 150, 205, 170), QPointF(2, 2.5));

  const QPainterPath series = FittedText(QString::fromUtf8("ホルテア"),
                                         Font("IPAPGothic", 17, true), QRectF(12, 5, 90, 20));
  // Moves the lettering so that its real left edge is at x = 14, wherever the fitting put it: a
  // left edge of 30 gives a shift of -16.
  DrawOutlinedText(p, series.translated(-series.boundingRect().left() + 14, 0),
                   QColor(84, 110, 196), Qt::white, 4, QColor(120, 140, 200, 90), QPointF(1, 1.5));

  const QPainterPath studio = FittedText(QString::fromUtf8("ミトラ 工房"),
                                         Font("IPAPGothic", 11, true), QRectF(120, 84, 104, 13));
  // Aligns the right edge at x = 222, where the box of the large name ends (10 + 212).
  const QPointF shift(222 - studio.boundingRect().right(), 0);
  DrawOutlinedText(p, studio.translated(shift), QColor(120, 96, 150), QColor(255, 255, 255, 230), 3,
                   QColor(0, 0, 0, 0), QPointF(0, 0));
}

}  // namespace

// The sky fills everything, so it goes first; the badge and the names are then laid over it.
QImage MakeTitle() {
  QImage image = NewImage(300, 100, Qt::white);
  QPainter p(&image);
  Smooth(p);
  DrawSky(p);
  DrawBadge(p);
  DrawNames(p);
  return image;
}

}  // namespace art
