/*
 * Copies and fills pixel blocks by painting in source mode, which overwrites the target pixels,
 * alpha included, instead of blending with them.
 */
#include "platform/ui/sprite.h"

#include <QPainter>

namespace plat {

void CopyBlock(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy) {
  QPainter painter(&dst);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QRect(dx, dy, w, h), src, QRect(sx, sy, w, h));
}

void FillBlack(QImage& dst, const QRect& block) {
  QPainter painter(&dst);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(block, Qt::black);
}

}  // namespace plat
