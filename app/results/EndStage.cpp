/*
 * Closes one stage and opens the next. Loading stops the main form's two timers, grades the points
 * shown there and fills the labels and boxes. Unloading takes those points as the new base,
 * refills the time, raises the stage number and starts the timers again. The two halves meet only
 * in the shared globals and the main form's labels.
 */
#include "app/results/EndStage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/globals.h"
#include "app/core/shared_routines.h"
#include "app/core/tavix01.h"
#include "app/results/stage_end.h"
#include "platform/error/run_error.h"
#include "platform/text/numbers.h"
#include "platform/text/width.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/ui/ui_host.h"

namespace {

// The window is 4770 x 2970 twips outside; its inner area is what remains
// inside a single border and the title bar.
constexpr int kClientWidth = 312;
constexpr int kClientHeight = 173;

// The label starts empty, since grade() sets both its text and its bounds.
QLabel* MakeLabel(QWidget* parent, const QColor& color) {
  return plat::MakeLabel(parent, QString(), plat::DesignFont(plat::kPGothic, 11.25, true), color);
}

QString Digits(double value) { return plat::FullWidthDigits(plat::NumberText(value)); }

}  // namespace

EndStage::EndStage() : plat::Form(QStringLiteral("EndStage")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  Image1 = new QLabel(client());
  Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Image1->setScaledContents(true);
  Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/endstage_back.png")));
  Image1->setGeometry(0, 1, 310, 171);
  // Shadows first, so the white labels lie on top of them.
  for (int i = 4; i < 8; ++i)
    Tlabel[i] = MakeLabel(client(), i == 4 ? QColor(128, 0, 0) : Qt::black);
  for (int i = 0; i < 4; ++i) Tlabel[i] = MakeLabel(client(), Qt::white);
  for (int i = 0; i < 2; ++i) {
    HPtext[i] = new QLineEdit(client());
    HPtext[i]->setFont(plat::DesignFont(plat::kPGothic, 11.25, true));
    HPtext[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    plat::SetTypingLimit(HPtext[i], 8);
    HPtext[i]->setGeometry(96, 50 + 30 * i, 106, 22);
  }
  Cmd1 = new QPushButton(QStringLiteral("Let's Try Ｎｅｘｔ Stage"), client());
  Cmd1->setFont(plat::DesignFont(plat::kPGothic, 11.25, true));
  Cmd1->setGeometry(94, 123, 198, 24);
  connect(Cmd1, &QPushButton::clicked, this, &EndStage::Cmd1_Click);
}

void EndStage::onLoad() {
  // Both timers stop before anything else, so the clock and the tick cannot run on while the stage
  // is graded.
  gMainForm->Timer1->setEnabled(false);
  gMainForm->DrawTimer->setEnabled(false);
  setClientSize(kClientWidth, kClientHeight);
  plat::CentreOnScreen(*this);
  // The button has the focus, so Enter or the space bar starts the next stage.
  Cmd1->setFocus();
  // A failed grade is reported but does not leave this method as an exception, so the window can
  // still be closed and the timers started again.
  try {
    grade();
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbOKOnly, QStringLiteral("hakuro"));
  }
}

void EndStage::grade() {
  const StageEnd end = GradeStage(plat::ConvertInt16(gMainForm->Frmlabel[1]->text()));
  setWindowTitle(QStringLiteral("ステージ ") + Digits(gStage) + QStringLiteral(" タイムオーバー"));
  // A large HP is shown whole, however many digits it has.
  plat::PutText(HPtext[0], Digits(end.earned));
  plat::PutText(HPtext[1], Digits(end.hpShown));
  const QString texts[] = {end.message, QStringLiteral("獲得ＨＰ"), QStringLiteral("育成ＨＰ"),
                           QString()};
  for (int i = 0; i < 4; ++i) {
    Tlabel[i]->setText(texts[i]);
    Tlabel[i + 4]->setText(texts[i]);
  }
  // Both copies of a label share the row k, and the shadow lies 2 pixels right and down: row 2
  // puts the white one at 15, 80 and its shadow at 17, 82. Row 0, the message, is 400 wide instead
  // of 70.
  for (int i = 0; i < 8; ++i) {
    const int k = i % 4;
    const int shift = i < 4 ? 0 : 2;
    plat::SetBounds(Tlabel[i], k == 0 ? 400 : 70, 20, 15 + shift, 20 + 30 * k + shift);
  }
}

// Only closes the window; the step to the next stage is in onUnload, so the close box has the same
// effect.
void EndStage::Cmd1_Click() {
  if (gSoundMode == -1) PlayEffect(QStringLiteral("click.sud"));
  unload();
}

bool EndStage::onUnload() {
  try {
    // The points shown now become the base from which the next stage's gain is counted. If the
    // text does not convert, the old base stays.
    gStageBase = plat::ConvertInt16(gMainForm->Frmlabel[1]->text());
  } catch (const std::exception&) {
    // The points label always holds a number while a run goes on.
  }
  gTimeLeft = gStageTime;
  // The number stops at 32767, the largest signed 16-bit value.
  if (gStage < 32767) ++gStage;
  gMainForm->Frmlabel[2]->setText(QString::number(gStage));
  gMainForm->Frmlabel[3]->setText(QString::number(gTimeLeft));
  // The timers start last, once the time and the labels hold the new stage's values.
  gMainForm->Timer1->setEnabled(true);
  gMainForm->DrawTimer->setEnabled(true);
  return true;
}
