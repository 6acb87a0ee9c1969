// The main window's load, its two layouts and the end of the program.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/globals.h"
#include "app/core/main_window_model.h"
#include "app/core/messages.h"
#include "app/core/tavix01.h"
#include "app/results/results_globals.h"
#include "platform/error/run_error.h"
#include "platform/files/record_file.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_host.h"

using plat::SetVisible;

// Leaves the window in the exercise layout with no question and no run. The layout is set before
// the prompt, and the learner's next step is to pick a problem file.
void tavix01::onLoad() {
  Frm_init();
  ClearScore();
  gQuestionOn = 0;
  const UserModeState state = StateForUserMode(gUser.UserMode, gCalcMode);
  // The test is for whether the state carries a setting, not for its value: a setting of false
  // still enters the branch and disables the three items, while an absent one leaves them as they
  // are. The calculator button follows the same rule.
  if (state.authoringItemsEnabled) {
    for (QAction* item : {mnuModeNo[1], mnuFileNo[2], mnuFileNo[3]}) {
      item->setEnabled(*state.authoringItemsEnabled);
    }
  }
  if (state.calculatorButtonEnabled) Cmdbt[3]->setEnabled(*state.calculatorButtonEnabled);
  SetScreenMode(kExerciseMode);
  KRlabel->setText(QStringLiteral(" 問題ファイルを選択して下さい！"));
}

// repaint() draws at once, where update() would only queue the drawing.
void tavix01::onActivate() { repaint(); }

void tavix01::applyModeCaptions(qint16 mode) {
  // The result is dereferenced without a test, so the mode must be one that has captions.
  // SetScreenMode calls this only from its two known branches.
  const ModeCaptions captions = *CaptionsForMode(mode);
  for (int i = 0; i < 4; ++i) {
    // Eight labels carry four titles twice: title 1 goes to labels 1 and 5.
    Frmlabel2[i]->setText(captions.titles[i]);
    Frmlabel2[i + 4]->setText(captions.titles[i]);
  }
  for (int i = 0; i < 5; ++i) Cmdbt[i]->setText(captions.buttons[i]);
}

// Changes the controls and part of the run state but not gFrmMode, which callers set themselves.
// layoutOnScreen_ is assigned last in each branch, so a failure halfway leaves it at the former
// layout.
void tavix01::SetScreenMode(qint16 mode) {
  try {
    if (mode == kAuthoringMode) {
      SetVisible(ProImage, 0);
      for (QWidget* w : {static_cast<QWidget*>(ProID), static_cast<QWidget*>(IDLabel[0]),
                         static_cast<QWidget*>(IDLabel[1])}) {
        SetVisible(w, -1);
      }
      for (int i = 0; i < 13; ++i) {
        SetVisible(Protext[i], -1);
        SetVisible(Textlb[i], 0);
        Protext[i]->clear();
      }
      for (int i = 0; i < 10; ++i) {
        SetVisible(Anstext[i], -1);
        SetVisible(Anslb[i], -1);
        QPalette palette = Anstext[i]->palette();
        palette.setColor(QPalette::Text, Qt::black);
        Anstext[i]->setPalette(palette);
        Anstext[i]->clear();
      }
      applyModeCaptions(mode);
      KRlabel->setText(QStringLiteral("TABキーで入力フィールドが移動します．"));
      mnuModeNo[1]->setChecked(true);
      mnuModeNo[0]->setChecked(false);
      // After the boxes were emptied, whose change events set the flag.
      gProChanged = 0;
      // Entering the authoring layout goes back to the first problem, so a caller that then loads
      // gProNo gets record 1.
      gProNo = 1;
      Timer1->setEnabled(false);
      DrawTimer->setEnabled(false);
      layoutOnScreen_ = mode;
    } else if (mode == kExerciseMode) {
      for (QWidget* w : {static_cast<QWidget*>(ProID), static_cast<QWidget*>(IDLabel[0]),
                         static_cast<QWidget*>(IDLabel[1])}) {
        SetVisible(w, 0);
      }
      for (int i = 0; i < 13; ++i) {
        SetVisible(Protext[i], 0);
        SetVisible(Textlb[i], -1);
        Textlb[i]->clear();
      }
      for (int i = 0; i < 10; ++i) {
        // The boxes are only hidden here; ShowQuestion empties them and resets their colour before
        // it shows any.
        SetVisible(Anstext[i], 0);
        SetVisible(Anslb[i], 0);
      }
      applyModeCaptions(mode);
      gStudySec = 0;
      gStage = 1;
      // Sets the interval without starting the clock; StartStudy replaces it with one second when
      // a run begins.
      Timer1->setInterval(60000);
      mnuModeNo[0]->setChecked(true);
      mnuModeNo[1]->setChecked(false);
      layoutOnScreen_ = mode;
    }
  } catch (const std::exception&) {
    plat::MsgBox(QStringLiteral("モード設定時のエラー"), plat::vbCritical, msg::kMakerTitle);
  }
}

void tavix01::ResetStudyView() {
  for (QLabel* label : Frmlabel) label->clear();
  SetVisible(ProImage, 0);
  Timer1->setEnabled(false);
  // With this at 0 the exercise buttons ask the learner to start first, so marking does not run
  // while the points label is empty.
  gQuestionOn = 0;
  blankCharacterView();
}

void tavix01::blankCharacterView() {
  // Only the 50 by 50 corner of the drawing is blackened, and refresh then brings the change to
  // the screen.
  plat::FillBlack(Draw_Scr->drawing(), QRect(0, 0, 50, 50));
  Draw_Scr->refresh();
}

// The name window and the calculator are unloaded before the question is put, so they stay closed
// even when the answer is No.
bool tavix01::askToEnd() {
  if (plat::IsFormLoaded(QStringLiteral("inputName")) == -1) {
    plat::UnloadForm(QStringLiteral("inputName"));
  }
  if (plat::IsFormLoaded(QStringLiteral("Calculator")) == -1) {
    plat::UnloadForm(QStringLiteral("Calculator"));
  }
  return plat::MsgBox(QStringLiteral("終了します。よろしいですか？"),
                      plat::vbYesNo | plat::vbQuestion, msg::kMakerTitle) == plat::vbYes;
}

// Files are closed before the program ends, and the score flag is cleared to match, since
// CloseAllFiles takes the score file with it.
void tavix01::endProgram() {
  // Ending closes every open file, the score file and the problem file included.
  plat::CloseAllFiles();
  gScoreFileOpen = 0;
  plat::EndProgram();
}

// Returns false only for the answer No. An exception is shown and then true is returned.
bool tavix01::onUnload() {
  try {
    if (!askToEnd()) return false;
    endProgram();
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbOKOnly, QStringLiteral("hakuro"));
  }
  return true;
}
