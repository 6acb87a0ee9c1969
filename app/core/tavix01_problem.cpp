// The main window as the problem routines see it, and its authoring commands.
#include <QLabel>
#include <QLineEdit>

#include "app/core/Calculator.h"
#include "app/core/globals.h"
#include "app/core/messages.h"
#include "app/core/problem_store.h"
#include "app/core/settings.h"
#include "app/core/shared_routines.h"
#include "app/core/tavix01.h"
#include "app/results/PlayHakuro.h"
#include "app/results/score_file.h"
#include "platform/files/record_file.h"
#include "platform/text/cp932.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/text_box.h"
#include "platform/ui/ui_host.h"

namespace {

// Lets the problem routines read and fill the window's boxes through ProblemView, and runs the
// authoring commands. Button clicks enter at Cmdbt_Click, which insists on an open problem file
// and passes them to authoringButton or to the exercise actions. The file commands set the problem
// and score paths together, open the file, and load a record only once gProFileOpen is -1. gProNo
// is the record being edited, and gProChanged decides whether moving to another one asks first.
const QString kProblemFilter = QStringLiteral("問題ﾌｧｲﾙ (*.pro)|*.pro");
const QString kFileNameLabel = QStringLiteral("ﾌｧｲﾙ名：");
const QString kWriteProblems = QStringLiteral(" 問題を作成して下さい！");

// A text cut to at most `bytes` CP932 bytes, never inside a character.
QString CutToBytes(const QString& text, int bytes) {
  // The limit counts bytes, not characters: three two-byte characters cut to 5 bytes keep two of
  // them, 4 bytes in all.
  return plat::FromCp932(plat::Cp932Prefix(plat::ToCp932(text), bytes));
}

}  // namespace

QString tavix01::questionLine(int i) const { return Protext[i]->text(); }
void tavix01::setQuestionLine(int i, const QString& text) { plat::PutText(Protext[i], text); }
QString tavix01::answerText(int i) const { return Anstext[i]->text(); }
void tavix01::setAnswerText(int i, const QString& text) { plat::PutText(Anstext[i], text); }
// These are the four labels in which a run shows its question count, points, stage and time left,
// so i must be 0 to 3.
void tavix01::setValueLabel(int i, const QString& text) { Frmlabel[i]->setText(text); }
QString tavix01::fileIdText() const { return ProID->text(); }
void tavix01::setFileIdText(const QString& text) { plat::PutText(ProID, text); }

// Stops the clocks and blanks the figure, but leaves the question, the points and gStudying as
// they are.
void tavix01::stopRun() {
  Timer1->setEnabled(false);
  DrawTimer->setEnabled(false);
  blankCharacterView();
}

void tavix01::Cmdbt_Click(int index) {
  if (gSoundMode == -1) PlayEffect(QStringLiteral("click.sud"));
  if (gProFileOpen == 0) {
    plat::MsgBox(msg::kNoProblemFile, plat::vbCritical, msg::kMakerTitle);
    return;
  }
  // Problem records are written only from the authoring layout on screen.
  if (gFrmMode == 1 && layoutOnScreen_ == 1) {
    authoringButton(index);
  } else if (gFrmMode == 2) {
    // In authoring mode with the exercise layout still on screen neither branch applies, and the
    // click does nothing beyond its sound.
    if (gQuestionOn == 0) {
      plat::MsgBox(QStringLiteral("学習開始を選択して下さい！"), plat::vbCritical,
                   msg::kMakerTitle);
      return;
    }
    switch (index) {
      case 0: marking(); break;
      case 1: hint_show(); break;
      case 2: nextQuestion(); break;
      case 3: CalculatorWindow().showForm(); break;
      case 4: {
        PlayHakuro care;  // one per opening: each starts its own count of caps
        plat::ShowModal(care);
        break;
      }
      default: break;
    }
  }
}

bool tavix01::keepEditsQuestion() {
  // True means the caller may go on: either nothing was changed, or the user answered Yes to
  // leaving the changes unsaved.
  if (gProChanged != -1) return true;
  return plat::MsgBox(QStringLiteral("問題が変更されています。") + gCrLf +
                          QStringLiteral("保存しなくていいですか？"),
                      plat::vbYesNo | plat::vbQuestion, msg::kMakerTitle) == plat::vbYes;
}

void tavix01::authoringButton(int index) {
  switch (index) {
    case 0: SaveProblem(*this, gProNo); break;
    case 1:
      // No returns straight away: the record number, the boxes and the focus stay as they were.
      if (!keepEditsQuestion()) return;
      if (gProNo < 32767) ++gProNo;
      LoadProblem(*this, gProNo);
      break;
    case 2:
      if (!keepEditsQuestion()) return;
      // Record numbers start at 1, so going back from 3 loads 2, while going back from 1 loads 1
      // again.
      if (gProNo > 1) --gProNo;
      LoadProblem(*this, gProNo);
      break;
    case 3: {
      // The choice is kept in the buffer until the record is saved.
      const QString name = ChooseFile(CMDialog1, 3, QStringLiteral("bmp"));
      // An empty name keeps the picture chosen before. The cut is made in CP932 bytes because the
      // field length is a byte count.
      if (!name.isEmpty()) gPro.PicFile = CutToBytes(name, problem_field::kPicFileLen);
      break;
    }
    case 4:
      DeleteProblem(*this);
      // The flag is tested again after the deletion, since loading needs an open file. The number
      // stays the same, so whatever record now has it is shown.
      if (gProFileOpen == -1) LoadProblem(*this, gProNo);
      break;
    default: return;
  }
  Protext[0]->setFocus();
}

void tavix01::chooseProblemFile() {
  CMDialog1.Filter = kProblemFilter;
  CMDialog1.InitDir = gAppDir;
  CMDialog1.DialogTitle.clear();
  // Cancelling returns before any path or layout is touched.
  if (!CMDialog1.ShowOpen()) return;
  const QString chosen = CMDialog1.FileName;
  // Worked out before either global changes, so an exception here would leave the old pair of
  // paths together.
  const QString scorePath = GetScoreFilePath(chosen);
  gProPath = chosen;
  gScorePath = scorePath;
  // The layout follows gFrmMode as soon as a file opens, so the buttons never
  // act on records while the other layout is on screen.
  if (gProFileOpen == -1 || layoutOnScreen_ != gFrmMode) {
    plat::CloseAllFiles();
    ResetStudyView();
    SetScreenMode(gFrmMode);
  }
  gProFileOpen = OpenProblemFile(*this, gProPath);
  // Any value but -1 means the file did not open, and no record may be read.
  if (gProFileOpen != -1) return;
  ProTitle->setText(kFileNameLabel + gProPath);
  if (gFrmMode == 1) {
    LoadProblem(*this, gProNo);
    KRlabel->setText(kWriteProblems);
  } else if (gFrmMode == 2) {
    KRlabel->setText(QStringLiteral(" 学習者メニューから学習開始を選んで下さい！"));
  }
}

void tavix01::newProblemFile() {
  CMDialog1.Filter = kProblemFilter;
  CMDialog1.InitDir = gAppDir;
  CMDialog1.DialogTitle.clear();
  if (!CMDialog1.ShowSave()) return;
  const QString name = CMDialog1.FileName;
  const QString scorePath = GetScoreFilePath(name);
  gProPath = name;
  gScorePath = scorePath;
  ProTitle->setText(kFileNameLabel + name);
  // The file in use is closed first, because gProFileOpen is about to describe the new one.
  if (gProFileOpen == -1) plat::CloseAllFiles();
  gProFileOpen = OpenProblemFile(*this, gProPath);
  if (gProFileOpen != -1) return;
  // The mode changes only after the file has opened. SetScreenMode empties the boxes and writes
  // its own prompt, so the record and the prompt below must follow it or they would be wiped.
  gFrmMode = 1;
  SetScreenMode(1);
  LoadProblem(*this, 1);
  KRlabel->setText(kWriteProblems);
}

void tavix01::authoringModeItem() {
  gFrmMode = 1;
  Timer1->setEnabled(false);
  ResetStudyView();
  SetScreenMode(1);
  // SetScreenMode has just set gProNo to 1, so this loads the first problem. The file is known to
  // be open, as mnuModeNo_Click tests that first.
  LoadProblem(*this, gProNo);
}
