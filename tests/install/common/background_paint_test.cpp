/*
 * Checks the arithmetic behind the setup background without drawing anything: which mode a keyword
 * selects, where gradient bands, tiles and centred or stretched pictures go, and which colours are
 * used. Each test runs a table of inputs and compares plain rectangles, points and colours.
 * Rounding is the main concern, since bands, margins and origins are whole pixels and the cases
 * fix which way each remainder goes.
 */
#include <gtest/gtest.h>

#include "install/common/background_paint.h"

// Readable failures; found by the printer beside the types.
void PrintTo(const WinRect& r, std::ostream* os) {
  *os << '(' << r.Left << ',' << r.Top << ")-(" << r.Right << ',' << r.Bottom << ')';
}
void PrintTo(const Rgb& c, std::ostream* os) {
  *os << "rgb(" << c.Red << ',' << c.Green << ',' << c.Blue << ')';
}

namespace {

// A keyword has to match in full. Present selects the picture called PRESENT, but PRESENT itself
// is no keyword, so the keyword and the picture name must not be swapped.
TEST(BackgroundPaintTest, KeywordsChooseTheirModeExactly) {
  const struct {
    const char* keyword;
    BackMode mode;
    const char* builtIn;
  } cases[] = {
      {"単色塗りつぶし", BackMode::Solid, ""},
      {"赤色ｸﾞﾗﾃﾞｰｼｮﾝ", BackMode::GradientR, ""},
      {"緑色ｸﾞﾗﾃﾞｰｼｮﾝ", BackMode::GradientG, ""},
      {"青色ｸﾞﾗﾃﾞｰｼｮﾝ", BackMode::GradientB, ""},
      {"黄色ｸﾞﾗﾃﾞｰｼｮﾝ", BackMode::GradientY, ""},
      {"紫色ｸﾞﾗﾃﾞｰｼｮﾝ", BackMode::GradientP, ""},
      {"並べて表示", BackMode::Tile, ""},
      {"中央に表示", BackMode::Centre, ""},
      {"比率を保ったまま拡大表示", BackMode::Proportional, ""},
      {"画面全体に拡大表示", BackMode::FullStretch, ""},
      {"SETUPA", BackMode::BuiltIn, "SETUPA"},
      {"SETUPF", BackMode::BuiltIn, "SETUPF"},
      {"ZORVEKA", BackMode::BuiltIn, "ZORVEKA"},
      {"ZORVEKF", BackMode::BuiltIn, "ZORVEKF"},
      {"TOVENSOFT", BackMode::BuiltIn, "TOVENSOFT"},
      {"Present", BackMode::BuiltIn, "PRESENT"},
      // Whole text, case and width count.
      {"青色ｸﾞﾗﾃﾞｰｼｮﾝ ", BackMode::None, ""},
      {"青色グラデーション", BackMode::None, ""},
      {"present", BackMode::None, ""},
      {"PRESENT", BackMode::None, ""},
      {"setupa", BackMode::None, ""},
      {"SETUPG", BackMode::None, ""},
      {"", BackMode::None, ""},
  };
  for (const auto& c : cases) {
    const BackChoice choice = ChooseBackMode(QString::fromUtf8(c.keyword));
    EXPECT_EQ(choice.Mode, c.mode) << c.keyword;
    EXPECT_EQ(choice.BuiltIn, QString::fromUtf8(c.builtIn)) << c.keyword;
  }
}

// Each band is the height divided by 64, rounded down, and the last one runs on to the bottom
// edge. For 600 rows that is 9 per band, so the last starts at 63 * 9 = 567 and takes the
// remaining 33. Below 64 rows the share is 0 and the last band covers everything.
TEST(BackgroundPaintTest, BandsShareTheHeightAndTheLastTakesTheRest) {
  const struct {
    int width, height;
    int bandHeight;  // of bands 1 to 63
    WinRect last;
  } cases[] = {
      {1024, 768, 12, {0, 756, 1024, 768}},
      {800, 600, 9, {0, 567, 800, 600}},
      {640, 127, 1, {0, 63, 640, 127}},
      {640, 63, 0, {0, 0, 640, 63}},  // every band but the last is empty
      {0, 0, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto bands = GradientBands(c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << 'x' << c.height);
    EXPECT_EQ(bands[0], (WinRect{0, 0, c.width, c.bandHeight}));
    EXPECT_EQ(bands[kBandCount - 1], c.last);
    for (int k = 1; k < kBandCount; ++k) {
      // Each band starts where the one before ended, so no row is left unpainted or painted twice.
      EXPECT_EQ(bands[k].Top, bands[k - 1].Bottom) << "band " << k + 1;
      if (k < kBandCount - 1) {
        EXPECT_EQ(bands[k].Bottom - bands[k].Top, c.bandHeight) << "band " << k + 1;
      }
    }
  }
}

TEST(BackgroundPaintTest, GradientColoursRunFromBrightAtTheTopToDarkAtTheBottom) {
  const struct {
    BackMode gradient;
    // A channel is n * 4 + 3, so 63 gives 255, 31 gives 127 and 0 gives 3. Blue in the purple
    // gradient is n * 4 + 4, which would be 256 at n = 63 without the stop.
    Rgb top, middle, bottom;  // n = 63, 31 and 0
  } cases[] = {
      {BackMode::GradientR, {255, 0, 0}, {127, 0, 0}, {3, 0, 0}},
      {BackMode::GradientG, {0, 255, 0}, {0, 127, 0}, {0, 3, 0}},
      {BackMode::GradientB, {0, 0, 255}, {0, 0, 127}, {0, 0, 3}},
      {BackMode::GradientY, {255, 255, 0}, {127, 127, 0}, {3, 3, 0}},
      // Blue runs one step ahead of red and stops at 255.
      {BackMode::GradientP, {255, 0, 255}, {127, 0, 128}, {3, 0, 4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.gradient));
    EXPECT_EQ(GradientColour(c.gradient, 63), c.top);
    EXPECT_EQ(GradientColour(c.gradient, 31), c.middle);
    EXPECT_EQ(GradientColour(c.gradient, 0), c.bottom);
  }
  // One step below the top the limit does not apply yet: 62 * 4 + 3 = 251 for red and 252 for
  // blue.
  EXPECT_EQ(GradientColour(BackMode::GradientP, 62), (Rgb{251, 0, 252}));
}

// For 0x00336699 the lowest byte 0x99 is red, 0x66 is green and 0x33 is blue, the reverse of the
// usual web order. -1 has all bits set and so reads as white.
TEST(BackgroundPaintTest, WindowsColourHasRedInTheLowestByte) {
  const struct {
    qint32 value;
    Rgb rgb;
  } cases[] = {
      {0x000000FF, {255, 0, 0}},
      {0x0000FF00, {0, 255, 0}},
      {0x00FF0000, {0, 0, 255}},
      {0x00336699, {0x99, 0x66, 0x33}},
      {qint32(0x80C0C0C0), {0xC0, 0xC0, 0xC0}},  // the high byte is no colour
      {-1, {255, 255, 255}},
  };
  for (const auto& c : cases) EXPECT_EQ(RgbOfWinColour(c.value), c.rgb) << c.value;
}

// The count per axis is the client size divided by the picture size, rounded down, plus one. An
// exact fit therefore gets one extra row and column outside the window: 1024 / 32 + 1 = 33. With
// 125-wide pictures it is 8 + 1 = 9 columns, the last at 1000. The second origin is (0, 32), so a
// column is filled downwards before the next begins.
TEST(BackgroundPaintTest, TilesCoverTheAreaColumnByColumn) {
  const struct {
    QSize client, picture;
    size_t count;
    QPoint second, last;
  } cases[] = {
      // 33 columns (0 to 32) by 25 rows (0 to 24).
      {{1024, 768}, {32, 32}, 33 * 25, {0, 32}, {1024, 768}},
      {{1024, 768}, {125, 32}, 9 * 25, {0, 32}, {1000, 768}},
      {{100, 50}, {130, 55}, 1, {0, 0}, {0, 0}},
      {{0, 0}, {32, 32}, 1, {0, 0}, {0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.client.width() << 'x' << c.client.height() << " by "
                                    << c.picture.width() << 'x' << c.picture.height());
    const auto origins = TileOrigins(c.client, c.picture);
    // This has to stop the test on a mismatch, since front and back below need a non-empty list.
    ASSERT_EQ(origins.size(), c.count);
    EXPECT_EQ(origins.front(), QPoint(0, 0));
    if (c.count > 1) {
      EXPECT_EQ(origins[1], c.second);
    }
    EXPECT_EQ(origins.back(), c.last);
  }
  // No picture, or one without width or height, tiles nothing.
  EXPECT_TRUE(TileOrigins({1024, 768}, {0, 0}).empty());
  EXPECT_TRUE(TileOrigins({1024, 768}, {0, 32}).empty());
  EXPECT_TRUE(TileOrigins({1024, 768}, {32, 0}).empty());
}

// The origin is half the difference in size. (101 - 50) / 2 gives 25, and (10 - 13) / 2 gives -1;
// rounding down would give -2 and shift an oversized picture by a pixel.
TEST(BackgroundPaintTest, CentredPictureTruncatesTowardsZero) {
  const struct {
    QSize client, picture;
    QPoint origin;
  } cases[] = {
      {{1024, 768}, {300, 200}, {362, 284}},
      {{101, 101}, {50, 50}, {25, 25}},
      {{800, 600}, {1000, 700}, {-100, -50}},  // the middle part fills the window
      {{10, 10}, {13, 13}, {-1, -1}},
  };
  for (const auto& c : cases) EXPECT_EQ(CentreOrigin(c.client, c.picture), c.origin);
}

// The spare space is rounded to a whole number first, halves to even, and then halved for each
// margin. A 300 x 200 picture in 1024 x 768 becomes 682.67 rows high and leaves 85.33, rounded to
// 85, so both margins are 42 and the target runs from 42 to 726. Rounding the half directly would
// give 43. Since both margins lose the odd pixel, the target can be a little taller than the exact
// proportion.
TEST(BackgroundPaintTest, StretchKeepsProportionsWhenAsked) {
  const struct {
    QSize client, picture;
    bool proportional;
    WinRect target;
  } cases[] = {
      {{1024, 768}, {100, 100}, false, {0, 0, 1024, 768}},
      {{1024, 768}, {100, 100}, true, {128, 0, 896, 768}},  // wider window: side margins
      {{800, 600}, {400, 100}, true, {0, 200, 800, 400}},   // taller window: top and bottom
      {{800, 600}, {400, 300}, true, {0, 0, 800, 600}},     // the same proportions
      {{1024, 768}, {300, 200}, true, {0, 42, 1024, 726}},  // 85.33 spare rows
      {{3, 1}, {6, 4}, true, {1, 0, 2, 1}},                 // 1.5 spare columns round to 2
      {{1, 1}, {2, 4}, true, {0, 0, 1, 1}},                 // 0.5 rounds to the even 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.client.width() << 'x' << c.client.height() << " by "
                                    << c.picture.width() << 'x' << c.picture.height());
    const auto target = StretchTarget(c.client, c.picture, c.proportional);
    // The target is dereferenced next, which needs a value.
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(*target, c.target);
  }
  // A picture without width or height has no target in either mode, so the caller must be ready
  // for an empty result.
  EXPECT_FALSE(StretchTarget({800, 600}, {0, 0}, true).has_value());
  EXPECT_FALSE(StretchTarget({800, 600}, {0, 10}, false).has_value());
}

}  // namespace
