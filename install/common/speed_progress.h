#pragma once

// The progress box of the install programs (picSpeed): one vertical line per
// step, in the box's own coordinates in twips, one twip to the right of the
// last. Positions are counted in int: a project of 32,768 files takes the
// installer's position past 32,767.

// The progress box's outer width in twips, in both programs.
inline constexpr int kSpeedBoxWidth = 4935;

// The line DrawSpeed(n) draws: x = n, from y 5 to y 250 twips, green n mod 255.
struct SpeedLine {
  int x = 0;
  int top = 5;
  int bottom = 250;
  int green = 0;
  bool operator==(const SpeedLine&) const = default;
};
SpeedLine SpeedLineAt(int n);

// The installer's fill after its copy loop: as long as pos <= width - 5, one
// more line at pos + 1 (the test comes first). Gives the last position.
template <typename Draw>
int FillInstallerSpeed(int pos, int width, Draw draw) {
  while (pos <= width - 5) draw(++pos);
  return pos;
}

// The uninstaller's fill after its delete loops: one more line at pos + 1
// until pos is past width (the test comes after, so at least one line).
template <typename Draw>
int FillUninstallerSpeed(int pos, int width, Draw draw) {
  do {
    draw(++pos);
  } while (pos <= width);
  return pos;
}
