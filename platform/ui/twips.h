#pragma once

class QWidget;

namespace plat {

// Window places are designed in twips; the screen has 15 twips per pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// The pixel nearest to `twips`, so that a control 10 twips off its twin still
// stands one pixel away (a twips count never lies halfway between two pixels).
constexpr int TwipsToNearestPixels(int twips) {
  constexpr int kHalf = kTwipsPerPixel / 2;
  return twips < 0 ? -((kHalf - twips) / kTwipsPerPixel) : (twips + kHalf) / kTwipsPerPixel;
}

// Places a control by its left, top, width and height in twips of its
// container, each at the nearest pixel.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

}  // namespace plat
