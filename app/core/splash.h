#pragma once

#include <optional>

// The splash shows the main window on this tick and closes.
inline constexpr int kSplashShowTick = 20;

// The logo frame (0..3) drawn on a splash tick: 0,1,2,3,2,1 over and over on
// ticks 1 to 19; none on other ticks.
std::optional<int> LogoFrameForTick(int tick);
