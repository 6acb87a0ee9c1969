#pragma once

#include <array>

#include "platform/ui/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class PictureBox;
}

// The learner registration window: school year, class, seat number and name
// go into the learner's score record, which every saved score carries. ＯＫ
// hides the window with its entries kept; 閉じる unloads it.
class inputName : public plat::Form {
  Q_OBJECT
 public:
  explicit inputName(QWidget* parent = nullptr);

  // 0 ＯＫ, 1 閉じる.
  void Cmd1_Click(int index);

  plat::PictureBox* Picture1;
  std::array<QLabel*, 2> Label1;    // 0 white, 1 its black shadow beneath
  std::array<QLineEdit*, 4> PText;  // year, class, number, name
  std::array<QPushButton*, 2> Cmd1;

 protected:
  void onLoad() override;
  void onActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A key typed in box `index`, by its character code.
  void PText_KeyPress(int index, int keyAscii);
};

// The registration window of the running program, made on first use and
// owned by the main window, so that it ends with it.
inputName& InputNameWindow();
