// The progress lines of the install programs and the fills that end them.
#include <gtest/gtest.h>

#include <QList>

#include "install/common/speed_progress.h"

namespace {

// Green is the position modulo 255, so it goes from 254 back to 0 at 255; for 40000 it is 40000 -
// 156 * 255 = 220.
TEST(SpeedProgressTest, EachLineStandsAtItsPositionInBandsOfGreen) {
  const struct {
    int n, green;
  } cases[] = {{0, 0}, {5, 5}, {254, 254}, {255, 0}, {256, 1}, {4931, 4931 % 255}, {40000, 220}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(SpeedLineAt(c.n), (SpeedLine{c.n, 5, 250, c.green}));
  }
}

// Both fills start one past the given position. The installer's stops at 4931, so from 4 it draws
// 4927 lines, and none once it is there. The uninstaller's draws before it tests, so it makes at
// least one line.
TEST(SpeedProgressTest, TheTwoFills) {
  struct Case {
    const char* name;
    bool installer;
    int from;
    int first, last, count;  // lines drawn
  } cases[] = {
      {"installer from 4", true, 4, 5, 4931, 4927},
      {"installer just before the end", true, 4930, 4931, 4931, 1},
      {"installer past the end draws nothing", true, 4931, 0, 0, 0},
      {"installer far past it", true, 40000, 0, 0, 0},
      {"uninstaller from 0", false, 0, 1, 4936, 4936},
      {"uninstaller at the width", false, 4935, 4936, 4936, 1},
      {"uninstaller past it still draws one", false, 6000, 6001, 6001, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QList<int> drawn;
    const auto draw = [&drawn](int n) { drawn.append(n); };
    const int end = c.installer ? FillInstallerSpeed(c.from, kSpeedBoxWidth, draw)
                                : FillUninstallerSpeed(c.from, kSpeedBoxWidth, draw);
    ASSERT_EQ(drawn.size(), c.count);
    // With no line drawn the position is returned unchanged, and first() and last() must not be
    // called on an empty list.
    if (c.count == 0) {
      EXPECT_EQ(end, c.from);
      continue;
    }
    EXPECT_EQ(drawn.first(), c.first);
    EXPECT_EQ(drawn.last(), c.last);
    EXPECT_EQ(end, c.last);
  }
}

}  // namespace
