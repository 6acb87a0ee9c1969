#pragma once

#include "platform/ui/form.h"

class QCloseEvent;
class QColor;
class QLabel;
class QWidget;

// The dialogs of the install programs are laid out in twips; a place or size
// becomes the nearest pixel, so that a white twin label 10 twips below its
// black one still shows as a one-pixel edge.
int TwipsPx(int twips);
// Places a control by its left, top, width and height in twips.
void PlaceTwips(QWidget* control, int left, int top, int width, int height);

// A label's text colour; the label draws no background of its own, so it
// lies on whatever is under it as the designed transparent labels do.
void SetLabelColour(QLabel* label, const QColor& colour);

// Centres a window on the screen when it is neither minimised nor maximised;
// each dialog's load calls it first.
void CenterForm(QWidget& form);

// A dialog of the install programs: an inner area of the designed size in
// twips, the designed font, and a single fixed border without minimise,
// maximise or close button, so that it closes only through its own buttons
// (a close asked for by the window manager is refused).
class InstallDialog : public plat::Form {
  Q_OBJECT
 public:
  InstallDialog(const QString& name, const QString& caption, int widthTwips, int heightTwips);

 protected:
  void closeEvent(QCloseEvent* event) override;
};
