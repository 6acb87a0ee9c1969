#pragma once

#include <QImage>
#include <array>

#include "app/core/problem_view.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace plat {
class FormTimer;
class PictureBox;
}  // namespace plat

// The main window of hakuro: the authoring layout, in which the
// administrator writes one problem at a time, and the exercise layout, in
// which a learner answers drawn problems. Other windows reach its controls
// by these names through gMainForm.
class tavix01 : public plat::Form, public ProblemView {
  Q_OBJECT
 public:
  tavix01();
  ~tavix01() override;

  // Applies the pixel layout of the controls.
  void Frm_init();
  // 1 the authoring layout, 2 the exercise layout; other values do nothing.
  void SetScreenMode(qint16 mode);
  // Clears the exercise displays and stops the stage clock.
  void ResetStudyView();

  // The menus' click handlers, each given the item's index.
  void mnuFileNo_Click(int index);
  void mnuModeNo_Click(int index);
  void mnuRecordNo_Click(int index);
  void mnuOptionNo_Click();
  void mnuHelpNo_Click(int index);
  void Cmdbt_Click(int index);

  // The exercise run: start, one question, the stage clock.
  void StartStudy();
  void ShowQuestion();
  void Timer1_Timer();
  // Marking and hints of the question on screen.
  void marking();
  void hint_show();

  // Controls on the window.
  plat::PictureBox* Main_Scr;
  plat::PictureBox* Hakuro_Scr;
  std::array<QImage, 12> ImageChar;
  plat::FormTimer* Timer1;
  plat::FormTimer* DrawTimer;
  plat::CommonDialog CMDialog1;  // problem files and pictures
  plat::CommonDialog CMDialog2;  // the printer

  // Controls inside Main_Scr.
  QLabel* ProTitle;
  std::array<QLabel*, 2> IDLabel;
  QLineEdit* ProID;
  plat::PictureBox* Draw_Scr;
  std::array<QLineEdit*, 13> Protext;
  std::array<QLabel*, 13> Textlb;
  std::array<QLineEdit*, 10> Anstext;
  std::array<QLabel*, 10> Anslb;
  std::array<QLabel*, 4> Frmlabel;
  std::array<QLabel*, 8> Frmlabel2;
  std::array<QPushButton*, 5> Cmdbt;
  QLabel* KRlabel;
  QLabel* ProImage;

  // Menus and their item arrays.
  QMenuBar* MenuBar;
  std::array<QMenu*, 5> Menus;  // file, mode, learner, user, help
  std::array<QAction*, 9> mnuFileNo;
  std::array<QAction*, 2> mnuModeNo;
  std::array<QAction*, 6> mnuRecordNo;
  QAction* mnuOptionNo;
  std::array<QAction*, 4> mnuHelpNo;

  // ProblemView: the authoring boxes and run displays for the problem routines.
  QString questionLine(int i) const override;
  void setQuestionLine(int i, const QString& text) override;
  QString answerText(int i) const override;
  void setAnswerText(int i, const QString& text) override;
  void setValueLabel(int i, const QString& text) override;
  QString fileIdText() const override;
  void setFileIdText(const QString& text) override;
  void stopRun() override;

  // The sheet Hakuro_Scr holds now (an ImageChar index).
  int currentSheet() const { return currentSheet_; }
  void setCurrentSheet(int sheet);

  // The layout on screen: 1, 2, or 0 before the first.
  qint16 layoutOnScreen() const { return layoutOnScreen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void onLoad() override;
  bool onUnload() override;
  void onActivate() override;

 private:
  void buildControls();
  void buildMenus();
  void applyModeCaptions(qint16 mode);
  void blankCharacterView();
  // The authoring actions of the buttons, and the file menu's commands.
  void authoringButton(int index);
  bool keepEditsQuestion();
  void chooseProblemFile();
  void newProblemFile();
  void authoringModeItem();
  void exerciseModeItem();
  void startOrResume();
  void pauseStudy();
  void nextQuestion();
  bool askNewQuestion();
  void focusAnswer(int index);
  void answerFocusChanged(int index, bool gained);
  void showTickFailure(const std::exception& e);
  qint16 layoutOnScreen_ = 0;
  int currentSheet_ = 0;
  bool tickFailureShown_ = false;
  // Steps 1 to 3 of ending the program; true when the user answered Yes.
  bool askToEnd();
  void endProgram();
};
