// How each row moves the figure, and how tall each stage stands.

#include "art_chars.h"

namespace art::chars {

const double kGrowingHeights[4] = {24, 30, 34.5, 38};
const double kEggHeights[4] = {30, 30, 32, 32};

// Stages share one set of poses here, so stage does not affect the result. The row is used
// unchecked and must be 0 to 3; fields left out of an entry keep Motion's defaults.
Motion GrowingMotion(int stage, int row) {
  static const Motion rows[4] = {
      {.arms = 20},
      {.sx = 1.03, .sy = 0.97, .blink = true, .arms = 12},
      {.lift = 2.5, .sx = 0.96, .sy = 1.03, .arms = 58},
      {.lift = 0.5, .sx = 1.03, .sy = 0.98, .happy = true, .arms = 150, .sparkle = true},
  };
  return rows[row];
}

Motion EggMotion(int stage, int row) {
  // Stages 0 to 2 rock and hop as an egg, with no arm angles set; later stages use the baby's
  // poses below.
  if (stage < 3) {
    static const Motion egg[4] = {
        {},
        {.tilt = -13, .look = -1},
        {.tilt = 13, .look = 1},
        {.lift = 2.5, .sx = 0.97, .sy = 1.02, .sparkle = true},
    };
    return egg[row];
  }
  static const Motion baby[4] = {
      {.blink = true, .arms = 15},
      {.tilt = -6, .look = -1, .arms = 25},
      {.tilt = 6, .look = 1, .arms = 25},
      {.lift = 2.5, .happy = true, .arms = 140, .sparkle = true},
  };
  return baby[row];
}

}  // namespace art::chars
