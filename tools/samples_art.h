#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "art_paint.h"

// Painting shared by the sample problems' pictures. They are shown on a dark green
// board, so each is a light card with a soft coloured border.
namespace samples {

QColor Mix(const QColor& a, const QColor& b, double t);  // t = 0 gives a, 1 gives b

// A 200 x 250 card framed in `accent`; paint on it with a painter from Begin().
QImage NewCard(const QColor& accent);
void Begin(QPainter& p, QImage& image);

// A rounded label with `text` centred in it.
void DrawLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& fill,
               const QColor& ink);
// `text` in bold gothic, fitted into and centred in `box`.
void DrawText(QPainter& p, const QRectF& box, const QString& text, int pixels, const QColor& ink);
// A soft rounded panel behind a group of things, so groups are easy to tell apart.
void DrawPanel(QPainter& p, const QRectF& box, const QColor& fill);

using art::DrawApple;
using art::kGreenApple;
using art::kRedApple;
void DrawStrawberry(QPainter& p, QPointF centre, double size);
// A round little bird facing left; `flying` raises its wings.
void DrawBird(QPainter& p, QPointF centre, double size, bool flying);

}  // namespace samples
