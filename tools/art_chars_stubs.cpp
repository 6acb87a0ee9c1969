/*
 * Draws one plain grey disc for nine characters, whatever the cell's stage, row or motion, and
 * returns an all-black picture for the stage-end background. The disc is 80 units across and spans
 * y from -90 to -10, above the origin. The painters set just the brush, so the outline comes from
 * the pen already on the painter, and the grey brush stays set afterwards.
 */
#include "art_chars.h"
#include "art.h"
#include "art_paint.h"
namespace art::chars {
void PaintEggStage(QPainter& p, const Cell& c) { p.setBrush(Qt::gray); p.drawEllipse(QPointF(0,-50), 40, 40); }
void PaintMinotchi(QPainter& p, const Cell& c) { p.setBrush(Qt::gray); p.drawEllipse(QPointF(0,-50), 40, 40); }
void PaintAwaawatchi(QPainter& p, const Cell& c) { p.setBrush(Qt::gray); p.drawEllipse(QPointF(0,-50), 40, 40); }
void PaintDorodorotchi(QPainter& p, const Cell& c) { p.setBrush(Qt::gray); p.drawEllipse(QPointF(0,-50), 40, 40); }
void PaintMokumokutchi(QPainter& p, const Cell& c) { p.setBrush(Qt::gray); p.drawEllipse(QPointF(0,-50), 40, 40); }
void PaintAtchitchi(QPainter& p, const Cell& c) { p.setBrush(Qt::gray); p.drawEllipse(QPointF(0,-50), 40, 40); }
void PaintAkumatchi(QPainter& p, const Cell& c) { p.setBrush(Qt::gray); p.drawEllipse(QPointF(0,-50), 40, 40); }
void PaintUfuufutchi(QPainter& p, const Cell& c) { p.setBrush(Qt::gray); p.drawEllipse(QPointF(0,-50), 40, 40); }
void PaintPiyopiyotchi(QPainter& p, const Cell& c) { p.setBrush(Qt::gray); p.drawEllipse(QPointF(0,-50), 40, 40); }
}
QImage art::MakeEndStageBack() { return art::NewImage(400,300,Qt::black); }
