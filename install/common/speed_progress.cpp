/*
 * Puts line n at x = n; green wraps, 254 staying 254 and 255 giving 0.
 */
#include "install/common/speed_progress.h"

SpeedLine SpeedLineAt(int n) {
  SpeedLine line;
  line.x = n;
  line.green = n % 255;
  return line;
}
