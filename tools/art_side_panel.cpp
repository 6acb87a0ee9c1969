// The main backdrop's right column (character window, value plates, command panel) and the
// small decorations of the top rail.

#include <QLinearGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

void DrawCharacterFrame(QPainter& p) {
  const QRectF outer(574, 4, 62, 60.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 80));
  p.drawRoundedRect(outer.translated(1, 1.5), 8, 8);
  FillWood(p, RoundRect(outer, 8), QColor(214, 162, 102), 21);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(250, 215, 165, 200), 1));
  // The light line goes down first, and the dark edge half a pixel further out then covers its
  // outer half, leaving a thin bevel.
  p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 7, 7);
  p.setPen(QPen(QColor(84, 52, 28), 1));
  p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(64, 40, 24));
  p.drawRoundedRect(QRectF(578, 8, 54, 54), 3, 3);
  // The black square leaves a 2 pixel dark rim on each side of it inside the rounded surround.
  p.fillRect(QRectF(580, 10, 50, 50), Qt::black);
  DrawStar(p, QPointF(575.5, 6), 4.5, QColor(255, 204, 64), QColor(190, 130, 30));
}

void DrawValuePlates(QPainter& p) {
  for (int i = 0; i < 4; ++i) {
    // Title band and plate repeat every 45 pixels. The first band begins at 64 and its plate ends
    // at 107, two pixels above the next band; the last plate ends at 242, four above the command
    // panel at 246. A larger step would run into that panel.
    const double y = 45.0 * i;
    // Needed on every pass, because the highlight at the end of the previous one leaves a white
    // pen set.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));  // a quiet band behind the white title
    p.drawRoundedRect(QRectF(577, 64 + y, 61, 21), 4, 4);

    const QRectF plate(578, 84 + y, 55, 23);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(plate.translated(0.8, 1.2), 6, 6);
    QLinearGradient cream(plate.topLeft(), plate.bottomLeft());
    cream.setColorAt(0, QColor(255, 251, 236));
    cream.setColorAt(1, QColor(246, 234, 204));
    p.setBrush(cream);
    p.setPen(QPen(QColor(96, 62, 36), 1.2));
    p.drawRoundedRect(plate, 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.drawLine(QPointF(583, plate.top() + 1.8), QPointF(628, plate.top() + 1.8));
  }
}

void DrawCommandPanel(QPainter& p) {
  const QRectF panel(576, 246, 60, 200);
  QLinearGradient g(panel.topLeft(), panel.bottomLeft());
  // Both colours are translucent, so the wood grain already painted below shows through the panel.
  g.setColorAt(0, QColor(72, 46, 28, 170));
  g.setColorAt(1, QColor(88, 56, 34, 150));
  p.setBrush(g);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(panel, 6, 6);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 24, 14, 180), 1));
  p.drawRoundedRect(panel.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  p.setPen(QPen(QColor(230, 180, 120, 70), 1));
  // This light line lies just under the panel's lower edge and is 6 pixels shorter at each end,
  // matching the corner radius.
  p.drawLine(QPointF(582, panel.bottom() + 0.5), QPointF(630, panel.bottom() + 0.5));
}

void DrawRailDecorations(QPainter& p) {
  // These sit in the free part of the rail, right of the title plate that ends at x = 321, left of
  // the character frame at 574, and above the board frame at y = 33.
  DrawPencil(p, QPointF(484, 23), QPointF(546, 12), 7);
  DrawStar(p, QPointF(559, 17), 7, QColor(255, 206, 70), QColor(200, 140, 36));
  DrawSparkle(p, QPointF(480, 9), 2.5, QColor(255, 240, 190, 200));
}

}  // namespace

// Expects the backdrop's wood and board to be painted already, since its shadows and panels are
// translucent. The shadow starts at x = 576, the right edge of the board frame, and fades out over
// 6 pixels; it comes first so that the frame and the plates lie on top of it.
void DrawSidePanel(QPainter& p) {
  // The board frame throws a soft shadow onto the side panel.
  QLinearGradient shadow(576, 0, 582, 0);
  shadow.setColorAt(0, QColor(0, 0, 0, 80));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(576, 36, 6, 386), shadow);
  DrawCharacterFrame(p);
  DrawValuePlates(p);
  DrawCommandPanel(p);
  DrawRailDecorations(p);
}

}  // namespace art
