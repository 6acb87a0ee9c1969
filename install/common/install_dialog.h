#pragma once

#include "platform/ui/form.h"

class QCloseEvent;
class QWidget;

// The dialogs of the install programs are laid out in twips
// (plat::PlaceTwips), each place at the nearest pixel.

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
