// The picture shown for a problem that has none of its own yet: a framed arithmetic card.

#include <QLinearGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

void DrawCard(QPainter& p) {
  // The wood covers the whole picture, so the card has to be painted before everything else.
  FillWood(p, RoundRect(QRectF(0, 0, 250, 250), 0), QColor(222, 186, 140), 5);
  const QRectF card(10, 10, 230, 230);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 60, 30, 90));
  p.drawRoundedRect(card.translated(1, 2), 8, 8);
  p.setBrush(QColor(255, 252, 242));
  p.setPen(QPen(QColor(170, 130, 90), 1));
  p.drawRoundedRect(card, 8, 8);
  // Squared paper, as in an arithmetic notebook.
  p.save();
  // Clipping one pixel inside the card keeps the grid off its border and rounded corners.
  p.setClipPath(RoundRect(card.adjusted(1, 1, -1, -1), 7));
  p.setPen(QPen(QColor(120, 170, 220, 45), 1));
  // The first line falls one 12 pixel square in from the card's edge at 10, and the last at 238.
  // The added 0.5 centres each one pixel line on a pixel, so it stays sharp.
  for (int v = 22; v < 240; v += 12) {
    p.drawLine(QPointF(v + 0.5, 10), QPointF(v + 0.5, 240));
    p.drawLine(QPointF(10, v + 0.5), QPointF(240, v + 0.5));
  }
  p.restore();
}

void DrawRibbon(QPainter& p) {
  const QRectF pill(70, 20, 110, 28);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 90, 120, 60));
  // A radius of 14 is half the height of 28, which makes the ends full half circles.
  p.drawRoundedRect(pill.translated(0, 2), 14, 14);
  QLinearGradient g(pill.topLeft(), pill.bottomLeft());
  g.setColorAt(0, QColor(255, 184, 204));
  g.setColorAt(1, QColor(246, 132, 166));
  p.setBrush(g);
  p.setPen(QPen(Qt::white, 2));
  p.drawRoundedRect(pill, 14, 14);
  const QPainterPath word = FittedText(QString::fromUtf8("さんすう"), Font("IPAPGothic", 17, true),
                                       pill.adjusted(8, 4, -8, -4));
  // The shadow colour has alpha 0, so only the rim and the white fill show.
  DrawOutlinedText(p, word, Qt::white, QColor(214, 92, 130), 2.5, QColor(0, 0, 0, 0),
                   QPointF(0, 0));
}

void DrawSum(QPainter& p) {
  // The pictures stand above their digits: apples at 40 and 77 centre on 58.5 over the 2 at 58,
  // the single apple shares x = 137 with the 1, and the bubble shares 205 with the question mark.
  // Move a picture and its token together.
  DrawApple(p, QPointF(40, 100), 17);
  DrawApple(p, QPointF(77, 100), 17);
  DrawApple(p, QPointF(137, 100), 17);
  p.setPen(Qt::NoPen);  // a thought bubble for the unknown answer
  p.setBrush(QColor(255, 236, 170));
  p.drawEllipse(QPointF(205, 100), 19, 19);
  p.setBrush(QColor(255, 236, 170, 200));
  p.drawEllipse(QPointF(189, 124), 4, 4);

  const QFont digits = Font("IPAPGothic", 38, true);
  const struct {
    const char* text;
    double x, size;
    QColor colour;
  } tokens[] = {{"2", 58, 40, {70, 100, 170}},
                {"＋", 97, 26, {240, 140, 50}},
                {"1", 137, 40, {70, 100, 170}},
                {"＝", 171, 26, {240, 140, 50}},
                {"？", 205, 40, {236, 100, 140}}};
  for (const auto& t : tokens) {
    // Each box is centred on x and on y = 162, so digits and the smaller signs share a middle
    // line; the 2 gets x from 38 to 78 and y from 142 to 182.
    const QRectF box(t.x - t.size / 2, 162 - t.size / 2, t.size, t.size);
    const QPainterPath glyph = FittedText(QString::fromUtf8(t.text), digits, box);
    DrawOutlinedText(p, glyph, t.colour, Qt::white, 4, QColor(150, 130, 110, 60), QPointF(1, 2));
  }
  const QPainterPath mark =
      FittedText(QString::fromUtf8("？"), Font("IPAPGothic", 24, true), QRectF(193, 88, 24, 24));
  p.fillPath(mark, QColor(220, 140, 60));
}

}  // namespace

// Later steps paint over earlier ones, and each sets its own pen and brush, so only the card's
// place at the start is essential to the result.
QImage MakeProblemDesign() {
  QImage image = NewImage(250, 250, Qt::white);
  QPainter p(&image);
  Smooth(p);
  DrawCard(p);
  DrawRibbon(p);
  DrawSum(p);
  DrawPencil(p, QPointF(28, 222), QPointF(120, 206), 9);
  DrawStar(p, QPointF(200, 212), 9, QColor(255, 206, 70), QColor(210, 150, 40));
  DrawStar(p, QPointF(222, 198), 5.5, QColor(140, 200, 255), QColor(80, 140, 210));
  DrawSparkle(p, QPointF(30, 40), 5, QColor(255, 190, 90));
  DrawSparkle(p, QPointF(222, 34), 4, QColor(140, 200, 255));
  return image;
}

}  // namespace art
