#pragma once

#include <array>

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The stage-end window: grades the stage just ended, feeds the character
// and starts the next stage when it closes, by its button or its close box.
class EndStage : public plat::Form {
  Q_OBJECT
 public:
  EndStage();

  void Cmd1_Click();

  QLabel* Image1;
  std::array<QLabel*, 8> Tlabel;  // 0..3 white, 4..7 their shadows
  std::array<QLineEdit*, 2> HPtext;
  QPushButton* Cmd1;

 protected:
  void onLoad() override;
  bool onUnload() override;

 private:
  void grade();
};
