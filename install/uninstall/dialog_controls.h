#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Controls of the uninstaller's dialogs, placed in twips as designed; they
// take the dialog's font.

// A transparent label that sizes itself to its text, at (left, top).
QLabel* MakeAutoLabel(QWidget* parent, const QString& text, int left, int top);

// A button of 1215 x 375 twips at (left, top).
QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top);

// Shows `text` in a label that sizes itself and paints it at once, while
// the program is busy and window events wait.
void ShowNow(QLabel* label, const QString& text);
