/*
 * Shows the character's state and lets sixteen buttons spend its HP, leaving the rules to a
 * CareSession. Loading stops the main form's timers, lays out the controls and opens a session. A
 * click passes its index to the session, and ValueSet then copies the resulting view into the
 * boxes and bars. Unloading puts the timers back and drops the session, but the character is the
 * global one, so its changes outlast the window.
 */
#include "app/results/PlayHakuro.h"

#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/core/globals.h"
#include "app/core/shared_routines.h"
#include "app/core/tavix01.h"
#include "platform/error/run_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/ui/ui_host.h"

namespace {

// The window is 6735 x 4000 twips outside; its inner area is what remains
// inside a fixed border and the title bar.
constexpr int kClientWidth = 443;
constexpr int kClientHeight = 242;

// In label order: 0 to 6 run down the left column, and 7 stands beside the HP bar on the right.
const char16_t* const kLabelTexts[] = {u"名  前", u"年  齢", u"学習度", u"満腹度",
                                       u"健康度", u"体力度", u"ﾒﾝﾀﾙ度", u"育成HP"};

QLabel* MakeLabel(QWidget* parent, const QColor& color) {
  return plat::MakeLabel(parent, QString(), plat::DesignFont(plat::kPGothic, 11.25, true), color);
}

QLineEdit* MakeBox(QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setFont(plat::DesignFont(plat::kPGothic, 11.25, true));
  box->setReadOnly(true);
  QPalette palette = box->palette();
  palette.setColor(QPalette::Base, Qt::black);
  palette.setColor(QPalette::Text, QColor(255, 255, 192));
  box->setPalette(palette);
  return box;
}

}  // namespace

PlayHakuro::PlayHakuro() : plat::Form(QStringLiteral("PlayHakuro")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("育成モード"));
  Image1 = new QLabel(client());
  const QPixmap back(QStringLiteral(":/pictures/care_back.png"));
  Image1->setPixmap(back);
  Image1->setGeometry(0, 0, back.width(), back.height());
  // Shadows first, so the white labels lie on top of them.
  for (int i = 8; i < 16; ++i) MLabel[i] = MakeLabel(client(), Qt::black);
  for (int i = 0; i < 8; ++i) MLabel[i] = MakeLabel(client(), Qt::white);
  for (auto& box : MText) box = MakeBox(client());
  for (int i = 0; i < 6; ++i) {
    ProBar[i] = new QProgressBar(client());
    // Five meters run from 0 to 10. The sixth bar is HP, whose maximum ValueSet can raise above
    // 100.
    ProBar[i]->setRange(0, i == 5 ? 100 : 10);
    ProBar[i]->setTextVisible(false);
  }
  // 6, 2 is the hot spot, the pixel of the picture that counts as the pointer's position.
  const QCursor pointer(QPixmap(QStringLiteral(":/pictures/care_cursor.png")), 6, 2);
  for (int i = 0; i < 16; ++i) {
    SSCmd1[i] = new QPushButton(client());
    SSCmd1[i]->setCursor(pointer);
    // Focus comes by the Tab key only, so a mouse click does not move it.
    SSCmd1[i]->setFocusPolicy(Qt::TabFocus);
    connect(SSCmd1[i], &QPushButton::clicked, this, [this, i] { SSCmd1_Click(i); });
  }
}

void PlayHakuro::onLoad() {
  // Put back on closing exactly as they are now, so a paused run stays paused.
  clockWasOn_ = gMainForm->Timer1->enabled();
  tickWasOn_ = gMainForm->DrawTimer->enabled();
  gMainForm->Timer1->setEnabled(false);
  gMainForm->DrawTimer->setEnabled(false);
  try {
    setClientSize(kClientWidth, kClientHeight);
    plat::CentreOnScreen(*this);
    place();
    // A new session reads HP at this moment to decide whether the buttons work, so it must exist
    // before the button state and the values are taken from it.
    session_.emplace();
    ProBar[5]->setMaximum(100);
    setButtonsEnabled(session_->buttonsEnabled());
    ValueSet();
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbOKOnly, QStringLiteral("hakuro"));
  }
}

void PlayHakuro::place() {
  for (int i = 0; i < 8; ++i) {
    MLabel[i]->setText(QString::fromUtf16(kLabelTexts[i]));
    MLabel[i + 8]->setText(QString::fromUtf16(kLabelTexts[i]));
  }
  // Rows are 30 pixels apart and shadows lie 2 pixels right and down: row 3 has its label at 15,
  // 110 and its shadow at 17, 112.
  for (int i = 0; i < 7; ++i) {
    plat::SetBounds(MLabel[i], 70, 22, 15, 20 + 30 * i);
    plat::SetBounds(MLabel[i + 8], 70, 22, 17, 22 + 30 * i);
  }
  plat::SetBounds(MLabel[7], 70, 22, 215, 20);
  plat::SetBounds(MLabel[15], 70, 22, 217, 22);
  for (int i = 0; i < 2; ++i) plat::SetBounds(MText[i], 140, 22, 70, 18 + 30 * i);
  for (int i = 0; i < 5; ++i) plat::SetBounds(ProBar[i], 140, 22, 70, 78 + 30 * i);
  plat::SetBounds(ProBar[5], 140, 22, 275, 18);
  // Four buttons to a row: button 6 is in column 2 of row 1, at 320, 100.
  for (int i = 0; i < 16; ++i)
    plat::SetBounds(SSCmd1[i], 50, 40, 220 + 50 * (i % 4), 60 + 40 * (i / 4));
}

void PlayHakuro::setButtonsEnabled(bool enabled) {
  for (auto* button : SSCmd1) button->setEnabled(enabled);
}

// More than a refresh: while HP is above 100, the session pays affinity on each call, so an extra
// call changes the character.
void PlayHakuro::ValueSet() {
  if (!session_) session_.emplace();
  const CareView v = session_->ValueSet();
  plat::PutText(MText[0], v.name);
  plat::PutText(MText[1], v.age);
  const int meters[] = {v.study, v.fullness, v.health, v.stamina, v.mental};
  for (int i = 0; i < 5; ++i) ProBar[i]->setValue(meters[i]);
  // The maximum goes first, because QProgressBar ignores a value outside its range.
  ProBar[5]->setMaximum(v.hpMaximum);
  ProBar[5]->setValue(v.hp);
}

void PlayHakuro::SSCmd1_Click(int index) {
  if (!session_ || !session_->buttonsEnabled()) return;
  if (gSoundMode == -1) PlayEffect(QStringLiteral("hakuro.sud"));
  session_->press(index);
  // The press may have used up the HP. The buttons then stay off for the rest of this opening, as
  // nothing in the session turns them on again.
  if (!session_->buttonsEnabled()) setButtonsEnabled(false);
  ValueSet();
}

bool PlayHakuro::onUnload() {
  gMainForm->Timer1->setEnabled(clockWasOn_);
  gMainForm->DrawTimer->setEnabled(tickWasOn_);
  // Dropping the session also brings CapBonusCount back to 0.
  session_.reset();
  return true;
}
