#pragma once

#include <QImage>
#include <QRect>

namespace plat {

// Block copies of the character and logo frames (a plain source copy): the
// w x h block at (sx, sy) of `src` goes to (dx, dy) of `dst`. Parts outside
// either image are clipped. REQUIRES: dst is not null.
void CopyBlock(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy);

// Fills the block with black (the raster operation that ignores its source).
void FillBlack(QImage& dst, const QRect& block);

}  // namespace plat
