#pragma once

#include <array>

#include "app/core/options_model.h"
#include "platform/ui/form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

// The options window: the administrator's settings of the program, behind
// the administrator ID. "ＯＫ" applies, "更新" applies and writes.
class optionFm : public plat::Form {
  Q_OBJECT
 public:
  optionFm();

  void Cmd1_Click(int index);

  QLabel* Image1;
  QTabWidget* SSTab1;
  QLabel* Label1;
  std::array<QLabel*, 2> Label2;
  std::array<QLineEdit*, 2> IDText;  // masked: the ID is never shown
  std::array<QGroupBox*, 4> Frame;  // 画面モード, 効果音, マウス電卓, ステージ設定
  std::array<QRadioButton*, 6> Option1;
  std::array<QLabel*, 6> Label3;
  std::array<QLabel*, 2> StageLabel;
  std::array<QLineEdit*, 2> SText;
  std::array<QScrollBar*, 2> VScroll1;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* SfileText;
  std::array<QPushButton*, 4> Cmd1;

 protected:
  void onLoad() override;
  void onActivate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildIdTab();
  void buildSettingsTab();
  void buildFolderTab();
  void showTab(int tab);
  void leaveCurrentId();
  void leaveNewId();
  void leaveStageBox(int i);
  void leaveFolder();
  void changed();
  OptionChoices choices() const;
  void apply();

  bool loading_ = false;
};
