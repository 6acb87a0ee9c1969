// Pictures of kakezan.pro: equal groups, so the learner can see "so many in each, so
// many times".

#include <QLinearGradient>
#include <QPainterPath>

#include "samples.h"
#include "samples_art.h"

namespace samples {

namespace {

// The white inner ellipse sits 1 pixel higher than the outer one, which leaves the rim slightly
// wider at the front.
void DrawPlate(QPainter& p, QPointF c, double rx, double ry) {
  p.setPen(QPen(QColor(170, 190, 210), 1.5));
  p.setBrush(QColor(236, 244, 252));
  p.drawEllipse(c, rx, ry);
  p.setBrush(Qt::white);
  p.drawEllipse(c + QPointF(0, -1), rx * 0.72, ry * 0.62);
}

// `left` is the centre of the first ball, not the end of the stick. The other balls follow at 30
// pixel steps, and at 29 pixels wide they stay separate enough to count.
void DrawDangoSkewer(QPainter& p, QPointF left) {
  p.setPen(QPen(QColor(200, 160, 100), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(left + QPointF(-18, 0), left + QPointF(122, 0));  // the stick
  // The loop below indexes this array up to 3, so the number of colours and the number of balls
  // must change together.
  const QColor balls[] = {{250, 170, 190}, {252, 250, 242}, {170, 212, 135}, {250, 170, 190}};
  for (int i = 0; i < 4; ++i) {
    const QPointF c = left + QPointF(30 * i, 0);
    p.setPen(QPen(balls[i].darker(135), 1.2));
    p.setBrush(balls[i]);
    p.drawEllipse(c, 14.5, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(c + QPointF(-5, -5), 4, 3);
  }
}

}  // namespace

QImage PaintDango() {
  QImage image = NewCard(QColor(120, 190, 140));
  QPainter p;
  Begin(p, image);
  for (int i = 0; i < 3; ++i) {
    // Rows fall at y = 50, 124 and 198. The plate is centred 12 pixels below the balls, so they
    // seem to rest on it, and the ball centres run from x = 55 to 145, centred on the plate's 100.
    const double y = 50 + 74 * i;
    DrawPlate(p, QPointF(100, y + 12), 82, 24);
    DrawDangoSkewer(p, QPointF(55, y));
  }
  return image;
}

QImage PaintChoco() {
  QImage image = NewCard(QColor(190, 140, 100));
  QPainter p;
  Begin(p, image);
  DrawLabel(p, QRectF(40, 30, 120, 28), QString::fromUtf8("チョコレート"), QColor(246, 232, 218),
            QColor(130, 80, 50));
  // Six pieces and five gaps take 6 * 25 + 5 * 4 = 170 pixels, so left = 15 centres them on the
  // 200 pixel card. Changing the size or gap means recalculating left.
  const double size = 25, gap = 4, left = 15, top = 90;
  p.setPen(QPen(QColor(80, 45, 25), 1.5));
  p.setBrush(QColor(105, 62, 38));
  p.drawRoundedRect(QRectF(left - 5, top - 5, 6 * size + 5 * gap + 10, 3 * size + 2 * gap + 10), 6,
                    6);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 6; ++col) {
      const QRectF piece(left + col * (size + gap), top + row * (size + gap), size, size);
      // The gradient uses card coordinates, so it is rebuilt for each piece; one shared gradient
      // would shade the bar as a whole.
      QLinearGradient g(piece.topLeft(), piece.bottomRight());
      g.setColorAt(0, QColor(170, 112, 76));
      g.setColorAt(1, QColor(122, 74, 46));
      p.setPen(QPen(QColor(190, 135, 95), 1));
      p.setBrush(g);
      p.drawRoundedRect(piece, 3, 3);
    }
  }
  for (int i = 0; i < 3; ++i) {  // a few hearts under the bar, for fun only
    QPainterPath heart;
    const QPointF c(60 + 40 * i, 212);
    // The outline starts and ends at the bottom point; the two curves meet in the notch at the
    // top.
    heart.moveTo(c + QPointF(0, 6));
    heart.cubicTo(c + QPointF(-12, -2), c + QPointF(-6, -12), c + QPointF(0, -5));
    heart.cubicTo(c + QPointF(6, -12), c + QPointF(12, -2), c + QPointF(0, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 170, 180));
    p.drawPath(heart);
  }
  return image;
}

namespace {

void DrawCake(QPainter& p, QPointF c) {
  DrawPlate(p, c + QPointF(0, 18), 29, 8);
  const QRectF body(c.x() - 25, c.y() - 12, 50, 30);
  p.setPen(QPen(QColor(215, 175, 120), 1.2));
  p.setBrush(QColor(252, 228, 176));  // sponge
  p.drawRoundedRect(body, 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 180, 190));  // jam between the layers
  // Inset by 1 pixel on both sides to keep the sponge's outline visible.
  p.drawRect(QRectF(body.left() + 1, c.y() + 3, body.width() - 2, 4));
  p.setPen(QPen(QColor(235, 220, 210), 1.2));
  p.setBrush(QColor(255, 252, 248));  // cream on top
  // Centred on the sponge's top edge, so the cream hides that edge and bulges above it.
  p.drawEllipse(QPointF(c.x(), c.y() - 12), 25, 8);
  // The tips reach c.y - 11, inside the cream. Berries of this size are about 12 pixels wide, so
  // steps of 15 keep the three apart.
  for (int i = -1; i <= 1; ++i) DrawStrawberry(p, c + QPointF(15 * i, -19), 8);
}

}  // namespace

QImage PaintKeki() {
  QImage image = NewCard(QColor(240, 150, 170));
  QPainter p;
  Begin(p, image);
  DrawLabel(p, QRectF(60, 24, 80, 26), QString::fromUtf8("ケーキ"), QColor(255, 230, 236),
            QColor(200, 90, 120));
  // Plates are 58 pixels wide and so is the step, so neighbours just meet. The lower row is
  // shifted by half a step, 29, to centre its two cakes under the three: 5 cakes, 15 strawberries.
  for (int i = 0; i < 3; ++i) DrawCake(p, QPointF(42 + 58 * i, 104));
  for (int i = 0; i < 2; ++i) DrawCake(p, QPointF(71 + 58 * i, 190));
  return image;
}

}  // namespace samples
