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

// The raising game's characters: sheet 0 is the egg and the hatchling, 1.. one kind each.
// 200 x 200 on black, 4 x 4 cells of 50 x 50: columns are growth stages, rows poses.
constexpr int kCharKinds = 12;
QImage MakeCharSheet(int kind);
QImage MakeEndStageBack();    // 400 x 300, shown stretched behind the stage results
QImage MakeInputNameBack();   // 278 x 98 behind the learner registration
QImage MakeProSelectBack();   // 400 x 200 behind the problem selection, seen in its top left
QImage MakeProInputBack();    // 500 x 300 behind the problem registration, likewise
QImage MakeCareBack();        // 500 x 300 behind the care window, seen in its top left
QImage MakeOptionsBack();     // 400 x 300 behind the options window
QImage MakeCareCursor();      // 32 x 32 pointer over the care buttons, tip at (6, 2)
QImage MakeCalculatorBack();  // 400 x 300 behind the calculator's keys, seen in its top left
QImage MakeVersionBack();     // 400 x 300 behind the version box
QImage MakePrintBar();        // 640 x 44 behind the score printing bar

// Part of the main backdrop, painted in its own file.
void DrawSidePanel(QPainter& p);

}  // namespace art
