/*
 * Supplies what the picture painters share: a blank card, colour mixing, text, labels, panels and
 * two small figures, plus the table that pairs file names with painters. A picture starts from
 * NewCard's image, and Begin then opens the caller's own painter on it. The drawing functions take
 * that painter and work in card pixels, later shapes covering earlier ones. DrawStrawberry and
 * DrawBird restore the painter's state, but DrawLabel and DrawPanel leave their pen and brush
 * behind, so a caller sets its own before its next shape.
 */
#include "samples_art.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "art_paint.h"
#include "samples.h"

namespace samples {

// Blends red, green and blue separately and passes no alpha, so the result is opaque. With t =
// 0.55 towards white, a channel of 150 becomes 150 + 105 * 0.55, about 208. t is not clamped here;
// callers keep it within 0 to 1.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                          a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t);
}

QImage NewCard(const QColor& accent) {
  QImage image = art::NewImage(kPictureWidth, kPictureHeight, Mix(accent, Qt::white, 0.55));
  QPainter p(&image);
  art::Smooth(p);
  // The 6 pixel margin leaves room for the border, which reaches 1.5 pixels outside this
  // rectangle, and for the shadow 2 pixels lower.
  const QRectF card(6, 6, kPictureWidth - 12, kPictureHeight - 12);
  p.setPen(Qt::NoPen);
  // The shadow goes down first; the opaque card then hides all but a thin rim along its lower
  // edge.
  p.setBrush(QColor(0, 0, 0, 28));
  p.drawRoundedRect(card.translated(0, 2), 16, 16);
  p.setBrush(QColor(255, 253, 246));
  p.setPen(QPen(accent, 3));
  p.drawRoundedRect(card, 16, 16);
  art::DrawSparkle(p, QPointF(20, 20), 5, Mix(accent, Qt::white, 0.2));
  art::DrawSparkle(p, QPointF(kPictureWidth - 20, kPictureHeight - 20), 4,
                   Mix(accent, Qt::white, 0.2));
  return image;
}

// Smooth has to follow begin(), which resets the painter's settings. The image must outlive the
// painter, so callers declare it first.
void Begin(QPainter& p, QImage& image) {
  p.begin(&image);
  art::Smooth(p);
}

// The text is filled as a path, so the painter's current pen and brush neither affect it nor
// change.
void DrawText(QPainter& p, const QRectF& box, const QString& text, int pixels, const QColor& ink) {
  p.fillPath(art::FittedText(text, art::Font("IPAPGothic", pixels, true), box), ink);
}

void DrawLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& fill,
               const QColor& ink) {
  // A radius of half the height makes the ends semicircles, and the text box is inset to stay
  // clear of them. A 120 x 28 label has r = 14, which leaves 103.2 x 16.8 for the text.
  const double r = box.height() / 2;
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawRoundedRect(box, r, r);
  DrawText(p, box.adjusted(r * 0.6, box.height() * 0.2, -r * 0.6, -box.height() * 0.2), text,
           static_cast<int>(box.height()), ink);
}

void DrawPanel(QPainter& p, const QRectF& box, const QColor& fill) {
  // The outline is derived from the fill, 12% towards black, so it suits whatever colour the
  // caller picks.
  p.setPen(QPen(Mix(fill, Qt::black, 0.12), 1.5, Qt::DashLine));
  p.setBrush(fill);
  p.drawRoundedRect(box, 12, 12);
}

void DrawStrawberry(QPainter& p, QPointF c, double s) {
  // The outline is built round the origin in multiples of s, starting and ending at the bottom
  // tip; translate() below moves it to c.
  QPainterPath berry;
  berry.moveTo(0, s);
  berry.cubicTo(-0.55 * s, 0.55 * s, -0.95 * s, -0.1 * s, -0.6 * s, -0.5 * s);
  berry.cubicTo(-0.3 * s, -0.8 * s, 0.3 * s, -0.8 * s, 0.6 * s, -0.5 * s);
  berry.cubicTo(0.95 * s, -0.1 * s, 0.55 * s, 0.55 * s, 0, s);
  p.save();
  p.translate(c);
  QRadialGradient g(QPointF(-0.3 * s, -0.3 * s), 1.5 * s);
  g.setColorAt(0, QColor(255, 140, 140));
  g.setColorAt(0.5, QColor(238, 60, 70));
  g.setColorAt(1, QColor(180, 30, 50));
  p.setBrush(g);
  // The floor keeps small berries outlined: at s = 8 the scaled width would be 0.56, so 0.7 is
  // used.
  p.setPen(QPen(QColor(160, 30, 45), std::max(0.7, 0.07 * s)));
  p.drawPath(berry);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 230, 140));
  // Positions are in units of s, like the outline, and are scaled in the loop.
  const QPointF seeds[] = {{-0.35, -0.2}, {0.05, -0.3}, {0.4, -0.15},
                           {-0.2, 0.2},   {0.2, 0.15},  {0.0, 0.55}};
  for (const QPointF& seed : seeds) p.drawEllipse(seed * s, 0.06 * s, 0.09 * s);
  p.setBrush(QColor(90, 170, 70));  // calyx
  p.setPen(QPen(QColor(50, 120, 45), std::max(0.6, 0.05 * s)));
  // Painted last and centred near the berry's upper edge, so that the leaves overlap it.
  QPainterPath calyx = art::Star(QPointF(0, -0.62 * s), 0.42 * s, 0.35, 5);
  p.drawPath(calyx);
  p.restore();
}

// Parts are painted back to front: raised wing or feet, tail, body, then face and folded wing. The
// body is an ellipse of radii s and 0.88 s round c; the beak reaches 1.3 s to the left and the
// tail 1.35 s to the right.
void DrawBird(QPainter& p, QPointF c, double s, bool flying) {
  const QColor body(120, 184, 236), edge(60, 120, 180);
  p.save();
  p.translate(c);
  p.setPen(QPen(edge, std::max(0.8, 0.08 * s)));
  if (flying) {  // wings raised behind the body
    QPainterPath wing;
    wing.moveTo(-0.1 * s, -0.3 * s);
    wing.cubicTo(-0.1 * s, -1.3 * s, 0.8 * s, -1.4 * s, 0.9 * s, -1.1 * s);
    wing.cubicTo(0.7 * s, -0.7 * s, 0.5 * s, -0.4 * s, 0.4 * s, -0.2 * s);
    p.setBrush(body.darker(110));
    p.drawPath(wing);
  } else {  // feet on the branch
    // The legs start inside the body, which is painted over their tops, and end 1.05 s below the
    // centre. A caller needs that distance to stand a bird on something.
    p.setPen(QPen(QColor(230, 140, 60), 0.12 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-0.2 * s, 0.8 * s), QPointF(-0.25 * s, 1.05 * s));
    p.drawLine(QPointF(0.2 * s, 0.8 * s), QPointF(0.25 * s, 1.05 * s));
    // Back to the edge pen, because the tail and body below are outlined with it in both poses.
    p.setPen(QPen(edge, std::max(0.8, 0.08 * s)));
  }
  QPainterPath tail;
  tail.moveTo(0.7 * s, 0.1 * s);
  tail.lineTo(1.35 * s, -0.25 * s);
  tail.lineTo(1.3 * s, 0.35 * s);
  tail.closeSubpath();
  p.setBrush(body.darker(115));
  p.drawPath(tail);
  QRadialGradient g(QPointF(-0.3 * s, -0.3 * s), 1.3 * s);
  g.setColorAt(0, body.lighter(125));
  g.setColorAt(1, body);
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 0), s, 0.88 * s);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 235));  // belly
  p.drawEllipse(QPointF(-0.15 * s, 0.35 * s), 0.6 * s, 0.42 * s);
  p.setBrush(QColor(255, 170, 170, 150));  // cheek
  p.drawEllipse(QPointF(-0.55 * s, 0.12 * s), 0.16 * s, 0.11 * s);
  p.setBrush(QColor(40, 40, 50));
  p.drawEllipse(QPointF(-0.42 * s, -0.22 * s), 0.13 * s, 0.15 * s);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(-0.46 * s, -0.27 * s), 0.05 * s, 0.05 * s);
  QPainterPath beak;
  // The base corners lie inside the body's outline, so no gap shows between beak and head.
  beak.moveTo(-0.85 * s, -0.18 * s);
  beak.lineTo(-1.3 * s, -0.02 * s);
  beak.lineTo(-0.88 * s, 0.1 * s);
  beak.closeSubpath();
  p.setBrush(QColor(250, 170, 60));
  p.drawPath(beak);
  if (!flying) {  // folded wing
    p.setBrush(body.darker(108));
    p.setPen(QPen(edge, std::max(0.8, 0.06 * s)));
    p.drawEllipse(QPointF(0.3 * s, 0.05 * s), 0.42 * s, 0.3 * s);
  }
  p.restore();
}

}  // namespace samples

namespace samples {

// Only function pointers are stored, so building the list paints nothing; a picture is made when
// its paint member is called.
std::vector<Picture> Pictures() {
  return {{"ringo.bmp", PaintRingo}, {"tori.bmp", PaintTori},   {"okashi.bmp", PaintOkashi},
          {"tokei.bmp", PaintTokei}, {"dango.bmp", PaintDango}, {"choco.bmp", PaintChoco},
          {"keki.bmp", PaintKeki}};
}

}  // namespace samples
