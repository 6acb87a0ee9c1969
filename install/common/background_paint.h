#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// The geometry and colours of the install programs' background, apart from
// any window: which mode a keyword selects, the gradient bands, where a
// picture goes in each mode. All measures are pixels of the client area.

// A rectangle with its right and bottom edges just outside it.
struct WinRect {
  qint32 Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const WinRect&) const = default;
};

struct Rgb {
  int Red = 0, Green = 0, Blue = 0;
  bool operator==(const Rgb&) const = default;
};

// A Windows colour value: red in the lowest byte, then green, then blue. The
// high byte is no part of the colour.
Rgb RgbOfWinColour(qint32 colour);

enum class BackMode {
  None,  // an unknown keyword: nothing is painted
  Solid,
  GradientR,
  GradientG,
  GradientB,
  GradientY,
  GradientP,
  Tile,          // the picture file, tiled
  Centre,        // the solid colour, the picture file once in the middle
  Proportional,  // the solid colour, the picture file stretched keeping its proportions
  FullStretch,   // the picture file over the whole area
  BuiltIn,       // a built-in picture, tiled
};

struct BackChoice {
  BackMode Mode = BackMode::None;
  QString
      BuiltIn;  // with BuiltIn: "SETUPA".."SETUPF", "ZORVEKA".."ZORVEKF", "TOVENSOFT", "PRESENT"
  bool operator==(const BackChoice&) const = default;
};

// The mode of a background keyword, compared exactly (case and blanks count).
BackChoice ChooseBackMode(const QString& keyword);

inline constexpr int kBandCount = 64;

// Bands 1 to 64 (at indexes 0 to 63) of a gradient: equal heights of
// height / 64, the last band taking the remainder.
std::array<WinRect, kBandCount> GradientBands(int width, int height);

// The colour of band 64 - n of a gradient, n from 63 (the top band) down to 0.
Rgb GradientColour(BackMode gradient, int n);

// Where each whole copy of the picture goes when it is tiled, column by
// column; the last column and row run over the edge. None for an empty picture.
std::vector<QPoint> TileOrigins(QSize client, QSize picture);

// The top-left corner of a centred picture; negative when the picture is larger.
QPoint CentreOrigin(QSize client, QSize picture);

// Where the whole picture is stretched to: the client area, or with
// `proportional` the part of it that keeps the picture's proportions, centred.
// nullopt for an empty picture.
std::optional<WinRect> StretchTarget(QSize client, QSize picture, bool proportional);
