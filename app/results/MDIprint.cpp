/*
 * Searches a score file by three condition boxes, shows the hits a page at a time in an embedded
 * view and prints that view. A search keeps its own copy of the path and the hit list, and paging
 * reads its rows through that copy, so nothing can be paged before a search. The five buttons
 * share one handler, which is also where exceptions turn into message boxes.
 */
#include "app/results/MDIprint.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/core/globals.h"
#include "app/core/messages.h"
#include "app/core/shared_routines.h"
#include "app/core/tavix01.h"
#include "app/results/dispPreb.h"
#include "app/results/score_pages.h"
#include "platform/error/run_error.h"
#include "platform/print/printer.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_box.h"
#include "platform/ui/twips.h"
#include "platform/ui/ui_host.h"

namespace {

using plat::TwipsToPixels;

// The window stands at 1170, 1755 twips and is 9450 x 8355 twips outside;
// the inner area is what a title bar of 30 pixels leaves of that.
constexpr int kLeft = 1170, kTop = 1755, kWidth = 9450, kHeight = 8355;
// In pixels, unlike the twips around it, so it is subtracted only after the height has been
// converted.
constexpr int kTitleBar = 30;
constexpr int kBarHeight = 660;

struct Place {
  int left, top, width, height;
};
// Converts the four values one by one. At 15 twips to the pixel, 90, 180, 1155, 300 becomes 6, 12,
// 77, 20.
QRect Pixels(const Place& p) {
  return {TwipsToPixels(p.left), TwipsToPixels(p.top), TwipsToPixels(p.width),
          TwipsToPixels(p.height)};
}

// A label or a button of the bar: its text and its place.
struct TextSpec {
  const char16_t* text;
  Place place;
};
constexpr TextSpec kLabels[] = {{u"検索条件", {90, 180, 1155, 300}},
                                {u"年", {1350, 195, 315, 345}},
                                {u"組", {2055, 195, 315, 345}},
                                {u"番", {2775, 195, 315, 345}}};

struct BoxSpec {
  Place place;
  double points;
  int limit;
};
// The first three boxes take the search conditions; the last two show the current page and the
// page count.
constexpr BoxSpec kBoxes[] = {{{1635, 120, 405, 405}, 11.25, 1},
                              {{2355, 120, 405, 405}, 11.25, 2},
                              {{3045, 120, 405, 405}, 11.25, 2},
                              {{4680, 105, 270, 300}, 9.75, 2},
                              {{5085, 225, 270, 300}, 9.75, 2}};

// The order fixes the index that Cmd1_Click receives, from 0 for 検索 to 4 for 閉じる, so moving an
// entry means changing the switch there too.
constexpr TextSpec kButtons[] = {{u"検索", {3765, 75, 855, 465}},
                                 {u"前へ", {5505, 60, 855, 465}},
                                 {u"次へ", {6345, 60, 855, 465}},
                                 {u"印刷", {7290, 60, 855, 465}},
                                 {u"閉じる", {8175, 60, 855, 465}}};

// The bar: its slash between the page boxes, from 5175,105 to 4860,510.
class CommandBar : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The picture is stretched over the whole bar first, so that the slash lies on top of it. Being
  // static, the pixmap is loaded once, at the first paint, when the application object already
  // exists.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    static const QPixmap back(QStringLiteral(":/pictures/print_bar.png"));
    painter.drawPixmap(rect(), back);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(TwipsToPixels(5175), TwipsToPixels(105), TwipsToPixels(4860),
                     TwipsToPixels(510));
  }
};

void ShowCritical(const QString& text) { plat::MsgBox(text, plat::vbCritical, msg::kMakerTitle); }

// Gives an empty title while there is no main form.
QString CurrentTitle() { return gMainForm ? gMainForm->ProTitle->text() : QString(); }

}  // namespace

MDIprint::MDIprint(QWidget* parent) : plat::Form(QStringLiteral("MDIprint"), parent) {
  // With this flag the form is a window of its own even though it has a parent.
  setWindowFlag(Qt::Window);
  setWindowTitle(QStringLiteral("成績の印刷"));
  CmdPic = new CommandBar(client());
  CmdPic->setObjectName(QStringLiteral("CmdPic"));
  CmdPic->setAutoFillBackground(true);
  for (int i = 0; i < 4; ++i) {
    Label1[i] = new QLabel(QString::fromUtf16(kLabels[i].text), CmdPic);
    Label1[i]->setFont(plat::DesignFont(plat::kPGothic, 12, true));
    Label1[i]->setAttribute(Qt::WA_TranslucentBackground);
    Label1[i]->setGeometry(Pixels(kLabels[i].place));
  }
  // Changes a copy of the label's own palette, so its other colours stay as they were.
  QPalette darkRed = Label1[0]->palette();
  darkRed.setColor(QPalette::WindowText, QColor(128, 0, 0));
  Label1[0]->setPalette(darkRed);
  for (int i = 0; i < 5; ++i) {
    Ktext[i] = new QLineEdit(CmdPic);
    Ktext[i]->setFont(plat::DesignFont(plat::kPGothic, kBoxes[i].points));
    Ktext[i]->setGeometry(Pixels(kBoxes[i].place));
    plat::SetTypingLimit(Ktext[i], kBoxes[i].limit);
  }
  for (int i = 0; i < 5; ++i) {
    Cmd1[i] = new QPushButton(QString::fromUtf16(kButtons[i].text), CmdPic);
    Cmd1[i]->setFont(plat::DesignFont(plat::kPGothic, 9.75, true));
    Cmd1[i]->setGeometry(Pixels(kButtons[i].place));
    // The index is captured by value, so each button keeps its own number after the loop has
    // ended.
    connect(Cmd1[i], &QPushButton::clicked, this, [this, i] { Cmd1_Click(i); });
  }
  Workspace = new QMdiArea(client());
  Workspace->setBackground(QColor(128, 128, 128));
  Workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  View = new dispPreb;
  // The subwindow is fixed at the page size, so the workspace shows scroll bars when the window is
  // smaller than the page.
  QMdiSubWindow* sub = Workspace->addSubWindow(View, Qt::FramelessWindowHint);
  sub->setFixedSize(dispPreb::PageSize());
  CmdPic->setFixedHeight(TwipsToPixels(kBarHeight));
  auto* column = new QVBoxLayout(client());
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(CmdPic);
  // The stretch of 1 gives the workspace all the height that the fixed bar leaves.
  column->addWidget(Workspace, 1);
  // At 15 twips to the pixel this is 630 x 527: 8355 twips are 557 pixels, less 30 for the title
  // bar.
  resize(TwipsToPixels(kWidth), TwipsToPixels(kHeight) - kTitleBar);
}

// Each load starts without a search: boxes, counters and hits are emptied, and the paging buttons
// stay off until a search finds more than one page.
void MDIprint::onLoad() {
  PageCount = 0;
  PageNo = 0;
  for (QLineEdit* box : Ktext) box->clear();
  Cmd1[1]->setEnabled(false);
  Cmd1[2]->setEnabled(false);
  searchedPath_.clear();
  hits_.clear();
  move(TwipsToPixels(kLeft), TwipsToPixels(kTop));
  View->load();
  View->HideGrid();
  View->parentWidget()->move(0, 0);
  View->show();
  View->parentWidget()->show();
  // The workspace lays its child out when shown; the page keeps its size.
  View->setFixedSize(dispPreb::PageSize());
}

bool MDIprint::onUnload() {
  // The view is a form with a load and unload of its own, so it has to be unloaded here to match
  // the load in onLoad.
  View->unload();
  return true;
}

void MDIprint::Cmd1_Click(int index) {
  if (gSoundMode == -1) PlayEffect(QStringLiteral("click.sud"));
  try {
    switch (index) {
      case 0: search(); break;
      case 1:
        // PageNo moves before the page is read. ShowScorePage reports a read error itself and
        // returns normally, so the page box still follows PageNo after a failed read.
        PageNo = static_cast<qint16>(PrevPage(PageNo));
        ShowScorePage(PageNo);
        plat::PutText(Ktext[3], QString::number(PageNo));
        break;
      case 2:
        PageNo = static_cast<qint16>(NextPage(PageNo, PageCount));
        ShowScorePage(PageNo);
        plat::PutText(Ktext[3], QString::number(PageNo));
        break;
      case 3: printPage(); break;
      case 4: unload(); break;
      default: break;
    }
  } catch (const std::exception& e) {
    ShowCritical(plat::ErrorTextOf(e));
  }
}

void MDIprint::search() {
  const QString pattern = PagePattern(Ktext[0]->text(), Ktext[1]->text(), Ktext[2]->text());
  searchedPath_ = gScorePath;
  // The heading names the file searched, which may not be the one that
  // was open when the window came up.
  View->printlabel->setText(CurrentTitle());
  SearchScores(pattern);
  hits_ = gHitList;
  // Held at 32767 so that the count fits its 16-bit field.
  PageCount = static_cast<qint16>(std::min<qint32>(PageCountOf(gHitCount), 32767));
  plat::PutText(Ktext[3], QStringLiteral("1"));
  plat::PutText(Ktext[4], QString::number(PageCount));
  Cmd1[1]->setEnabled(PageCount > 1);
  Cmd1[2]->setEnabled(PageCount > 1);
  // A search without hits gets here as well; ShowScorePage then reports that nothing was found.
  PageNo = 1;
  ShowScorePage(1);
}

void MDIprint::ShowScorePage(qint16 page) {
  if (hits_.empty()) {
    ShowCritical(QStringLiteral("検索したデータはありません!!"));
    View->HideGrid();
    return;
  }
  std::vector<std::array<QString, kPageCols>> rows;
  try {
    ReadPageRows(searchedPath_, hits_, page, rows);
  } catch (const std::exception& e) {
    // Fills the grid with whatever rows were collected before the error, then reports it.
    View->FillGrid(rows);
    ShowCritical(plat::ErrorTextOf(e));
    return;
  }
  View->FillGrid(rows);
}

void MDIprint::printPage() {
  // The painter callback draws the view itself, and an empty result text means that printing
  // succeeded.
  const QString failure = plat::PrintPage(dispPreb::PageSize(),
                                          [this](QPainter& painter) { View->PaintPage(painter); });
  if (!failure.isEmpty()) ShowCritical(failure);
}

MDIprint& MDIprintWindow() {
  // The QPointer turns null when the window is destroyed, for instance along with its parent, the
  // main form. The next call then makes a new window instead of returning a dangling reference.
  static QPointer<MDIprint> window;
  if (!window) window = new MDIprint(gMainForm);
  return *window;
}
