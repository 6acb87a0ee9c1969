/*
 * Converts a control's place to pixels and hands it to SetBounds, which takes size before
 * position.
 */
#include "platform/ui/twips.h"

#include "platform/ui/form.h"

namespace plat {

void PlaceTwips(QWidget* control, int left, int top, int width, int height) {
  SetBounds(control, TwipsToNearestPixels(width), TwipsToNearestPixels(height),
            TwipsToNearestPixels(left), TwipsToNearestPixels(top));
}

}  // namespace plat
