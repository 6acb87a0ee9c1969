// The clock picture of sansu1.pro: leaving home at 8:10, arriving at school at 8:35.

#include <cmath>
#include <numbers>

#include "samples.h"
#include "samples_art.h"

namespace samples {

namespace {

// Angles run clockwise from 12 o'clock. Since y grows downwards, the direction for angle a is (sin
// a, -cos a).
void DrawClock(QPainter& p, QPointF c, double r, int hour, int minute, const QColor& rim) {
  p.setPen(QPen(rim, 4));
  p.setBrush(Qt::white);
  p.drawEllipse(c, r, r);
  for (int m = 0; m < 60; ++m) {
    // One minute is 6 degrees, or pi / 30: m = 15 gives 90 degrees and the direction (1, 0), where
    // the 3 stands.
    const double a = m * std::numbers::pi / 30;
    const QPointF dir(std::sin(a), -std::cos(a));
    const bool five = m % 5 == 0;
    p.setPen(QPen(QColor(90, 90, 100), five ? 1.6 : 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + dir * (r - 4), c + dir * (r - (five ? 9 : 6.5)));
    if (five) {
      // The top mark is m = 0, which would otherwise be labelled 0.
      const int n = m == 0 ? 12 : m / 5;
      const QPointF at = c + dir * (r - 17);
      DrawText(p, QRectF(at.x() - 6, at.y() - 5, 12, 10), QString::number(n), 11,
               QColor(60, 60, 70));
    }
  }
  const double minuteAngle = minute * std::numbers::pi / 30;
  // The hour hand advances with the minutes: 8:10 puts it at 245 degrees and 8:35 at 257.5. The %
  // 12 turns hour 12 into 0.
  const double hourAngle = (hour % 12 + minute / 60.0) * std::numbers::pi / 6;
  p.setPen(QPen(QColor(60, 60, 80), 4.5, Qt::SolidLine, Qt::RoundCap));  // short hand
  p.drawLine(c, c + QPointF(std::sin(hourAngle), -std::cos(hourAngle)) * (r * 0.48));
  p.setPen(QPen(QColor(220, 80, 80), 3, Qt::SolidLine, Qt::RoundCap));  // long hand
  p.drawLine(c, c + QPointF(std::sin(minuteAngle), -std::cos(minuteAngle)) * (r * 0.78));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 80));
  // The hub is drawn last to cover the point where the hands meet.
  p.drawEllipse(c, 3.5, 3.5);
}

}  // namespace

QImage PaintTokei() {
  QImage image = NewCard(QColor(150, 140, 220));
  QPainter p;
  Begin(p, image);
  const QColor ink(90, 80, 150), note(236, 232, 252);
  const struct {
    QPointF centre;
    int minute;
    QColor rim;
    const char* lines[2];
  } clocks[] = {{{66, 68}, 10, {250, 190, 90}, {"家を", "出た"}},
                {{66, 186}, 35, {120, 200, 150}, {"学校に", "ついた"}}};
  // Both times fall in the same hour, so 8 is fixed here and the table holds only the minutes.
  for (const auto& clock : clocks) {
    DrawClock(p, clock.centre, 50, 8, clock.minute, clock.rim);
    // The rim of the clock ends at x = 118 (66 + 50 + half the pen), just left of this note, which
    // shares the clock's vertical centre.
    const QRectF box(122, clock.centre.y() - 32, 64, 64);
    p.setPen(QPen(clock.rim, 2));
    p.setBrush(note);
    p.drawRoundedRect(box, 12, 12);
    for (int i = 0; i < 2; ++i) {
      DrawText(p, QRectF(box.left() + 6, box.top() + 10 + 24 * i, box.width() - 12, 20),
               QString::fromUtf8(clock.lines[i]), 19, ink);
    }
  }
  p.setPen(QPen(QColor(190, 180, 235), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // x = 154 is the middle of the notes. The arrow fits between the first note's bottom at 100 and
  // the second's top at 154.
  p.drawLine(QPointF(154, 108), QPointF(154, 140));  // from leaving to arriving
  p.drawLine(QPointF(146, 132), QPointF(154, 141));
  p.drawLine(QPointF(162, 132), QPointF(154, 141));
  return image;
}

}  // namespace samples
