// Marking, hints, and the focus and keys of the answer boxes.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "app/core/exercise.h"
#include "app/core/globals.h"
#include "app/core/messages.h"
#include "app/core/shared_routines.h"
#include "app/core/tavix01.h"
#include "app/results/results_globals.h"
#include "platform/error/run_error.h"
#include "platform/text/numbers.h"
#include "platform/ui/ui_host.h"

namespace {

// Marks the typed answers, reveals hints and moves the focus among the ten answer boxes. The red
// text colour is also working state: marking paints the boxes, then looks for the first red one to
// send the learner back to. gAnsIndex ties the parts together, as focus changes write it and
// marking and hint_show return the focus to it. The points live as text in Frmlabel[1], where
// marking adds to them. When nothing is left unscored, marking offers the next question through
// ShowQuestion.
const QColor kWrong(255, 0, 0);
const QColor kRight(0, 80, 0);

// Only one colour role changes, so the focus colour (Base) and the marking colour (Text) of a box
// do not disturb each other.
void SetColor(QLineEdit* box, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = box->palette();
  palette.setColor(role, color);
  box->setPalette(palette);
}

// The learner's name before a message, or the message's own opening.
QString Addressed(const QString& toName, const QString& toNobody) {
  // A name made only of spaces counts as no name.
  const QString name = gScore.LearnerName.trimmed();
  return name.isEmpty() ? toNobody : name + toName;
}

}  // namespace

void tavix01::focusAnswer(int index) {
  Anstext[index]->setFocus();
  // Called directly although a FocusIn event leads to the same method, because no such event comes
  // when the box already has the focus. Running it twice does no harm.
  answerFocusChanged(index, true);
}

void tavix01::answerFocusChanged(int index, bool gained) {
  SetColor(Anstext[index], QPalette::Base, gained ? QColor(255, 255, 0) : QColor(255, 255, 255));
  // Losing the focus leaves gAnsIndex alone, so after a click on a button it still names the box
  // the learner was in.
  if (gained) gAnsIndex = static_cast<qint16>(index);
}

bool tavix01::eventFilter(QObject* watched, QEvent* event) {
  const auto it = std::find(Anstext.begin(), Anstext.end(), watched);
  if (it == Anstext.end()) return plat::Form::eventFilter(watched, event);
  const int i = static_cast<int>(it - Anstext.begin());
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    answerFocusChanged(i, event->type() == QEvent::FocusIn);
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter walks to the next box shown, and from the last back to the first.
      const int next = i < 9 && !Anstext[i + 1]->isHidden() ? i + 1 : 0;
      // With three boxes shown, Enter goes 0, 1, 2 and back to 0. Box 9 goes to 0 without a look
      // past the end of the array. Returning true keeps the key from the box itself; focus events
      // and other keys go on to the base class.
      focusAnswer(next);
      return true;
    }
  }
  return plat::Form::eventFilter(watched, event);
}

void tavix01::marking() {
  try {
    std::array<QString, 10> typed;
    for (int i = 0; i < 10; ++i) typed[i] = Anstext[i]->text();
    const MarkingResult result = MarkAnswers(typed, gPro);
    // Boxes with neither mark keep their colour. The painting and the points below come before the
    // test for an early stop, so results gained up to that point still count.
    for (int i = 0; i < 10; ++i) {
      if (result.marks[i] == BoxMark::kRight) SetColor(Anstext[i], QPalette::Text, kRight);
      if (result.marks[i] == BoxMark::kWrong) SetColor(Anstext[i], QPalette::Text, kWrong);
    }
    if (result.pointsAdded > 0) {
      const qint16 points = plat::ConvertInt16(Frmlabel[1]->text());
      Frmlabel[1]->setText(QString::number(AddPoints(points, result.pointsAdded)));
    }
    if (result.stoppedAt) {
      if (result.stopError == plat::err::kTypeMismatch) {
        plat::MsgBox(QStringLiteral("数値以外の文字が入力されています！"), plat::vbExclamation,
                     QStringLiteral("入力エラー"));
      } else {
        plat::MsgBox(plat::ErrorDescription(result.stopError), plat::vbOKOnly,
                     QStringLiteral("hakuro"));
      }
      return;
    }
    const int count = std::clamp<int>(gPro.AnsNum, 0, 10);
    // The lowest red box wins; if none is red, gAnsIndex keeps its value.
    for (int i = 0; i < count; ++i) {
      if (Anstext[i]->palette().color(QPalette::Text) == kWrong) {
        gAnsIndex = static_cast<qint16>(i);
        break;
      }
    }
    if (result.unscored != 0) {
      KRlabel->setText(Addressed(QStringLiteral("さん、間違った箇所を訂正しましょう！"),
                                 QStringLiteral(" 間違った箇所を訂正しましょう！")));
      // After a question that failed to display, all boxes are hidden while gAnsIndex may still
      // come from an earlier question, hence the test.
      if (!Anstext[gAnsIndex]->isHidden()) focusAnswer(gAnsIndex);
      return;
    }
    // gPerfectDone limits the sound to once per question, however often a perfect answer is marked
    // again; ShowQuestion resets it.
    if (gSoundMode == -1 && gPerfectDone == 0) {
      PlayEffect(QStringLiteral("seikai.sud"));
      gPerfectDone = -1;
    }
    KRlabel->setText(Addressed(QStringLiteral("さん、パーフェクトです！おめでとう。"),
                               QStringLiteral(" 全問正解です！良く頑張りましたね。")));
    // Answering No leaves the solved question on screen.
    if (askNewQuestion()) ShowQuestion();
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbOKOnly, QStringLiteral("hakuro"));
  }
}

void tavix01::hint_show() {
  gHintUsed = -1;
  for (QLabel* line : Textlb) plat::SetVisible(line, -1);
  // A line kind of -1 is plain question text, so thirteen of them mean there is no hint, and the
  // use of a hint noted above is taken back.
  if (std::all_of(gLineKind.begin(), gLineKind.end(), [](qint16 kind) { return kind == -1; })) {
    plat::MsgBox(QStringLiteral("ヒントはありません!"), plat::vbOKOnly,
                 QStringLiteral("ミトラ工房"));
    gHintUsed = 0;
  }
  if (!Anstext[gAnsIndex]->isHidden()) focusAnswer(gAnsIndex);
}
