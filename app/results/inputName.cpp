#include "app/results/inputName.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/core/globals.h"
#include "app/core/messages.h"
#include "app/core/shared_routines.h"
#include "app/core/tavix01.h"
#include "app/results/learner_entry.h"
#include "app/results/results_globals.h"
#include "platform/error/run_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/ui_host.h"

namespace {

// The window is 4320 x 1905 twips outside; its inner area is what remains
// inside a fixed dialog border (3 pixels) and the title bar (19).
constexpr int kClientWidth = 288 - 6;
constexpr int kClientHeight = 127 - 25;

QLabel* MakeLabel(QWidget* parent, const QColor& color) {
  return plat::MakeLabel(parent, QStringLiteral("年　組　番　氏名"),
                         plat::DesignFont(plat::kPGothic, 11.25, true), color,
                         Qt::AlignLeft | Qt::AlignTop);
}

bool PlaysSound() { return gSoundMode == -1; }

}  // namespace

inputName::inputName(QWidget* parent) : plat::Form(QStringLiteral("inputName"), parent) {
  setWindowTitle(QStringLiteral("プレイヤーの登録"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  Picture1 = new plat::PictureBox(client());
  Picture1->setPicture(QImage(QStringLiteral(":/pictures/input_name_back.png")));
  plat::PlaceTwips(Picture1, 15, 15, 4170, 1470);
  QWidget* pic = Picture1->inner();

  // The shadow first, so the white caption lies on top of it.
  Label1[1] = MakeLabel(pic, Qt::black);
  plat::PlaceTwips(Label1[1], 135, 120, 2490, 300);
  Label1[0] = MakeLabel(pic, Qt::white);
  plat::PlaceTwips(Label1[0], 105, 105, 2925, 300);
  Label1[0]->raise();

  const int lefts[] = {45, 465, 885, 1350};
  const int widths[] = {390, 390, 390, 2610};
  for (int i = 0; i < kLearnerBoxes; ++i) {
    PText[i] = new QLineEdit(pic);
    const bool name = i == kNameBox;
    PText[i]->setFont(plat::DesignFont(name ? plat::kMincho : plat::kPGothic, 11.25, true));
    // The name is Japanese text; year, class and number are typed without
    // the input method.
    PText[i]->setAttribute(Qt::WA_InputMethodEnabled, name);
    // Each box takes what its record fields hold, a double-byte character
    // counting two, so that nothing typed is cut when it is stored.
    plat::SetTypingLimit(PText[i], LearnerBoxBytes(i),
                         [i](const QString& text) { return LearnerFieldBytes(i, text); });
    plat::PlaceTwips(PText[i], lefts[i], 420, widths[i], 375);
    PText[i]->installEventFilter(this);
  }

  const QString captions[] = {QStringLiteral("ＯＫ"), QStringLiteral("閉じる")};
  const int buttonLefts[] = {2235, 3120};
  const int buttonWidths[] = {855, 840};
  for (int i = 0; i < 2; ++i) {
    Cmd1[i] = new QPushButton(captions[i], pic);
    Cmd1[i]->setFont(plat::DesignFont(plat::kPGothic, 11.25, true));
    plat::PlaceTwips(Cmd1[i], buttonLefts[i], 945, buttonWidths[i], 405);
    connect(Cmd1[i], &QPushButton::clicked, this, [this, i] { Cmd1_Click(i); });
  }
}

void inputName::onLoad() {
  // A fresh load starts with empty boxes; a hidden window keeps its own.
  for (QLineEdit* box : PText) box->clear();
  setClientSize(kClientWidth, kClientHeight);
  plat::PlaceOnScreen(*this, 2.0 / 5.0, 1.0 / 5.0);
}

void inputName::onActivate() { PText[kYearBox]->setFocus(); }

bool inputName::eventFilter(QObject* watched, QEvent* event) {
  for (int i = 0; i < kLearnerBoxes; ++i) {
    if (watched != PText[i]) continue;
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        PText_KeyPress(i, 13);
      } else if (!key->text().isEmpty() && key->key() != Qt::Key_Tab &&
                 key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Delete) {
        PText_KeyPress(i, key->text().at(0).unicode());
      }
    } else if (event->type() == QEvent::InputMethod) {
      // What the input method hands over is typed keys too.
      const auto* input = static_cast<QInputMethodEvent*>(event);
      if (!input->commitString().isEmpty()) {
        PText_KeyPress(i, input->commitString().at(0).unicode());
      }
    }
    break;
  }
  // Each key goes on to its box unchanged.
  return plat::Form::eventFilter(watched, event);
}

void inputName::PText_KeyPress(int index, int keyAscii) {
  try {
    if (PlaysSound()) PlayEffect(QStringLiteral("beep.sud"));
    if (keyAscii == 13) PText[NextLearnerBox(index)]->setFocus();
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbOKOnly);
  }
}

void inputName::Cmd1_Click(int index) {
  if (PlaysSound()) PlayEffect(QStringLiteral("click.sud"));
  if (index == 0) {
    RegisterLearner({PText[0]->text(), PText[1]->text(), PText[2]->text(), PText[3]->text()},
                    gScore);
    plat::MsgBox(QStringLiteral("登録が完了しました。"), plat::vbInformation, msg::kMakerTitle);
    hide();
  } else {
    unload();
  }
}

inputName& InputNameWindow() {
  static QPointer<inputName> window;
  if (!window) window = new inputName(gMainForm);
  return *window;
}
