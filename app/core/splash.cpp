/*
 * Picks the logo frame for a tick: tick 8 gives (8 - 1) % 6 = 1, frame 1.
 */
#include "app/core/splash.h"

#include <array>

std::optional<int> LogoFrameForTick(int tick) {
  static constexpr std::array<int, 6> kCycle = {0, 1, 2, 3, 2, 1};
  if (tick < 1 || tick >= kSplashShowTick) return std::nullopt;
  return kCycle[(tick - 1) % kCycle.size()];
}
