#pragma once

#include <array>

#include "app/core/problem_index.h"
#include "app/core/problem_pick.h"
#include "platform/ui/form.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace plat {
class PictureBox;
}

// The problem selection dialog: lists the 20 titles of the problem index and
// opens the picked entry's problem file. Created for each showing.
class ProSelect : public plat::Form, private PickSteps {
  Q_OBJECT
 public:
  ProSelect();

  // Both buttons: 0 "ＯＫ", 1 "閉じる".
  void Cmdbt_Click(int index);

  plat::PictureBox* Picture1;
  std::array<QLabel*, 2> Label1;  // 1 white on top of 0, its shadow
  QListWidget* ProList;
  std::array<QPushButton*, 2> Cmdbt;

 protected:
  void onLoad() override;

 private:
  void pick();
  // PickSteps on the main window and this dialog.
  qint16 layoutOnScreen() const override;
  void closeAllFiles() override;
  void resetStudyView() override;
  void setScreenMode(qint16 mode) override;
  qint16 openProblemFile(const QString& path) override;
  void loadProblem(qint16 n) override;
  void setProTitle(const QString& text) override;
  void setKRlabel(const QString& text) override;
  void closeDialog() override;

  ProblemIndex index_;
};
