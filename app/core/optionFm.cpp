/*
 * Shows the program settings on three tabs and carries the edits back. onLoad copies the globals
 * into the controls; while the user works, eventFilter applies the leave rules whenever a box
 * loses the focus. The buttons gather the controls through choices() and hand them to ApplyOptions
 * and WriteOptions, after which apply() brings the main window into line. The administrator ID
 * takes its own way: leaveNewId puts it straight into gUser, from where WriteOptions reads it.
 */
#include "app/core/optionFm.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "app/core/globals.h"
#include "app/core/messages.h"
#include "app/core/shared_routines.h"
#include "app/core/tavix01.h"
#include "platform/ui/fonts.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/text_box.h"
#include "platform/ui/ui_host.h"

namespace {

// 5805 x 4110 twips outside, less a fixed border and the title bar.
constexpr int kClientWidth = 381;
constexpr int kClientHeight = 249;

QFont Gothic(double points, bool bold) { return plat::DesignFont(plat::kPGothic, points, bold); }

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setFont(font);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->setGeometry(place);
  return label;
}

QLineEdit* MakeBox(QWidget* parent, const QFont& font, QRect place, int limit) {
  auto* box = new QLineEdit(parent);
  box->setFont(font);
  box->setGeometry(place);
  // A limit of 0 sets no typing limit, as for the folder box.
  if (limit > 0) plat::SetTypingLimit(box, limit);
  return box;
}

}  // namespace

optionFm::optionFm() : plat::Form(QStringLiteral("optionFm")) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("オプション設定"));
  // Created first so that it lies at the back: later children of client() stack above it.
  Image1 = new QLabel(client());
  Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/options_back.png")));
  Image1->setGeometry(0, 0, 400, 300);
  SSTab1 = new QTabWidget(client());
  SSTab1->setGeometry(3, 6, 371, 195);
  SSTab1->tabBar()->setFont(Gothic(9, false));
  for (const char* caption : {"管理者ＩＤ", "環境設定", "ファイルパス"})
    SSTab1->addTab(new QWidget, QString::fromUtf8(caption));
  // The controls stand on the tab control itself, placed from its corner,
  // and show with their tab.
  buildIdTab();
  buildSettingsTab();
  buildFolderTab();
  // The tab pages are empty, so QTabWidget cannot hide the controls of the other tabs by itself;
  // showTab does it at each change.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
    showTab(tab);
    if (tab == 0) IDText[0]->setFocus();
    if (tab == 2) SfileText->setFocus();
  });
  const char* captions[] = {"ＯＫ", "ｷｬﾝｾﾙ", "更新"};
  for (int i = 0; i < 3; ++i) {
    Cmd1[i] = new QPushButton(QString::fromUtf8(captions[i]), client());
    Cmd1[i]->setFont(Gothic(9, false));
    Cmd1[i]->setGeometry(186 + 63 * i, 209, 60, 27);
  }
  // Runs to 4 because Cmd1[3] was already made in buildFolderTab; this loop must stay after both
  // that call and the loop above.
  for (int i = 0; i < 4; ++i)
    connect(Cmd1[i], &QPushButton::clicked, this, [this, i] { Cmd1_Click(i); });
  // The signal was connected after the pages were added, so the first tab's change went unheard
  // and its state is set by hand.
  showTab(0);
}

void optionFm::buildIdTab() {
  Label1 = MakeLabel(
      SSTab1,
      QStringLiteral("管理者ＩＤを設定します。現在のＩＤと変更するＩＤを入力して下さい。"
                     "(注) 管理者のみ許可される機能は、管理者ＩＤを忘れると実行できなくなります。"),
      plat::DesignFont(plat::kPMincho, 11.25, false), QRect(11, 35, 344, 50));
  Label2[0] =
      MakeLabel(SSTab1, QStringLiteral("現在のＩＤ"), Gothic(11.25, true), QRect(15, 99, 70, 23));
  Label2[1] = MakeLabel(SSTab1, QStringLiteral("変更するＩＤ"), Gothic(11.25, true),
                        QRect(15, 132, 84, 23));
  IDText[0] = MakeBox(SSTab1, Gothic(11.25, true), QRect(106, 96, 182, 22), 15);
  IDText[1] = MakeBox(SSTab1, Gothic(11.25, true), QRect(105, 130, 182, 22), 15);
  for (auto* box : IDText) {
    box->setEchoMode(QLineEdit::Password);
    // Enter and the loss of focus reach the ID rules through eventFilter.
    box->installEventFilter(this);
  }
}

void optionFm::buildSettingsTab() {
  const char* titles[] = {"画面モード", "効果音", "マウス電卓", "ステージ設定"};
  const QRect places[] = {
      {18, 42, 119, 67}, {18, 116, 119, 67}, {168, 41, 119, 67}, {168, 116, 158, 67}};
  for (int f = 0; f < 4; ++f) {
    Frame[f] = new QGroupBox(QString::fromUtf8(titles[f]), SSTab1);
    Frame[f]->setFont(Gothic(9, false));
    Frame[f]->setGeometry(places[f]);
  }
  // The upper button of each pair is 0, 2 and 4; 0 is the learner.
  const char* texts[] = {"学習者モード", "管理者モード", "オン", "オフ", "使用可", "使用不可"};
  // i / 2 picks the frame and i % 2 the row: button 3 is the lower one in Frame[1], at y = 20 + 22
  // = 42. Each pair has its own parent, which keeps the pairs exclusive independently of each
  // other.
  for (int i = 0; i < 6; ++i) {
    QGroupBox* frame = Frame[i / 2];
    Option1[i] = new QRadioButton(frame);
    Option1[i]->setGeometry(12, 20 + 22 * (i % 2), 14, 13);
    Label3[i] = MakeLabel(frame, QString::fromUtf8(texts[i]), Gothic(9, false),
                          QRect(30, 19 + 22 * (i % 2), 86, 16));
    // clicked comes from the user only; setChecked() in onLoad does not send it.
    connect(Option1[i], &QRadioButton::clicked, this, [this] { changed(); });
  }
  const char* stage[] = {"所用時間(秒)", "目標得点"};
  for (int i = 0; i < 2; ++i) {
    StageLabel[i] = MakeLabel(Frame[3], QString::fromUtf8(stage[i]), Gothic(9, false),
                              QRect(8, 21 + 23 * i, 80, 16));
    SText[i] = MakeBox(Frame[3], Gothic(9.75, true), QRect(89, 17 + 23 * i, 57, 22), 4);
    SText[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SText[i]->installEventFilter(this);
    VScroll1[i] = new QScrollBar(Qt::Vertical, Frame[3]);
    VScroll1[i]->setGeometry(146, 19 + 23 * i, 12, 18);
    // What the stage clock can count; the lower arrow raises the value.
    VScroll1[i]->setRange(kStageMin, kStageMax);
    // Connected after setRange, which moves the bar from 0 to 1: changed() uses Cmd1[2], and that
    // button does not exist yet while the tabs are being built.
    connect(SText[i], &QLineEdit::textChanged, this, [this] { changed(); });
    // The bar writes into the box at once, but a typed number moves the bar only when the box is
    // left, in leaveStageBox.
    connect(VScroll1[i], &QScrollBar::valueChanged, this, [this, i](int v) {
      plat::PutText(SText[i], QString::number(v));
      changed();
    });
  }
}

void optionFm::buildFolderTab() {
  Label4 =
      MakeLabel(SSTab1,
                QStringLiteral(
                    "成績ファイルのパスを設定します。成績ファイルをネットワーク上の共通フォルダーに"
                    "設定することで、ベストランキング表示や成績の記録を共有することができます。"),
                plat::DesignFont(plat::kPMincho, 11.25, false), QRect(12, 36, 343, 66));
  Label5 = MakeLabel(SSTab1, QStringLiteral("パス名"), Gothic(9, false), QRect(15, 99, 61, 20));
  SfileText = MakeBox(SSTab1, Gothic(11.25, true), QRect(75, 98, 273, 22), 0);
  SfileText->installEventFilter(this);
  // Typing the stored folder again does not switch "更新" off, since changed() only enables it.
  connect(SfileText, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (ScoreFolderChanged(text, gScoreDir)) changed();
  });
  Cmd1[3] = new QPushButton(QStringLiteral("カレントパス"), SSTab1);
  Cmd1[3]->setFont(Gothic(9, false));
  Cmd1[3]->setGeometry(75, 129, 92, 19);
}

void optionFm::changed() { Cmd1[2]->setEnabled(true); }

void optionFm::showTab(int tab) {
  for (QWidget* w :
       std::initializer_list<QWidget*>{Label1, Label2[0], Label2[1], IDText[0], IDText[1]})
    w->setVisible(tab == 0);
  // The option buttons and stage boxes are children of the frames and are hidden with them.
  for (QWidget* w : Frame) w->setVisible(tab == 1);
  for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label5, SfileText, Cmd1[3]})
    w->setVisible(tab == 2);
}

void optionFm::onLoad() {
  // Keeps eventFilter from applying the leave rules to half-filled controls.
  loading_ = true;
  setClientSize(kClientWidth, kClientHeight);
  plat::CentreOnScreen(*this);
  plat::PutText(SfileText, gScoreDir);
  // Mode 1 checks button 1 and mode 2 checks button 0; any other mode passes false and so checks
  // nothing.
  Option1[gUser.UserMode == 1 ? 1 : 0]->setChecked(gUser.UserMode == 1 || gUser.UserMode == 2);
  Option1[gSoundMode == -1 ? 2 : 3]->setChecked(true);
  Option1[gCalcMode == -1 ? 4 : 5]->setChecked(true);
  // A stage value the clock cannot count shows at the nearest end of the bar.
  VScroll1[0]->setValue(gStageTime);
  VScroll1[1]->setValue(gGoalScore);
  // Written after the bars, whose valueChanged may put a clamped number into the box: a stage time
  // of 0 stands as 1 on the bar, while the box ends up showing 0.
  plat::PutText(SText[0], QString::number(gStageTime));
  plat::PutText(SText[1], QString::number(gGoalScore));
  for (auto* box : IDText) box->clear();
  // Must follow the filling above, because the text and bar signals call changed(), which does not
  // look at loading_.
  Cmd1[2]->setEnabled(false);
  // Stays locked until the current ID has been confirmed.
  IDText[1]->setEnabled(false);
  SSTab1->setCurrentIndex(0);
  loading_ = false;
}

void optionFm::onActivate() {
  SSTab1->setCurrentIndex(0);
  IDText[0]->setFocus();
}

// Returns false on every path, so the boxes still handle their own keys and focus changes.
bool optionFm::eventFilter(QObject* watched, QEvent* event) {
  if (loading_ || !isLoaded()) return false;
  if (event->type() == QEvent::KeyPress && watched == IDText[0]) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Key_Return is the main key and Key_Enter the one on the keypad. When an ID is set, Enter in
    // an empty box is answered as a wrong ID, whereas leaving the box empty is passed over.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (TrimBlanks(IDText[0]->text()) == gUser.AdminID) {
        IDText[1]->setEnabled(true);
        IDText[1]->setFocus();
      } else {
        plat::MsgBox(QStringLiteral("管理者IDが違います"), plat::vbInformation, msg::kMakerTitle);
      }
    }
    return false;
  }
  if (event->type() != QEvent::FocusOut) return false;
  if (watched == IDText[0]) leaveCurrentId();
  if (watched == IDText[1]) leaveNewId();
  if (watched == SText[0]) leaveStageBox(0);
  if (watched == SText[1]) leaveStageBox(1);
  if (watched == SfileText) leaveFolder();
  return false;
}

void optionFm::leaveCurrentId() {
  switch (LeaveCurrentId(IDText[0]->text(), gUser.AdminID)) {
    case CurrentIdLeave::kConfirmed:
      IDText[1]->setEnabled(true);
      IDText[1]->setFocus();
      break;
    case CurrentIdLeave::kWrongId:
      plat::MsgBox(QStringLiteral("管理者IDが違います"), plat::vbInformation, msg::kMakerTitle);
      IDText[0]->clear();
      // The focus may have left through a change of tab, so the first tab is brought back before
      // its box takes the focus.
      SSTab1->setCurrentIndex(0);
      IDText[0]->setFocus();
      break;
    case CurrentIdLeave::kNothing: break;
  }
}

void optionFm::leaveNewId() {
  if (const auto id = LeaveNewId(IDText[1]->text())) {
    // OptionChoices has no field for the ID, so it is kept in gUser as soon as the box is left.
    gUser.AdminID = *id;
    changed();
  }
}

void optionFm::leaveStageBox(int i) {
  if (const auto n = LeaveStageBox(SText[i]->text())) {
    VScroll1[i]->setValue(*n);
    // Needed although the bar writes into the box too: if the bar already stands at 60, setValue
    // sends no signal, and this line turns a typed "60.4" into "60".
    plat::PutText(SText[i], QString::number(*n));
    return;
  }
  // Refused where it is typed: the box goes back to the bar's value.
  plat::MsgBox(StageRangeMessage(), plat::vbExclamation, msg::kMakerTitle);
  plat::PutText(SText[i], QString::number(VScroll1[i]->value()));
}

void optionFm::leaveFolder() { plat::PutText(SfileText, LeaveScoreFolder(SfileText->text())); }

OptionChoices optionFm::choices() const {
  OptionChoices c;
  c.userMode = Option1[0]->isChecked() ? 2 : 1;
  c.soundMode = Option1[2]->isChecked() ? -1 : 0;
  c.calcMode = Option1[4]->isChecked() ? -1 : 0;
  c.scoreDir = SfileText->text();
  // A box that holds no valid number falls back to its bar: "0" in the box with the bar at 1 gives
  // 1.
  c.stageTime = LeaveStageBox(SText[0]->text()).value_or(static_cast<qint16>(VScroll1[0]->value()));
  c.goalScore = LeaveStageBox(SText[1]->text()).value_or(static_cast<qint16>(VScroll1[1]->value()));
  return c;
}

void optionFm::apply() {
  const OptionChoices c = choices();
  const bool learner = c.userMode == 2;
  // True means gFrmMode has just gone from authoring to exercise, so the main window must change
  // its layout to match.
  if (ApplyOptions(c)) {
    gMainForm->ResetStudyView();
    gMainForm->SetScreenMode(2);
    gMainForm->DrawTimer->setEnabled(false);
  }
  for (QAction* item : {gMainForm->mnuModeNo[1], gMainForm->mnuFileNo[2], gMainForm->mnuFileNo[3]})
    item->setEnabled(!learner);
  // Cmdbt[3] is the calculator button only in the exercise layout; in the authoring layout the
  // same button is "画像" and must not follow gCalcMode. gFrmMode is read after ApplyOptions, which
  // may have changed it.
  if (gFrmMode == 2) gMainForm->Cmdbt[3]->setEnabled(gCalcMode == -1);
}

void optionFm::Cmd1_Click(int index) {
  // Runs before apply(), so the click still follows the old sound setting.
  if (gSoundMode == -1) PlayEffect(QStringLiteral("click.sud"));
  switch (index) {
    case 0: apply(); break;
    case 1: unload(); break;
    case 2:
      apply();
      // "更新" closes the window even when writing fails; the applied settings then hold without
      // being in the file.
      if (!WriteOptions(choices()))
        plat::MsgBox(SettingsWriteFailedMessage(), plat::vbCritical, msg::kMakerTitle);
      unload();
      break;
    case 3: plat::PutText(SfileText, gAppDir); break;
    default: break;
  }
}
