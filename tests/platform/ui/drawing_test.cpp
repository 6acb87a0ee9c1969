/*
 * Checks block copying and filling on QImages, and the layout and drawing surface of PictureBox.
 * The copy tests take pieces from a strip of four coloured frames into a white image and compare
 * the whole image, so a pixel missed or written too far is noticed. The picture box tests check
 * that the drawing has the size of the box less its border, and what a picture or a new back
 * colour does to it.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "platform/ui/picture_box.h"
#include "platform/ui/sprite.h"

namespace plat {
namespace {

// The colours differ from each other and from white, so one pixel tells which frame it came from
// or that nothing was copied there.
const QRgb kFrameColours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200), qRgb(200, 200, 0)};
const QRgb kWhite = qRgb(255, 255, 255);

// Four 50 x 50 frames side by side, each of one colour.
QImage Strip() {
  QImage strip(200, 50, QImage::Format_RGB32);
  for (int k = 0; k < 4; ++k) {
    for (int y = 0; y < 50; ++y) {
      for (int x = 0; x < 50; ++x) strip.setPixel(50 * k + x, y, kFrameColours[k]);
    }
  }
  return strip;
}

QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kWhite);
  return image;
}

// Every pixel of `image` is `inside` within `block` and white elsewhere.
void ExpectBlock(const QImage& image, const QRect& block, QRgb inside) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb want = block.contains(x, y) ? inside : kWhite;
      // ASSERT leaves the function at the first wrong pixel, so a bad copy gives one message
      // instead of thousands. It needs a function that returns void.
      ASSERT_EQ(image.pixel(x, y), want) << "at " << x << "," << y;
    }
  }
}

TEST(CopyBlockTest, CopiesExactlyOneFrame) {
  const QImage strip = Strip();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    QImage frame = Blank(50, 50);
    CopyBlock(frame, 0, 0, 50, 50, strip, 50 * k, 0);
    ExpectBlock(frame, frame.rect(), kFrameColours[k]);
  }
}

// Parts without a source or a destination are skipped, and the rest keeps its place. From x 175
// only 25 columns of the strip remain, so columns 0 to 24 are filled. From x -20 the strip's first
// column lands at 20, and the columns before it stay white.
TEST(CopyBlockTest, ClipsWhatLiesOutsideEitherImage) {
  struct Case {
    const char* name;
    int dx, dy, sx, sy;
    QRect covered;  // in the 50 x 50 destination
    int frame;
  };
  const Case cases[] = {
      {"past the strip's end", 0, 0, 175, 0, {0, 0, 25, 50}, 3},
      {"before the strip's start", 0, 0, -20, 0, {20, 0, 30, 50}, 0},
      {"below the strip", 0, 0, 50, 30, {0, 0, 50, 20}, 1},
      {"past the destination", 30, 40, 100, 0, {30, 40, 20, 10}, 2},
      {"before the destination", -10, -5, 0, 0, {0, 0, 40, 45}, 0},
  };
  const QImage strip = Strip();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage frame = Blank(50, 50);
    CopyBlock(frame, c.dx, c.dy, 50, 50, strip, c.sx, c.sy);
    ExpectBlock(frame, c.covered, kFrameColours[c.frame]);
  }
}

TEST(FillBlackTest, FillsOnlyTheBlock) {
  QImage image = Blank(60, 40);
  FillBlack(image, QRect(10, 5, 20, 30));
  ExpectBlock(image, QRect(10, 5, 20, 30), qRgb(0, 0, 0));
}

TEST(PictureBoxTest, SunkenBorderInsetsTheInnerArea) {
  PictureBox box(nullptr, true);
  box.resize(120, 80);
  box.show();
  EXPECT_EQ(box.borderWidth(), 2);
  // The border takes 2 pixels on each side, so 120 x 80 leaves 116 x 76.
  EXPECT_EQ(box.inner()->geometry(), QRect(2, 2, 116, 76));
  EXPECT_EQ(box.drawing().size(), QSize(116, 76));

  PictureBox plain;
  plain.resize(120, 80);
  plain.show();
  EXPECT_EQ(plain.inner()->geometry(), QRect(0, 0, 120, 80));
}

// The box is not shown here. Qt holds back the resize event of a hidden widget, so the drawing's
// size cannot depend on that event alone.
TEST(PictureBoxTest, DrawingFollowsASizeSetBeforeShowing) {
  PictureBox box(nullptr, true);
  box.resize(64, 48);
  EXPECT_EQ(box.drawing().size(), QSize(60, 44));
  EXPECT_EQ(box.inner()->geometry(), QRect(2, 2, 60, 44));
}

TEST(PictureBoxTest, AutoSizeTakesThePictureAndItsBorder) {
  QImage picture = Blank(30, 20);
  picture.setPixel(0, 0, kFrameColours[0]);
  picture.setPixel(29, 19, kFrameColours[2]);
  PictureBox box(nullptr, true);
  box.setPicture(picture, true);
  // 30 x 20 plus 2 pixels of border on each side makes 34 x 24. The coloured corner pixels then
  // show that the picture is neither shifted nor scaled.
  EXPECT_EQ(box.size(), QSize(34, 24));
  ASSERT_EQ(box.drawing().size(), QSize(30, 20));
  EXPECT_EQ(box.drawing().pixel(0, 0), kFrameColours[0]);
  EXPECT_EQ(box.drawing().pixel(29, 19), kFrameColours[2]);
  EXPECT_EQ(box.drawing().pixel(1, 1), kWhite);
}

TEST(PictureBoxTest, BackColourFillsAroundThePicture) {
  PictureBox box;
  box.resize(40, 40);
  box.show();
  box.setPicture(Blank(10, 10));
  box.drawing().setPixel(20, 20, kFrameColours[1]);  // drawn by the program
  // Changing the back colour rebuilds the drawing from colour and picture, so the pixel drawn by
  // hand at 20,20 is lost while the picture in the corner stays.
  box.setBackColor(Qt::black);
  EXPECT_EQ(box.drawing().pixel(5, 5), kWhite);
  EXPECT_EQ(box.drawing().pixel(20, 20), qRgb(0, 0, 0));
  EXPECT_EQ(box.drawing().pixel(39, 39), qRgb(0, 0, 0));
}

}  // namespace
}  // namespace plat
