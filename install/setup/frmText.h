#pragma once

#include "platform/ui/form.h"

class QPlainTextEdit;
class QPushButton;

// The read-me window: the project's OPTText in a grey read-only box, and
// "確認". It can be resized and maximised; the box and the button follow.
class frmText : public plat::Form {
  Q_OBJECT
 public:
  frmText();

  void Command1_Click();

  QPlainTextEdit* txtText;
  QPushButton* Command1;

 protected:
  void onLoad() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Resize();
};

// The places of the read-me window's controls for a window of the given
// outer size, in twips: the box fills it but for a margin, and the button
// sits centred under it. Sizes never fall below zero.
struct ReadMeLayout {
  int textWidth, textHeight, buttonLeft, buttonTop;
  bool operator==(const ReadMeLayout&) const = default;
};
ReadMeLayout ReadMeLayoutFor(int windowWidth, int windowHeight, int buttonWidth);
