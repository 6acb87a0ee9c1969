#pragma once

#include <array>
#include <optional>

#include "app/results/care_model.h"
#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The care window: the learner spends raising HP on 16 care buttons while
// the run's clock and the character tick stand still.
class PlayHakuro : public plat::Form {
  Q_OBJECT
 public:
  PlayHakuro();

  void ValueSet();
  void SSCmd1_Click(int index);

  QLabel* Image1;
  std::array<QLabel*, 16> MLabel;  // 0..7 white, 8..15 their shadows
  std::array<QLineEdit*, 2> MText;
  std::array<QProgressBar*, 6> ProBar;
  std::array<QPushButton*, 16> SSCmd1;

  int CapBonusCount() const { return session_ ? session_->capBonusCount() : 0; }

 protected:
  void onLoad() override;
  bool onUnload() override;

 private:
  void place();
  void setButtonsEnabled(bool enabled);

  std::optional<CareSession> session_;
  // The run's timers as they stood when the window opened.
  bool clockWasOn_ = false;
  bool tickWasOn_ = false;
};
