#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace plat {
class Form;
class PictureBox;
}  // namespace plat

// What the two problem index dialogs share: their captions, their places in
// twips, and where they stand on the screen.

// A caption in "ＭＳ Ｐゴシック" 12 pt bold on a transparent background,
// its text at the top left as the dialogs' labels draw it.
QLabel* MakeCaption(QWidget* parent, const QString& text, const QColor& color);

// Makes `dialog` a fixed dialog with this caption and the program's icon,
// and gives it its picture box Picture1 showing `picture`, unplaced. Where
// the picture leaves a margin, the dark walnut of the picture's edge shows.
plat::PictureBox* SetUpIndexDialog(plat::Form& dialog, const QString& caption,
                                   const QString& picture);

// Gives the dialog the inner area that an outer size in twips leaves inside
// a fixed dialog border and the title bar, then places it at two fifths of
// the free width and a quarter of the free height of the screen.
void PlaceIndexDialog(plat::Form& dialog, int outerWidthTwips, int outerHeightTwips);
