#pragma once

#include <QImage>
#include <vector>

// The sample problem files bundled with the program and the pictures of their problems.
namespace samples {

// One problem as the teacher would type it. Lines are UTF-8 and become CP932 in the file.
struct Problem {
  const char* picture;             // file name under pics/, "" for none
  std::vector<const char*> lines;  // at most 13; a line beginning with "!" is a hint
  std::vector<int> answers;        // boxes 1, 2, ... in order; never 0 (0 means no answer)
};

std::vector<Problem> SansuProblems();    // sansu1.pro: addition and subtraction, 2nd grade
std::vector<Problem> KakezanProblems();  // kakezan.pro: multiplication tables, 2nd grade

inline constexpr int kPictureWidth = 200;
inline constexpr int kPictureHeight = 250;

struct Picture {
  const char* file;  // under pics/
  QImage (*paint)();
};
std::vector<Picture> Pictures();

// The pictures, each kPictureWidth x kPictureHeight, painted to match its problem's numbers.
QImage PaintRingo();   // 8 red and 5 green apples
QImage PaintTori();    // 7 birds on a tree, 5 more flying in
QImage PaintOkashi();  // a sweet shop: candy 20 yen, gum 35 yen, chocolate 50 yen
QImage PaintTokei();   // two clocks: 8:10 and 8:35
QImage PaintDango();   // 3 plates of 4 dango
QImage PaintChoco();   // a chocolate bar, 3 rows of 6 pieces
QImage PaintKeki();    // 5 cakes with 3 strawberries each

}  // namespace samples
