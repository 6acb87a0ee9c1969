/*
 * Builds the registration dialog from the position tables and lets the user edit one problem index
 * entry at a time. onLoad() reads the index into `index_`, and showEntry() copies an entry from
 * there into the boxes when the dialog loads or the scroll bar settles. The buttons take their
 * entry number from the number box, not from the scroll bar. Typed text stays in the boxes until
 * "保存" passes it to SaveIndexEntry().
 */
#include "app/core/ProInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "app/core/globals.h"
#include "app/core/index_dialog_parts.h"
#include "app/core/messages.h"
#include "app/core/shared_routines.h"
#include "platform/error/run_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/ui_host.h"

namespace {

// The boxes in twips inside Picture1, with their typing limits (0: none).
struct BoxPlace {
  // Positions and sizes are in twips; `limit` counts characters.
  int left, top, width, height, limit;
  bool japaneseInput;
};
// A row's position is its index in inputText, and the rest of the code uses those indices
// directly, so rows cannot be reordered on their own.
constexpr std::array<BoxPlace, 6> kBoxes{{
    {1305, 480, 3975, 360, 0, true},    // title
    {1305, 915, 3975, 360, 0, false},   // file name
    {1305, 60, 450, 360, 0, false},     // entry number
    {3180, 60, 1410, 360, 5, false},    // file ID
    {1320, 1380, 1410, 360, 4, false},  // stage time
    {1305, 1860, 1410, 360, 4, false},  // goal score
}};

// Each caption twice: Label1(white) on top of Label1(shadow), in twips.
struct CaptionPlace {
  const char* text;
  // `white` and `shadow` are indices into Label1. Across the six rows they cover 0 to 11 once
  // each, so every slot gets a label.
  int white, whiteLeft, whiteTop, whiteWidth, whiteHeight;
  int shadow, shadowLeft, shadowTop, shadowWidth, shadowHeight;
};
constexpr std::array<CaptionPlace, 6> kCaptions{{
    {"ｉｎｄｅｘ", 3, 60, 75, 960, 360, 2, 105, 75, 960, 285},
    {"ﾌｧｲﾙＩＤ", 6, 2235, 90, 990, 375, 7, 2265, 105, 1080, 375},
    {"問題ﾀｲﾄﾙ", 4, 60, 480, 1155, 360, 0, 90, 510, 1155, 360},
    {"ﾌｧｲﾙ名", 5, 60, 915, 1080, 375, 1, 90, 945, 1080, 375},
    {"所用時間", 9, 60, 1410, 1110, 375, 8, 90, 1440, 1140, 375},
    {"目標点数", 11, 75, 1890, 1110, 375, 10, 105, 1920, 1245, 300},
}};

// The buttons' tops by index; "保存" (2) stands at the top.
constexpr std::array<int, 4> kButtonTops{915, 1380, 480, 1860};

}  // namespace

ProInput::ProInput() : plat::Form(QStringLiteral("ProInput")) {
  Picture1 = SetUpIndexDialog(*this, QStringLiteral("問題ファイルの登録"),
                              QStringLiteral(":/pictures/proinput_back.png"));
  plat::PlaceTwips(Picture1, 30, 30, 7245, 2430);
  QWidget* pic = Picture1->inner();
  buildCaptions(pic);
  buildBoxes(pic);
}

void ProInput::buildCaptions(QWidget* pic) {
  // All shadows are made before any white caption. Later siblings lie on top in Qt, so no shadow
  // can cover a white text, not even that of a neighbouring caption.
  for (const CaptionPlace& c : kCaptions) {
    const QString text = QString::fromUtf8(c.text);
    Label1[c.shadow] = MakeCaption(pic, text, Qt::black);
    plat::PlaceTwips(Label1[c.shadow], c.shadowLeft, c.shadowTop, c.shadowWidth, c.shadowHeight);
  }
  for (const CaptionPlace& c : kCaptions) {
    Label1[c.white] = MakeCaption(pic, QString::fromUtf8(c.text), Qt::white);
    plat::PlaceTwips(Label1[c.white], c.whiteLeft, c.whiteTop, c.whiteWidth, c.whiteHeight);
  }
}

void ProInput::buildBoxes(QWidget* pic) {
  const QColor darkRed(128, 0, 0);
  for (size_t i = 0; i < kBoxes.size(); ++i) {
    const BoxPlace& b = kBoxes[i];
    QLineEdit* box = new QLineEdit(pic);
    box->setFont(plat::DesignFont(plat::kPMincho, 12, true));
    // The limit holds back typing only; a stored value is shown whole.
    if (b.limit > 0) plat::SetTypingLimit(box, b.limit);
    // With input methods off, a box takes direct keystrokes only; the title is the one box where
    // Japanese can be composed.
    box->setAttribute(Qt::WA_InputMethodEnabled, b.japaneseInput);
    // Indices 4 and 5, the stage time and the goal score, are shown in dark red.
    if (i >= 4) {
      QPalette palette = box->palette();
      palette.setColor(QPalette::Text, darkRed);
      box->setPalette(palette);
    }
    plat::PlaceTwips(box, b.left, b.top, b.width, b.height);
    inputText[i] = box;
  }
  // The tab order runs down the dialog as the user reads it.
  QWidget::setTabOrder(inputText[2], inputText[3]);
  // Each pair starts at the box where the last one ended, because setTabOrder places its second
  // widget right after its first. The result is number, file ID, title, file name, stage time,
  // goal score.
  QWidget::setTabOrder(inputText[3], inputText[0]);
  QWidget::setTabOrder(inputText[0], inputText[1]);
  QWidget::setTabOrder(inputText[1], inputText[4]);
  QWidget::setTabOrder(inputText[4], inputText[5]);

  VScroll1 = new QScrollBar(Qt::Vertical, pic);
  // The range starts at 1, so the bar's value is the entry number itself and needs no conversion.
  VScroll1->setRange(1, kIndexEntries);
  VScroll1->setSingleStep(1);
  VScroll1->setPageStep(1);
  VScroll1->setValue(1);
  // Like the design's Change event: a drag counts once the thumb is let go.
  VScroll1->setTracking(false);
  plat::PlaceTwips(VScroll1, 5295, 480, 300, 1740);
  // Connected after the range and value are set, so building the dialog does not call showEntry()
  // before onLoad() has read the index.
  connect(VScroll1, &QScrollBar::valueChanged, this, &ProInput::VScroll1_Change);

  const QString captions[] = {QStringLiteral("ﾌｧｲﾙ選択"), QStringLiteral("ｷｬﾝｾﾙ"),
                              QStringLiteral("保存"), QStringLiteral("閉じる")};
  for (int i = 0; i < 4; ++i) {
    Command1[i] = new QPushButton(captions[i], pic);
    Command1[i]->setFont(plat::DesignFont(plat::kPMincho, 11.25, true));
    plat::PlaceTwips(Command1[i], 5745, kButtonTops[i], 1290, 375);
    connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
  }
}

void ProInput::onLoad() {
  index_ = ReadProblemIndex();
  VScroll1->setValue(1);
  // Needed besides setValue(1): the bar sends no signal when it already stands at 1, and the boxes
  // would stay empty.
  showEntry(1);
  PlaceIndexDialog(*this, 7410, 2910);
}

// `n` counts from 1. All six boxes are overwritten, so typing that was not saved is lost when the
// bar moves to another entry.
void ProInput::showEntry(int n) {
  const ProblemIndexEntry& entry = index_[n];
  plat::PutText(inputText[2], QString::number(n));
  plat::PutText(inputText[0], entry.Title);
  plat::PutText(inputText[1], entry.Name);
  plat::PutText(inputText[3], entry.IDNo);
  plat::PutText(inputText[4], entry.StageTime);
  plat::PutText(inputText[5], entry.GoalScore);
}

void ProInput::VScroll1_Change(int value) { showEntry(value); }

void ProInput::Command1_Click(int index) {
  if (gSoundMode == -1) PlayEffect(QStringLiteral("click.sud"));
  try {
    // The entry number comes first for every button; only "ｷｬﾝｾﾙ" and
    // "保存" need it to name an entry.
    const qint16 n = EntryNumber(inputText[2]->text(), index == 1 || index == 2);
    switch (index) {
      case 0: plat::PutText(inputText[1], ChooseIndexFile(CMDialog2)); break;
      // Puts back the file name alone; the other boxes keep what was typed.
      case 1: plat::PutText(inputText[1], index_[n].Name); break;
      case 2:
        // Box 2 is left out of the list because its number goes in as `n`. The order is title,
        // file name, file ID, stage time, goal score.
        SaveIndexEntry(index_, n,
                       {inputText[0]->text(), inputText[1]->text(), inputText[3]->text(),
                        inputText[4]->text(), inputText[5]->text()});
        break;
      case 3: unload(); break;
      default: break;
    }
  } catch (const std::exception& e) {
    plat::MsgBox(plat::ErrorTextOf(e), plat::vbOKOnly, msg::kMakerTitle);
  }
}
