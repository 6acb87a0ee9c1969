/*
 * Builds the mouse calculator's window and passes its key clicks on to the model in `calc`. A
 * click runs its handler, which hands one call on `calc` to key(); key() then copies the model's
 * readout into the yellow label, so the label shows what the model holds. Loading the window and
 * the "C" key share loadSteps(), which resets the typing state and places the window. "閉じる" goes
 * round key() and just unloads. CalculatorWindow() gives callers the one shared instance.
 */
#include "app/core/Calculator.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>

#include "app/core/globals.h"
#include "app/core/shared_routines.h"
#include "app/core/tavix01.h"
#include "platform/error/run_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/ui_host.h"

namespace {

// The window is 3480 x 3975 twips outside; its inner area is what remains
// inside the border (3 pixels) and the title bar (19).
constexpr int kClientWidth = 232 - 6;
// At 15 twips to the pixel, 3480 / 15 = 232 and 3975 / 15 = 265. The height loses two borders and
// the title bar, 3 + 3 + 19 = 25, which leaves 226 x 240.
constexpr int kClientHeight = 265 - 25;

// The parent owns the key, so nothing here deletes it. Sizes are in twips; the default 480 is a
// square of 32 pixels.
QPushButton* MakeKey(QWidget* parent, const QString& caption, int left, int top, int width = 480,
                     int height = 480) {
  auto* key = new QPushButton(caption, parent);
  key->setFont(plat::DesignFont(plat::kGothic, 12, true));
  key->setFocusPolicy(Qt::NoFocus);
  plat::PlaceTwips(key, left, top, width, height);
  return key;
}

// The model works with a single character, so only the first one of the locale's sign is used,
// with "." if the locale gives none.
QChar LocaleDecimalSign() {
  const QString sign = QLocale().decimalPoint();
  return sign.isEmpty() ? QLatin1Char('.') : sign.at(0);
}

}  // namespace

Calculator::Calculator(QWidget* parent)
    : plat::Form(QStringLiteral("Calculator"), parent), calc(LocaleDecimalSign()) {
  setWindowTitle(QStringLiteral("マウス電卓"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(plat::DesignFont(plat::kGothic, 9.75, false));
  Picture1 = new plat::PictureBox(client());
  Picture1->setPicture(QImage(QStringLiteral(":/pictures/calculator_back.png")));
  plat::PlaceTwips(Picture1, 0, 30, 3345, 3555);
  QWidget* pic = Picture1->inner();

  Readout = new QLabel(QStringLiteral("0."), pic);
  Readout->setFont(plat::DesignFont(plat::kGothic, 14.25, true));
  Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Readout->setFrameStyle(QFrame::Box | QFrame::Plain);
  // A plain label does not paint its own background; without this the yellow set below would not
  // show.
  Readout->setAutoFillBackground(true);
  QPalette palette = Readout->palette();
  palette.setColor(QPalette::Window, Qt::yellow);
  palette.setColor(QPalette::WindowText, Qt::black);
  Readout->setPalette(palette);
  plat::PlaceTwips(Readout, 150, 90, 3000, 375);

  const int lefts[] = {150, 750, 1350};
  const int rows[] = {1785, 1185, 585};  // 1-3, 4-6, 7-9
  Number[0] = MakeKey(pic, QStringLiteral("0"), 150, 2385, 1080);
  for (int d = 1; d <= 9; ++d) {
    // Digit 5 gives (5 - 1) % 3 = 1 and (5 - 1) / 3 = 1, so it stands at left 750, top 1185, the
    // middle of the block.
    Number[d] = MakeKey(pic, QString::number(d), lefts[(d - 1) % 3], rows[(d - 1) / 3]);
  }
  for (int d = 0; d <= 9; ++d) {
    // `d` is captured by value, because the loop variable is gone by the time a key is clicked.
    connect(Number[d], &QPushButton::clicked, this, [this, d] { Number_Click(d); });
  }
  Cancel = MakeKey(pic, QStringLiteral("C"), 2070, 585);
  CancelEntry = MakeKey(pic, QStringLiteral("CE"), 2670, 585);
  // Captions, lefts and tops share the index of Operator. The captions are also data:
  // Operator_Click passes them to the model, which compares them with its own operator signs, so a
  // changed caption needs the same change there.
  const QString captions[] = {QStringLiteral("÷"), QStringLiteral("＋"), QStringLiteral("×"),
                              QStringLiteral("－"), QStringLiteral("＝")};
  const int opLefts[] = {2670, 2070, 2070, 2670, 2070};
  const int opTops[] = {1785, 1185, 1785, 1185, 2385};
  for (int i = 0; i < 5; ++i) {
    Operator[i] = MakeKey(pic, captions[i], opLefts[i], opTops[i]);
    connect(Operator[i], &QPushButton::clicked, this, [this, i] { Operator_Click(i); });
  }
  Decimal = MakeKey(pic, QStringLiteral("．"), 1350, 2385);
  Percent = MakeKey(pic, QStringLiteral("％"), 2670, 2385);
  Cmd1 = MakeKey(pic, QStringLiteral("閉じる"), 2070, 2985, 1095, 435);
  connect(Decimal, &QPushButton::clicked, this, [this] { Decimal_Click(); });
  connect(Percent, &QPushButton::clicked, this, [this] { Percent_Click(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  connect(CancelEntry, &QPushButton::clicked, this, [this] { CancelEntry_Click(); });
  connect(Cmd1, &QPushButton::clicked, this, [this] { Cmd1_Click(); });
}

template <typename Work>
void Calculator::key(Work work) {
  try {
    work();
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbOKOnly, QStringLiteral("mitra教材ｼﾘｰｽﾞ"));
  }
  // Reached after a failure too, so the label matches whatever state the work left in the model.
  Readout->setText(calc.readout());
}

void Calculator::loadSteps() {
  calc.Load();
  Readout->setText(calc.readout());
  // Replaces the full-width point from the constructor with the sign the model really types.
  Decimal->setText(QString(calc.decimalSign()));
  setClientSize(kClientWidth, kClientHeight);
  plat::PlaceOnScreen(*this, 9.0 / 10.0, 1.0 / 4.0);
}

void Calculator::onLoad() { loadSteps(); }

void Calculator::Number_Click(int index) {
  key([&] { calc.Digit(index); });
}
void Calculator::Decimal_Click() {
  key([&] { calc.Decimal(); });
}
void Calculator::Operator_Click(int index) {
  key([&] { calc.Operator(Operator[index]->text()); });
}
void Calculator::Percent_Click() {
  key([&] { calc.Percent(); });
}
void Calculator::CancelEntry_Click() {
  key([&] { calc.CancelEntry(); });
}
void Calculator::Cancel_Click() {
  key([&] {
    // loadSteps() alone keeps the operands; Clear() is what sets them to zero.
    calc.Clear();
    loadSteps();
  });
}

void Calculator::Cmd1_Click() {
  if (gSoundMode == -1) PlayEffect(QStringLiteral("click.sud"));
  unload();
}

Calculator& CalculatorWindow() {
  static QPointer<Calculator> window;
  // QPointer turns null when the main window deletes its child, so a later call makes a new window
  // instead of using a dead one. gMainForm should be set before the first call, since it becomes
  // the owner.
  if (!window) window = new Calculator(gMainForm);
  return *window;
}
