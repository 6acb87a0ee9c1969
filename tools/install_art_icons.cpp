// The setup and uninstall icons, drawn pixel by pixel in the sixteen colours.

#include <cmath>

#include "install_art.h"

namespace install_art {
namespace {

using namespace vga;

class Pixels {
 public:
  Pixels() : image_(32, 32, QImage::Format_ARGB32) { image_.fill(Qt::transparent); }
  void Px(int x, int y, const QColor& c) {
    if (x >= 0 && y >= 0 && x < 32 && y < 32) image_.setPixelColor(x, y, c);
  }
  void HLine(int x0, int x1, int y, const QColor& c) {
    for (int x = x0; x <= x1; ++x) Px(x, y, c);
  }
  void VLine(int x, int y0, int y1, const QColor& c) {
    for (int y = y0; y <= y1; ++y) Px(x, y, c);
  }
  void Fill(int x0, int y0, int x1, int y1, const QColor& c) {
    for (int y = y0; y <= y1; ++y) HLine(x0, x1, y, c);
  }
  // A raised panel: black edge, white light at the top left, grey shade at
  // the bottom right, silver face.
  void Panel(int x0, int y0, int x1, int y1) {
    Fill(x0, y0, x1, y1, kBlack);
    Fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, kSilver);
    HLine(x0 + 1, x1 - 1, y0 + 1, kWhite);
    VLine(x0 + 1, y0 + 1, y1 - 1, kWhite);
    HLine(x0 + 1, x1 - 1, y1 - 1, kGrey);
    VLine(x1 - 1, y0 + 2, y1 - 1, kGrey);
  }
  QImage image() const { return image_; }

 private:
  QImage image_;
};

void DrawComputer(Pixels& p, const QColor& screen) {
  // The system unit with its drive slot and lamp.
  p.Panel(0, 19, 24, 26);
  p.HLine(12, 20, 22, kBlack);
  p.HLine(12, 20, 23, kWhite);
  p.Px(4, 22, kLime);
  p.Px(5, 22, kGreen);
  // The neck and the monitor on it.
  p.Fill(9, 17, 15, 19, kBlack);
  p.Fill(10, 17, 14, 18, kGrey);
  p.Panel(2, 0, 22, 17);
  // The sunken screen with a light reflection in its upper corner.
  p.HLine(5, 19, 3, kGrey);
  p.VLine(5, 3, 14, kGrey);
  p.HLine(5, 19, 14, kWhite);
  p.VLine(19, 3, 14, kWhite);
  p.Fill(6, 4, 18, 13, kBlack);
  p.Fill(7, 5, 17, 12, screen);
  p.HLine(8, 10, 6, kWhite);
  p.Px(8, 7, kWhite);
  p.Px(8, 8, kSilver);
  p.Px(18, 15, kLime);
}

// The box stands to the front right: a front face, a top and a right side
// drawn in oblique view, a coloured band round the front and the side.
void DrawBox(Pixels& p, const QColor& band) {
  const int left = 14, right = 25, top = 13, bottom = 30, depth = 4;
  // The top: each row up runs one pixel further right.
  for (int d = 1; d <= depth; ++d) p.HLine(left + d, right + d, top - d, kWhite);
  // The side: each column right stands one pixel higher.
  for (int d = 1; d <= depth; ++d) p.VLine(right + d, top - d, bottom - d, kGrey);
  // The front, lit from the upper left, with the band round it and the side.
  p.Fill(left, top, right, bottom, kSilver);
  p.VLine(left, top, bottom, kWhite);
  p.Fill(left, top + 4, right, top + 8, band);
  for (int d = 1; d <= depth; ++d) p.VLine(right + d, top + 4 - d, top + 8 - d, band);
  p.HLine(left, right, top + 9, kGrey);
  // The label above the band and two lines of print below it.
  p.Fill(left + 2, top + 1, right - 2, top + 2, kWhite);
  p.Px(left + 3, top + 1, band);
  p.Px(left + 3, top + 2, band);
  p.HLine(left + 2, right - 3, top + 12, kGrey);
  p.HLine(left + 2, right - 5, top + 14, kGrey);
  // The black edge round the whole box.
  p.VLine(left - 1, top, bottom + 1, kBlack);
  p.HLine(left - 1, right, bottom + 1, kBlack);
  p.HLine(left, right, top - 1, kBlack);
  for (int d = 0; d <= depth; ++d) {
    p.Px(left + d, top - d, kBlack);
    p.Px(right + d + 1, top - d - 1, kBlack);
    p.Px(right + d + 1, bottom - d + 1, kBlack);
  }
  p.HLine(left + depth, right + depth + 1, top - depth - 1, kBlack);
  p.VLine(right + depth + 1, top - depth - 1, bottom - depth, kBlack);
  p.VLine(right + 1, top, bottom + 1, kBlack);
}

}  // namespace

QImage MakeSetupIcon(const QColor& screen, const QColor& band) {
  Pixels p;
  DrawComputer(p, screen);
  DrawBox(p, band);
  return p.image();
}

QImage CrossOut(const QImage& icon) {
  QImage out = icon.convertToFormat(QImage::Format_ARGB32);
  const double c = 15.5;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const double dx = x - c, dy = y - c;
      const double r = std::hypot(dx, dy);
      // The bar runs from the upper left to the lower right.
      const double bar = std::abs(dx - dy) / std::sqrt(2.0);
      const bool ring = r >= 12.0 && r <= 15.6;
      const bool onBar = r < 12.5 && bar <= 1.9;
      if (ring || onBar) {
        const bool edge = (ring && (r > 15.0 || r < 12.6)) || (onBar && bar > 1.3);
        out.setPixelColor(x, y, edge ? kMaroon : kRed);
      }
    }
  }
  return out;
}

}  // namespace install_art
