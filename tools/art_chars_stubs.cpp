#include "art_chars.h"
namespace art::chars {
#define STUB(n) void n(QPainter& p, const Cell& c) { p.setBrush(Qt::gray); p.drawEllipse(QPointF(0,-50), 40, 40); }
STUB(PaintEggStage) STUB(PaintYuratchi) STUB(PaintMarimotchi) STUB(PaintMinotchi) STUB(PaintAwaawatchi) STUB(PaintDorodorotchi) STUB(PaintMokumokutchi) STUB(PaintAtchitchi) STUB(PaintAkumatchi) STUB(PaintUfuufutchi) STUB(PaintPiyopiyotchi)
}
#include "art.h"
#include "art_paint.h"
QImage art::MakeEndStageBack() { return art::NewImage(400,300,Qt::black); }
