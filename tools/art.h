#pragma once

#include <QImage>

class QPainter;

// The pictures the program ships, painted at build time.
namespace art {

QImage MakeTitle();          // 300 x 100 splash title
QImage MakeLogoStrip();      // 200 x 50: four 50 x 50 frames of the hopping mascot
QImage MakeMainBack();       // 640 x 450 main window backdrop
QImage MakeProblemDesign();  // 250 x 250 stand-in for a problem without a picture
QImage MakeIcon(int size);   // the program icon, size x size

// Part of the main backdrop, painted in its own file.
void DrawSidePanel(QPainter& p);

}  // namespace art
