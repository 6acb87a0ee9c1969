#pragma once

#include <QColor>
#include <QImage>

// The built-in pictures of the install programs' background.
namespace install_art {

// The sixteen colours of the icons.
namespace vga {
inline const QColor kBlack(0, 0, 0), kMaroon(128, 0, 0), kGreen(0, 128, 0), kOlive(128, 128, 0),
    kNavy(0, 0, 128), kPurple(128, 0, 128), kTeal(0, 128, 128), kSilver(192, 192, 192),
    kGrey(128, 128, 128), kRed(255, 0, 0), kLime(0, 255, 0), kYellow(255, 255, 0), kBlue(0, 0, 255),
    kFuchsia(255, 0, 255), kAqua(0, 255, 255), kWhite(255, 255, 255);
}

// 32 x 32: a computer with a software box; the screen and the box's band in
// the two colours given, the rest transparent.
QImage MakeSetupIcon(const QColor& screen, const QColor& band);
// The same icon crossed out by a red circle with a bar.
QImage CrossOut(const QImage& icon);

// 125 x 32: the maker's lettering in fire colours on black.
QImage MakeTovenSoft();
// 130 x 55: "Present" in green on black; copies side by side and one under
// the other join without a seam.
QImage MakePresent();

}  // namespace install_art
