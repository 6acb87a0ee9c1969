// The main window's backdrop: a classroom blackboard in a wooden frame, its chalk tray under
// the message line, and a wooden side panel for the character, the values and the commands.
// Every area the window draws text on stays calm, so the labels keep their contrast.

#include <QLinearGradient>
#include <QRadialGradient>

#include "art.h"
#include "art_paint.h"

namespace art {

namespace {

const QColor kWalnut(128, 84, 50);
const QRectF kBoard(8, 38, 562, 378);  // the green surface; the question text lies on it

void DrawBevel(QPainter& p, const QRectF& r, double radius, const QColor& light,
               const QColor& dark) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(dark, 1));
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.setPen(QPen(light, 1));
  p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
  p.restore();
}

void DrawBoard(QPainter& p) {
  const QRectF frame(2, 33, 574, 390);
  FillWood(p, RoundRect(frame, 5), kOak, 7);
  DrawBevel(p, frame, 5, QColor(240, 200, 150, 170), QColor(90, 56, 30));

  FillBoard(p, kBoard, QPointF(220, 170), 420, 7, 5);

  // Old chalk: a few wiped arcs and fine dust, faint enough to keep white text crisp.
  Rng rng(42);
  p.save();
  p.setClipRect(kBoard);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 7; ++i) {
    p.setPen(QPen(QColor(255, 255, 255, 4), rng.Range(22, 34), Qt::SolidLine, Qt::RoundCap));
    const QPointF a(rng.Range(20, 540), rng.Range(50, 400));
    QPainterPath wipe(a);
    wipe.quadTo(a + QPointF(rng.Range(40, 90), rng.Range(-30, 30)),
                a + QPointF(rng.Range(90, 170), rng.Range(-20, 20)));
    p.drawPath(wipe);
  }
  p.restore();
  DrawChalkDust(p, rng, kBoard, 900, 26, 0.9);

  const QRectF answers(476, 41, 92, 372);  // the answer column
  p.setBrush(QColor(14, 40, 28, 110));
  p.setPen(QPen(QColor(255, 255, 255, 55), 1, Qt::DashLine));
  p.drawRoundedRect(answers, 6, 6);
  const QPainterPath heading = FittedText(QString::fromUtf8("こたえ"), Font("IPAPGothic", 14, true),
                                          QRectF(486, 48, 72, 18));
  p.fillPath(heading, QColor(255, 255, 240, 150));
  p.setPen(QPen(QColor(255, 255, 240, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(494, 68.5), QPointF(550, 68.5));
}

// A groove in the top rail under the problem's title, like a name plate.
void DrawTitlePlate(QPainter& p) {
  const QRectF plate(7, 8, 314, 24);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 22, 10, 70));
  p.drawRoundedRect(plate, 5, 5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(30, 16, 6, 110), 1));
  p.drawLine(QPointF(11, 8.5), QPointF(317, 8.5));
  p.setPen(QPen(QColor(255, 220, 170, 70), 1));
  p.drawLine(QPointF(11, 32.5), QPointF(317, 32.5));
}

void DrawTray(QPainter& p) {
  const QRectF tray(0, 414, 578, 35);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(tray.adjusted(1, 2, 1, 1), 4, 4);
  FillWood(p, RoundRect(tray, 4), QColor(126, 80, 46), 11);
  QLinearGradient lip(0, 414, 0, 419);  // the tray's front lip catches the light
  lip.setColorAt(0, QColor(236, 186, 130, 200));
  lip.setColorAt(1, QColor(160, 106, 62, 0));
  p.fillRect(QRectF(2, 414, 574, 5), lip);
  DrawBevel(p, tray, 4, QColor(220, 170, 120, 90), QColor(60, 36, 20));
}

void DrawNails(QPainter& p) {
  for (QPointF at : {QPointF(5, 35.8), QPointF(573, 35.8)}) {
    QRadialGradient brass(at - QPointF(0.6, 0.6), 2.4);
    brass.setColorAt(0, QColor(255, 238, 170));
    brass.setColorAt(1, QColor(170, 120, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(brass);
    p.drawEllipse(at, 1.9, 1.9);
  }
}

}  // namespace

QImage MakeMainBack() {
  QImage image = NewImage(640, 450, kWalnut);
  QPainter p(&image);
  Smooth(p);
  FillWood(p, RoundRect(QRectF(0, 0, 640, 450), 0), kWalnut, 3);
  p.fillRect(QRectF(0, 31, 640, 1), QColor(255, 220, 170, 40));
  DrawTitlePlate(p);
  DrawBoard(p);
  DrawTray(p);
  DrawNails(p);
  DrawSidePanel(p);
  return image;
}

}  // namespace art
