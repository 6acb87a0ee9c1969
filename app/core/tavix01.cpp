/*
 * Builds the main window's controls and lays them out. The constructor creates them through
 * buildControls, many of them hidden, with fonts, colours and signal handlers; Frm_init then gives
 * the repeated rows of boxes, labels and buttons their places. Creation order matters, because a
 * sibling created later is drawn on top of an earlier one. Edits in the question and answer boxes
 * are recorded in gProChanged.
 */
#include "app/core/tavix01.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/core/globals.h"
#include "app/core/main_window_model.h"
#include "app/results/character.h"
#include "app/results/results_globals.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

using plat::DesignFont;
using plat::MakeLabel;
using plat::SetBounds;

namespace {

QLineEdit* MakeBox(QWidget* parent, const QFont& font, int maxLength, bool japaneseInput) {
  auto* box = new QLineEdit(parent);
  box->setFont(font);
  // Holds what the user types; a stored answer or line the program shows is never cut.
  plat::SetTypingLimit(box, maxLength);
  box->setAttribute(Qt::WA_InputMethodEnabled, japaneseInput);
  return box;
}

// Base is set along with the text colour, so the box stays white whatever the system palette says.
void SetTextColor(QLineEdit* box, const QColor& color) {
  QPalette palette = box->palette();
  palette.setColor(QPalette::Text, color);
  palette.setColor(QPalette::Base, Qt::white);
  box->setPalette(palette);
}

}  // namespace

tavix01::tavix01() : plat::Form(QStringLiteral("tavix01")) {
  setWindowTitle(QStringLiteral("ホルテア『ぽこりっち』"));
  setWindowIcon(QIcon(QStringLiteral(":/icons/hakuro.png")));
  // CustomizeWindowHint turns off the default title bar buttons, so only the hints listed here
  // apply and there is no maximize button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  buildControls();
  buildMenus();
}

// The widgets created with a parent are deleted by Qt together with that parent, so nothing is
// freed by hand.
tavix01::~tavix01() = default;

void tavix01::buildControls() {
  Main_Scr = new plat::PictureBox(client(), true);
  Main_Scr->setObjectName(QStringLiteral("Main_Scr"));
  Main_Scr->setPicture(QImage(QStringLiteral(":/pictures/main_back.png")));
  // Controls that lie on the background picture take this inner widget as parent, so their
  // coordinates count from it.
  QWidget* scr = Main_Scr->inner();

  // The images have to be loaded before Hakuro_Scr takes ImageChar[0] below.
  for (size_t k = 0; k < ImageChar.size(); ++k) {
    ImageChar[k] = QImage(QStringLiteral(":/pictures/char_%1.png").arg(k));
  }
  Hakuro_Scr = new plat::PictureBox(client());
  Hakuro_Scr->setPicture(ImageChar[0], true);
  Hakuro_Scr->hide();
  Timer1 = new plat::FormTimer(this);
  Timer1->onTick([this] { Timer1_Timer(); });
  DrawTimer = new plat::FormTimer(this);
  DrawTimer->onTick([] { GrowChar(); });

  const QColor white(255, 255, 255);
  ProTitle = MakeLabel(scr, QString(), DesignFont(plat::kPGothic, 11.25), QColor(255, 255, 0));
  ProTitle->setGeometry(11, 11, 307, 18);
  // The dark copy lies one pixel up and left, beneath the white one.
  IDLabel[1] =
      MakeLabel(scr, QString(), DesignFont(plat::kPGothic, 11.25, true), QColor(128, 0, 0));
  IDLabel[1]->setGeometry(324, 11, 83, 18);
  // Created after IDLabel[1], which puts the white text on top; swapping the two would bury it
  // under the dark copy.
  IDLabel[0] = MakeLabel(scr, QString(), DesignFont(plat::kPGothic, 11.25, true), white);
  IDLabel[0]->setGeometry(325, 12, 83, 18);
  for (QLabel* label : IDLabel) {
    label->setText(QStringLiteral("ファイルＩＤ"));
    label->hide();
  }
  ProID = MakeBox(scr, DesignFont(plat::kPGothic, 11.25, true), 5, false);
  ProID->setGeometry(400, 8, 74, 23);
  ProID->hide();

  Draw_Scr = new plat::PictureBox(scr);
  Draw_Scr->setBackColor(Qt::black);
  Draw_Scr->setGeometry(580, 10, 50, 50);

  ProImage = new QLabel(scr);
  ProImage->setScaledContents(true);
  ProImage->setPixmap(QPixmap(QStringLiteral(":/pictures/problem_design.png")));
  ProImage->hide();

  // Each question line gets an edit box and a plain label, both hidden at first; Frm_init gives
  // the pair the same rectangle, so only one of them should be visible at a time.
  for (size_t i = 0; i < Protext.size(); ++i) {
    Protext[i] = MakeBox(scr, DesignFont(plat::kMincho, 12, true), 52, true);
    SetTextColor(Protext[i], Qt::black);
    Protext[i]->hide();
    Textlb[i] = MakeLabel(scr, QString(), DesignFont(plat::kMincho, 12, true), white);
    Textlb[i]->hide();
    // textChanged also fires when the program fills the box, not just on typing. That is why
    // LoadProblem sets gProChanged back to 0 only after it has filled the boxes.
    connect(Protext[i], &QLineEdit::textChanged, this, [] { gProChanged = -1; });
  }
  for (size_t i = 0; i < Anstext.size(); ++i) {
    Anslb[i] =
        MakeLabel(scr, QString(), DesignFont(plat::kPGothic, 12, true), QColor(255, 255, 128));
    // Index 0 shows "1." and index 8 shows "9."; the tenth is written without the dot.
    Anslb[i]->setText(i < 9 ? QStringLiteral("%1.").arg(i + 1) : QStringLiteral("10"));
    Anslb[i]->hide();
    Anstext[i] = MakeBox(scr, DesignFont(plat::kPGothic, 9.75, true), 7, false);
    Anstext[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The window sees the events of these boxes before the boxes do.
    Anstext[i]->installEventFilter(this);
    Anstext[i]->hide();
    connect(Anstext[i], &QLineEdit::textChanged, this, [] { gProChanged = -1; });
  }
  // Shadows first, so the white titles lie on top of them.
  for (int i = 4; i < 8; ++i) {
    Frmlabel2[i] = MakeLabel(scr, QString(), DesignFont(plat::kPMincho, 9.75, true), Qt::black,
                             Qt::AlignCenter);
  }
  for (int i = 0; i < 4; ++i) {
    Frmlabel2[i] =
        MakeLabel(scr, QString(), DesignFont(plat::kPMincho, 9.75, true), white, Qt::AlignCenter);
    Frmlabel[i] = MakeLabel(scr, QString(), DesignFont(plat::kGothic, 14.25, true),
                            QColor(255, 0, 0), Qt::AlignCenter);
  }
  for (int i = 0; i < 5; ++i) {
    Cmdbt[i] = new QPushButton(scr);
    Cmdbt[i]->setFont(DesignFont(plat::kPGothic, 11.25, true));
    // The index is captured by value, because the loop variable is gone by the time a button is
    // clicked.
    connect(Cmdbt[i], &QPushButton::clicked, this, [this, i] { Cmdbt_Click(i); });
  }
  KRlabel = MakeLabel(scr, QString(), DesignFont(plat::kPGothic, 12, true), white);
  KRlabel->setGeometry(13, 421, 554, 18);
}

void tavix01::Frm_init() {
  // SetBounds takes width and height first, then left and top, the reverse of setGeometry above.
  SetBounds(Main_Scr, 644, 454, 0, 0);
  SetBounds(ProImage, 200, 250, 272, 70);
  // Each value sits 21 pixels below its title: for i = 2 the title is at 155 and the value at 176.
  for (int i = 0; i < 4; ++i) SetBounds(Frmlabel[i], 49, 19, 581, 86 + 45 * i);
  for (int i = 0; i < 4; ++i) SetBounds(Frmlabel2[i], 70, 20, 570, 65 + 45 * i);
  // The shadows reuse the rows of titles 0 to 3, hence i - 4, shifted two pixels right and down.
  for (int i = 4; i < 8; ++i) SetBounds(Frmlabel2[i], 70, 20, 572, 67 + 45 * (i - 4));
  for (int i = 0; i < 5; ++i) SetBounds(Cmdbt[i], 49, 29, 581, 251 + 40 * i);
  for (int i = 0; i < 13; ++i) {
    // The last row starts at 46 + 28 * 12 = 382 and ends at 406, above KRlabel at 421. More rows
    // or a wider step would run into it.
    SetBounds(Protext[i], 457, 24, 15, 46 + 28 * i);
    SetBounds(Textlb[i], 457, 24, 15, 46 + 28 * i);
  }
  for (int i = 0; i < 10; ++i) {
    SetBounds(Anstext[i], 62, 24, 502, 75 + 30 * i);
    SetBounds(Anslb[i], 27, 24, 481, 77 + 30 * i);
    SetTextColor(Anstext[i], Qt::black);
  }
}
