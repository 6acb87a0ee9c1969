#pragma once

#include <array>

#include "platform/ui/form.h"

class QLabel;
class QPushButton;

// The version box "ﾊﾞｰｼﾞｮﾝ情報", shown modally from the help menu: the logo
// word, the product name and the file and product versions read from the
// program file's version block. ＯＫ closes it.
class FrmVer : public plat::Form {
  Q_OBJECT
 public:
  explicit FrmVer(QWidget* parent = nullptr);

  void Command1_Click();

  QLabel* Image1;
  QLabel* Image2;
  // 0 red "mitra" under 1 white; 3 black product name under 2 white; 4 and 9
  // the line titles; 10 the file version, 11 the product version.
  std::array<QLabel*, 12> Label1{};
  QLabel* Label7;
  QPushButton* Command1;

 protected:
  void onLoad() override;
};
