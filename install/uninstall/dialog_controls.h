#pragma once

#include <QString>
#include <QStringList>

class QFont;
class QLabel;
class QPushButton;
class QWidget;

// Controls of the uninstaller's dialogs, placed in twips as designed; they
// take the dialog's font.

// A transparent label that sizes itself to its text, at (left, top).
QLabel* MakeAutoLabel(QWidget* parent, const QString& text, int left, int top);

// A button of 1215 x 375 twips at (left, top).
QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top);

// A label of plain text in a box of width x height twips at (left, top),
// centred and wrapped within the box's width: a word too long for one line
// (a path has few blanks to break at) is broken where it must, so that no
// part of it is cut off at the box's edges.
QLabel* MakeWrappingLabel(QWidget* parent, int left, int top, int width, int height);

// The lines that `text` takes in `font` within `width` pixels, as such a
// label shows them; together they are the whole text.
QStringList WrapLines(const QString& text, const QFont& font, int width);

// Shows `text` in a label that sizes itself and paints it at once, while
// the program is busy and window events wait.
void ShowNow(QLabel* label, const QString& text);
