#pragma once

#include <QString>
#include <array>

#include "app/core/calculator_model.h"
#include "platform/ui/form.h"

class QLabel;
class QPushButton;

namespace plat {
class PictureBox;
}

// The mouse calculator "マウス電卓", shown beside an exercise without
// waiting. Its keys work on `calc`, which lives as long as the window object,
// so the operands outlive an unload; only "C" resets them.
class Calculator : public plat::Form {
  Q_OBJECT
 public:
  explicit Calculator(QWidget* parent = nullptr);

  void Number_Click(int index);
  void Decimal_Click();
  // By caption: "＋", "－", "×", "÷" or "＝".
  void Operator_Click(int index);
  void Percent_Click();
  void CancelEntry_Click();
  void Cancel_Click();
  void Cmd1_Click();

  plat::PictureBox* Picture1;
  QLabel* Readout;
  std::array<QPushButton*, 10> Number;
  std::array<QPushButton*, 5> Operator;  // ÷ ＋ × － ＝
  QPushButton* Decimal;
  QPushButton* Percent;
  QPushButton* Cancel;
  QPushButton* CancelEntry;
  QPushButton* Cmd1;

  CalculatorModel calc;

 protected:
  void onLoad() override;

 private:
  // Runs a key's work; a failure is shown and the key ends.
  template <typename Work>
  void key(Work work);
  void loadSteps();
};

// The calculator of the running program, made on first use and owned by the
// main window, so that it ends with it.
Calculator& CalculatorWindow();
