// The exercise run on the main window: its commands, one question, the stage clock.
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include "app/core/exercise.h"
#include "app/core/globals.h"
#include "app/core/messages.h"
#include "app/core/problem_store.h"
#include "app/core/startup.h"
#include "app/core/tavix01.h"
#include "app/results/EndStage.h"
#include "app/results/character.h"
#include "app/results/results_globals.h"
#include "platform/error/run_error.h"
#include "platform/files/win_path.h"
#include "platform/text/numbers.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/ui_host.h"

namespace {

// The focus cannot go to the first answer box of a problem without answers.
struct NoAnswerBoxes {};

// Hint lines come out cyan and italic, question lines white and upright; both are bold. The
// palette and font are copied, changed and put back, so the label's other settings stay.
void SetLineStyle(QLabel* label, bool hint) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, hint ? QColor(0, 255, 255) : QColor(255, 255, 255));
  label->setPalette(palette);
  QFont font = label->font();
  font.setBold(true);
  font.setItalic(hint);
  label->setFont(font);
}

// Fails by throwing, which ShowQuestion turns into a message. The isFile test comes first, so a
// missing file or a folder gives the "not found" error, and only an existing file that cannot be
// read as an image gives the "invalid picture" one.
QPixmap LoadPicture(const QString& winPath) {
  const QString host = plat::ToHostPath(winPath);
  if (!QFileInfo(host).isFile()) throw plat::RunError(plat::err::kFileNotFound);
  QPixmap picture(host);
  if (picture.isNull()) throw plat::RunError(plat::err::kInvalidPicture);
  return picture;
}

}  // namespace

void tavix01::setCurrentSheet(int sheet) {
  // currentSheet_ starts at 0, so a first call for sheet 0 would look like no change; the null
  // picture test lets it through. The index is not checked here and must lie in 0 to 11, the size
  // of ImageChar.
  if (sheet == currentSheet_ && !Hakuro_Scr->picture().isNull()) return;
  currentSheet_ = sheet;
  Hakuro_Scr->setPicture(ImageChar[sheet]);
}

// The order matters: SetScreenMode sets gStage to 1 and the clock interval to a minute, and
// StartStudy then shows that stage and sets the interval to one second. ResetStudyView clears
// gQuestionOn, which ShowQuestion sets again.
void tavix01::exerciseModeItem() {
  gFrmMode = 2;
  ResetStudyView();
  SetScreenMode(2);
  StartStudy();
}

void tavix01::startOrResume() {
  if (gProFileOpen == 0) {
    plat::MsgBox(msg::kNoProblemFile, plat::vbCritical, msg::kMakerTitle);
    return;
  }
  // A run needs the exercise layout's labels: from the authoring layout,
  // start a run in it as the exercise mode item does.
  if (layoutOnScreen_ != 2) {
    exerciseModeItem();
  } else if (gStudying != 0) {
    // Resuming only restarts the two timers; the question, the points and the time left go on from
    // where they were.
    Timer1->setEnabled(true);
    DrawTimer->setEnabled(true);
  } else {
    StartStudy();
  }
}

void tavix01::pauseStudy() {
  // gStudying is left at -1 by a pause, which is how startOrResume later knows to resume instead
  // of starting a new run.
  if (gStudying != -1) return;
  Timer1->setEnabled(false);
  DrawTimer->setEnabled(false);
}

bool tavix01::askNewQuestion() {
  return plat::MsgBox(QStringLiteral("新しい問題を作成します。よろしいですか？"),
                      plat::vbYesNo | plat::vbQuestion, msg::kMakerTitle) == plat::vbYes;
}

void tavix01::nextQuestion() {
  if (askNewQuestion()) ShowQuestion();
}

// ShowQuestion reports its own failures and returns, so the run and its clock start even if the
// first question could not be shown in full.
void tavix01::StartStudy() {
  gTimeLeft = gStageTime;
  gStageBase = 0;
  tickFailureShown_ = false;
  ShowQuestion();
  // This label is the running store of the points: marking and Timer1_Timer read its text back as
  // a number, so it has to hold one before the first tick.
  Frmlabel[1]->setText(QStringLiteral("0"));
  Frmlabel[2]->setText(QString::number(gStage));
  Frmlabel[3]->setText(QString::number(gTimeLeft));
  Timer1->setInterval(1000);
  Timer1->setEnabled(true);
  InitChar();
  gStudying = -1;
}

void tavix01::ShowQuestion() {
  try {
    // With 250 problems in the file the limit is 100; with 40 it is 40.
    const qint16 limit = std::min<qint16>(gProCount, 100);
    gPerfectDone = 0;
    gHintUsed = 0;
    // Every line counts as a hint (0) until the loop below marks the plain question lines with -1;
    // hint_show relies on these values.
    gLineKind.fill(0);
    for (int i = 0; i < 10; ++i) {
      Anstext[i]->hide();
      Anslb[i]->hide();
      QPalette palette = Anstext[i]->palette();
      palette.setColor(QPalette::Text, Qt::black);
      Anstext[i]->setPalette(palette);
      Anstext[i]->clear();
      gAnsScored[i] = 0;
    }
    ClearProblem();
    ReadProblemRecord(DrawProblemNo(gProCount, limit));
    gAnsCount = gPro.AnsNum;
    // The count stops at 32767, the largest signed 16-bit value, instead of going past it.
    if (gQuestionCount < 32767) ++gQuestionCount;
    Frmlabel[0]->setText(QString::number(gQuestionCount));
    for (int i = 0; i < 13; ++i) {
      const QuestionLine line = SplitQuestionLine(gPro.ProLine[i]);
      if (!line.hint) gLineKind[i] = -1;
      // A hint's text is put in its label now and the label kept hidden, so hint_show has only to
      // make it visible.
      Textlb[i]->setText(line.text);
      SetLineStyle(Textlb[i], line.hint);
      Textlb[i]->setVisible(!line.hint);
    }
    if (gPro.PicFlag == 1) {
      ProImage->show();
      const QString name = gPro.PicFile.trimmed();
      // A picture flag with a blank name shows an empty picture. Otherwise the name is appended to
      // gAppDir with no separator added. If loading throws, the answer boxes hidden above stay
      // hidden.
      ProImage->setPixmap(name.isEmpty() ? QPixmap() : LoadPicture(gAppDir + name));
    } else {
      ProImage->hide();
    }
    // A stored count outside the ten boxes is pulled into range: 12 shows ten boxes, -1 shows
    // none.
    const int shown = std::clamp<int>(gAnsCount, 0, 10);
    for (int i = 0; i < shown; ++i) {
      Anstext[i]->show();
      Anslb[i]->show();
    }
    // Leaves for the handler below, because focusAnswer(0) would otherwise go to a hidden box.
    if (shown == 0) throw NoAnswerBoxes{};
    focusAnswer(0);
    KRlabel->setText(QStringLiteral(" 解答欄には数字以外は入力できません！"));
  } catch (const NoAnswerBoxes&) {
    plat::MsgBox(QStringLiteral("解答欄がありません!"), plat::vbCritical, msg::kMakerTitle);
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbCritical, msg::kMakerTitle);
  }
  // Set after a failure as well, so the exercise buttons and the score item, which test this flag,
  // accept the question.
  gQuestionOn = -1;
}

void tavix01::Timer1_Timer() {
  try {
    if (gStudySec < 32767) ++gStudySec;
    // The points are copied into gScore before the countdown, so they are up to date when the
    // stage end window opens.
    gScore.Points = plat::ConvertInt16(Frmlabel[1]->text());
    gTimeLeft = CountDown(gTimeLeft);
    Frmlabel[3]->setText(QString::number(gTimeLeft));
    // A stage time below 1 second ends its stage at once rather than never.
    if (gTimeLeft <= 0) plat::ShowModal(StageEndWindow());
  } catch (const std::exception& e) {
    showTickFailure(e);
  }
}

void tavix01::showTickFailure(const std::exception& e) {
  if (tickFailureShown_) return;
  // The flag is set before the box opens, so a further failing tick returns at once even while the
  // message is up. StartStudy clears it, which allows one such message per run.
  tickFailureShown_ = true;
  plat::MsgBox(plat::ErrorTextOf(e), plat::vbCritical, msg::kMakerTitle);
}
