#pragma once

#include <array>

#include "app/core/problem_index.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace plat {
class PictureBox;
}

// The problem registration dialog: steps through the 20 entries of the
// problem index and writes one entry at a time to the settings file.
// Administrator mode only; created for each showing.
class ProInput : public plat::Form {
  Q_OBJECT
 public:
  ProInput();

  // The scroll bar settled on entry `value`.
  void VScroll1_Change(int value);
  // 0 "ﾌｧｲﾙ選択", 1 "ｷｬﾝｾﾙ", 2 "保存", 3 "閉じる".
  void Command1_Click(int index);

  plat::PictureBox* Picture1;
  // 0 title, 1 file name, 2 entry number, 3 file ID, 4 stage time, 5 goal.
  std::array<QLineEdit*, 6> inputText;
  QScrollBar* VScroll1;
  std::array<QPushButton*, 4> Command1;
  std::array<QLabel*, 12> Label1;  // white captions over their black shadows
  plat::CommonDialog CMDialog2;    // the chooser of "ﾌｧｲﾙ選択"

  // The entries as this dialog holds them.
  const ProblemIndex& index() const { return index_; }

 protected:
  void onLoad() override;

 private:
  void buildBoxes(QWidget* pic);
  void buildCaptions(QWidget* pic);
  void showEntry(int n);

  ProblemIndex index_;
};
