/*
 * Drives the real main window against a fake UI host and checks its layouts, menus, timers and
 * exit. Settings are read into the window first, then a test loads it, acts on it through
 * SetScreenMode, ResetStudyView or a menu item, and reads back widgets and globals. The load picks
 * up the user and calculator modes from globals, so these have to be set before it. Message boxes
 * go to the host, which gives queued answers and records each question, so an answer must be
 * queued before the action that asks.
 */
#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "tests/app/core/app_fixture.h"

namespace {

// Holds a window that has its settings but is not loaded yet. Each test chooses when to load it,
// which leaves room to prepare globals or to use a window of its own instead.
class MainWindowTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    writeIni(CompleteIni());
    ReadSettings(&win);
  }
  // The window is discarded before the base fixture is torn down, the reverse of the order in
  // SetUp.
  void TearDown() override {
    win.discard();
    AppFixture::TearDown();
  }
  // Both globals are set before the form is shown, because loading is when the window decides
  // which items to enable. The defaults, 1 and -1, give the case where the authoring items and the
  // calculator are all enabled.
  void load(qint16 userMode = 1, qint16 calcMode = -1) {
    gUser.UserMode = userMode;
    gCalcMode = calcMode;
    plat::ShowFormSized(win, 644, 454, 0);
  }
  // Keeps the array order, so one comparison with a list checks the number of widgets, their order
  // and their texts together.
  static QStringList texts(const auto& widgets) {
    QStringList list;
    for (auto* w : widgets) list << w->text();
    return list;
  }
  // With shown false this means that all are hidden, not merely that some are. isHidden() reads
  // the widget's own flag, so the result does not depend on whether a parent is on screen.
  static bool allShown(const auto& widgets, bool shown) {
    for (auto* w : widgets) {
      if (w->isHidden() == shown) return false;
    }
    return true;
  }

  tavix01 win;
};

TEST_F(MainWindowTest, StartsInTheExerciseLayout) {
  // A name left over from before, so the last check proves that loading replaces it with 20
  // spaces.
  gScore.LearnerName = "someone";
  load();
  EXPECT_EQ(win.windowTitle(), QStringLiteral("ホルテア『ぽこりっち』"));
  EXPECT_EQ(win.clientSize(), QSize(644, 454));
  EXPECT_TRUE(allShown(win.Textlb, true));
  EXPECT_EQ(texts(win.Textlb), QStringList(13, QString()));
  EXPECT_TRUE(allShown(win.Protext, false));
  EXPECT_TRUE(allShown(win.Anstext, false));
  EXPECT_TRUE(allShown(win.Anslb, false));
  EXPECT_TRUE(win.ProID->isHidden());
  EXPECT_TRUE(win.ProImage->isHidden());
  const QStringList titles = {"問題番号", "得　点", "ステージ", "残り時間"};
  // The eight captions are two runs of the same four texts: entry n and entry n + 4 always match
  // in this layout.
  EXPECT_EQ(texts(win.Frmlabel2), titles + titles);
  EXPECT_EQ(texts(win.Cmdbt), (QStringList{"採点", "ヒント", "次へ", "電卓", "育成"}));
  EXPECT_TRUE(win.mnuModeNo[0]->isChecked());
  EXPECT_FALSE(win.mnuModeNo[1]->isChecked());
  EXPECT_EQ(win.KRlabel->text(), QStringLiteral(" 問題ファイルを選択して下さい！"));
  // The interval is in milliseconds, so one tick is a minute. Loading sets the interval but leaves
  // the timer stopped.
  EXPECT_EQ(win.Timer1->interval(), 60000);
  EXPECT_FALSE(win.Timer1->enabled());
  EXPECT_EQ(gStage, 1);
  EXPECT_EQ(gScore.LearnerName, QString(20, u' '));
}

// Doubled captions are drawn as two labels slightly apart: Frmlabel2(1) at 570,110 and
// Frmlabel2(5) at 572,112 have the same size and lie two pixels apart, and the two IDLabels lie
// one pixel apart. Moving one of a pair means moving the other.
TEST_F(MainWindowTest, ControlsStandWhereTheLayoutPutsThem) {
  load();
  struct Case {
    const char* name;
    QWidget* control;
    QRect rect;
  } cases[] = {
      {"Main_Scr", win.Main_Scr, {0, 0, 644, 454}},
      {"ProTitle", win.ProTitle, {11, 11, 307, 18}},
      {"IDLabel(0)", win.IDLabel[0], {325, 12, 83, 18}},
      {"IDLabel(1)", win.IDLabel[1], {324, 11, 83, 18}},
      {"ProID", win.ProID, {400, 8, 74, 23}},
      {"Draw_Scr", win.Draw_Scr, {580, 10, 50, 50}},
      {"ProImage", win.ProImage, {272, 70, 200, 250}},
      {"Frmlabel(3)", win.Frmlabel[3], {581, 221, 49, 19}},
      {"Frmlabel2(1)", win.Frmlabel2[1], {570, 110, 70, 20}},
      {"Frmlabel2(5)", win.Frmlabel2[5], {572, 112, 70, 20}},
      {"Cmdbt(4)", win.Cmdbt[4], {581, 411, 49, 29}},
      {"Protext(12)", win.Protext[12], {15, 382, 457, 24}},
      {"Textlb(0)", win.Textlb[0], {15, 46, 457, 24}},
      {"Anstext(9)", win.Anstext[9], {502, 345, 62, 24}},
      {"Anslb(0)", win.Anslb[0], {481, 77, 27, 24}},
      {"KRlabel", win.KRlabel, {13, 421, 554, 18}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.control->geometry(), c.rect) << c.name;
  // Numbers below ten carry a full stop; the tenth has none, so both texts are two characters
  // long.
  EXPECT_EQ(win.Anslb[0]->text(), "1.");
  EXPECT_EQ(win.Anslb[9]->text(), "10");
  EXPECT_EQ(plat::TypingLimit(win.Protext[0]), 52);
  EXPECT_EQ(plat::TypingLimit(win.Anstext[0]), 7);
  EXPECT_EQ(plat::TypingLimit(win.ProID), 5);
  EXPECT_TRUE(win.Anstext[0]->alignment() & Qt::AlignRight);
}

TEST_F(MainWindowTest, FontsAreTheDesignedFaces) {
  load();
  struct Case {
    const char* name;
    QWidget* control;
    const char* family;
    int pixels;
  } cases[] = {
      {"Textlb", win.Textlb[0], "IPAMincho", 16},
      {"Frmlabel", win.Frmlabel[0], "IPAGothic", 19},
      {"Frmlabel2", win.Frmlabel2[0], "IPAPMincho", 13},
      {"Cmdbt", win.Cmdbt[0], "IPAPGothic", 15},
  };
  for (const Case& c : cases) {
    // QFontInfo tells which face was really matched, while font() gives what was requested. The
    // family may therefore be another IPA face, but size and weight are checked on the request and
    // must be exact.
    const QFontInfo info(c.control->font());
    EXPECT_TRUE(info.family().startsWith(c.family) || info.family().startsWith("IPA"))
        << c.name << " " << info.family().toStdString();
    EXPECT_EQ(c.control->font().pixelSize(), c.pixels) << c.name;
    EXPECT_TRUE(c.control->font().bold()) << c.name;
  }
}

TEST_F(MainWindowTest, AuthoringLayoutEmptiesTheBoxesAndStopsTheClocks) {
  load();
  // Starts from a filled box, two running timers and a visible picture, so that each reset below
  // has something to undo.
  win.Anstext[2]->setText("15");
  win.Timer1->setEnabled(true);
  win.DrawTimer->setEnabled(true);
  win.ProImage->show();
  win.SetScreenMode(1);
  EXPECT_TRUE(win.ProImage->isHidden());
  EXPECT_FALSE(win.ProID->isHidden());
  EXPECT_FALSE(win.IDLabel[1]->isHidden());
  EXPECT_TRUE(allShown(win.Protext, true));
  EXPECT_TRUE(allShown(win.Textlb, false));
  EXPECT_TRUE(allShown(win.Anstext, true));
  EXPECT_TRUE(allShown(win.Anslb, true));
  EXPECT_EQ(texts(win.Anstext), QStringList(10, QString()));
  EXPECT_EQ(win.Anstext[0]->palette().color(QPalette::Text), QColor(Qt::black));
  // Only the first run of four captions is compared; the fourth is blank in this layout.
  EXPECT_EQ(texts(win.Frmlabel2).mid(0, 4), (QStringList{"問題番号", "画像", "解答数", ""}));
  EXPECT_EQ(texts(win.Cmdbt), (QStringList{"保存", "≫", "≪", "画像", "削除"}));
  EXPECT_EQ(win.KRlabel->text(), QStringLiteral("TABキーで入力フィールドが移動します．"));
  EXPECT_TRUE(win.mnuModeNo[1]->isChecked());
  EXPECT_FALSE(win.mnuModeNo[0]->isChecked());
  // Emptying a box that held "15" is itself a text change, and text changes set this flag to -1.
  // The switch must still end with the flag at 0, or a fresh problem would count as edited.
  EXPECT_EQ(gProChanged, 0);
  EXPECT_EQ(gProNo, 1);
  EXPECT_FALSE(win.Timer1->enabled());
  EXPECT_FALSE(win.DrawTimer->enabled());
}

TEST_F(MainWindowTest, ExerciseLayoutKeepsThePictureAndTheAnswers) {
  load();
  win.SetScreenMode(1);
  win.Anstext[0]->setText("42");
  // Shown after the switch to mode 1, because that switch hides the picture.
  win.ProImage->show();
  gStudySec = 30;
  gStage = 3;
  win.SetScreenMode(2);
  EXPECT_FALSE(win.ProImage->isHidden());
  EXPECT_EQ(win.Anstext[0]->text(), "42");
  // The answer box is hidden but keeps its "42"; only mode 1 empties the boxes. The study seconds
  // and the stage do start over, from 30 to 0 and from 3 to 1.
  EXPECT_TRUE(win.Anstext[0]->isHidden());
  EXPECT_EQ(gStudySec, 0);
  EXPECT_EQ(gStage, 1);
}

TEST_F(MainWindowTest, OtherModesChangeNothing) {
  load();
  // Values on both sides of the two valid modes, 1 and 2. They are ignored silently: the exercise
  // captions and the tick stay, and no message is raised.
  for (qint16 mode : {0, 3, -1}) {
    win.SetScreenMode(mode);
    EXPECT_EQ(win.Cmdbt[0]->text(), "採点") << mode;
    EXPECT_TRUE(win.mnuModeNo[0]->isChecked()) << mode;
  }
  EXPECT_TRUE(ui.asked().empty());
}

TEST_F(MainWindowTest, EveryBoxChangeMarksTheProblemEdited) {
  load();
  gProChanged = 0;
  win.Anstext[4]->setText("7");  // exercise layout, hidden box
  EXPECT_EQ(gProChanged, -1);
  // Entering the authoring layout puts the flag back to 0, so the next check needs a new mark from
  // the Protext box.
  win.SetScreenMode(1);
  win.Protext[12]->setText(QStringLiteral("りんごが３こ"));
  EXPECT_EQ(gProChanged, -1);
}

TEST_F(MainWindowTest, ResetStudyViewClearsTheExerciseDisplays) {
  load();
  for (QLabel* label : win.Frmlabel) label->setText("9");
  win.ProImage->show();
  win.Timer1->setEnabled(true);
  win.DrawTimer->setEnabled(true);
  gQuestionOn = -1;
  win.Draw_Scr->drawing().fill(Qt::white);
  win.ResetStudyView();
  EXPECT_EQ(texts(win.Frmlabel), QStringList(4, QString()));
  // Unlike SetScreenMode(2), which leaves the picture alone, this reset hides it.
  EXPECT_TRUE(win.ProImage->isHidden());
  EXPECT_FALSE(win.Timer1->enabled());
  // Only Timer1 stops here. DrawTimer keeps running, whereas SetScreenMode(1) stops both.
  EXPECT_TRUE(win.DrawTimer->enabled());
  EXPECT_EQ(gQuestionOn, 0);
  // The middle of the 50 by 50 drawing area, filled white above, must be black again.
  EXPECT_EQ(win.Draw_Scr->drawing().pixelColor(25, 25), QColor(Qt::black));
}

// Only user mode 2 locks the authoring items, and an unset mode 0 acts like 1. The calculator
// needs both conditions to be locked: 2 with 0 disables it, while 2 with -1 leaves it enabled
// although the authoring items are off.
TEST_F(MainWindowTest, UserModeDecidesTheAuthoringItemsAndTheCalculator) {
  struct Case {
    qint16 userMode, calcMode;
    bool itemsEnabled, calcEnabled;
  } cases[] = {
      {1, 0, true, true},   {1, -1, true, true}, {2, 0, false, false},
      {2, -1, false, true}, {0, 0, true, true},
  };
  for (const Case& c : cases) {
    // A new window for each case, since the modes are read while loading.
    tavix01 fresh;
    gUser.UserMode = c.userMode;
    gCalcMode = c.calcMode;
    fresh.load();
    const char* label = c.userMode == 1 ? "admin" : c.userMode == 2 ? "learner" : "unset";
    for (QAction* item : {fresh.mnuModeNo[1], fresh.mnuFileNo[2], fresh.mnuFileNo[3]}) {
      EXPECT_EQ(item->isEnabled(), c.itemsEnabled) << label << " " << item->text().toStdString();
    }
    EXPECT_TRUE(fresh.mnuFileNo[0]->isEnabled()) << label;
    EXPECT_EQ(fresh.Cmdbt[3]->isEnabled(), c.calcEnabled) << label << " calc " << c.calcMode;
    fresh.discard();
  }
}

TEST_F(MainWindowTest, MenusCarryTheirItems) {
  load();
  QStringList bar;
  for (QMenu* menu : win.Menus) bar << menu->title();
  EXPECT_EQ(bar,
            (QStringList{"ﾌｧｲﾙ(&F)", "画面ﾓｰﾄﾞ(&M)", "学習者(&R)", "ユーザー(&U)", "ﾍﾙﾌﾟ(&H)"}));
  EXPECT_EQ(win.mnuFileNo[8]->text(), "終了(&X)");
  EXPECT_TRUE(win.mnuFileNo[4]->isSeparator());
  EXPECT_TRUE(win.mnuFileNo[7]->isSeparator());
  EXPECT_EQ(win.mnuRecordNo[5]->text(), "ﾗﾝｷﾝｸﾞ表示");
  EXPECT_TRUE(win.mnuRecordNo[4]->isSeparator());
  EXPECT_EQ(win.mnuOptionNo->text(), "ｵﾌﾟｼｮﾝ設定");
  EXPECT_EQ(win.mnuHelpNo[3]->text(), "ﾊﾞｰｼﾞｮﾝ情報(&A)");
  EXPECT_EQ(win.menuBar(), win.MenuBar);
}

TEST_F(MainWindowTest, ModeItemsNeedAnOpenProblemFile) {
  load();
  for (int index : {0, 1}) {
    // Clears the record of the previous pass, so the count of one and index 0 refer to this
    // trigger alone.
    ui.clear();
    win.mnuModeNo[index]->trigger();
    ASSERT_EQ(ui.asked().size(), 1u) << index;
    EXPECT_EQ(ui.asked()[0].text, QStringLiteral("問題ファイルが選択されていません！"));
    EXPECT_EQ(ui.asked()[0].icon(), plat::vbCritical);
    EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
  }
  // A refused switch leaves the tick on the current mode, even after the other item was triggered.
  EXPECT_TRUE(win.mnuModeNo[0]->isChecked());
  EXPECT_FALSE(win.mnuModeNo[1]->isChecked());
}

// A window that stands in for one the main window closes on exit.
class NamedForm : public plat::Form {
 public:
  // The name given here is the one IsFormLoaded() looks up, so it decides whether the main window
  // treats the form as one to close.
  explicit NamedForm(const QString& name) : plat::Form(name) {}
};

TEST_F(MainWindowTest, ClosingAsksAndNoKeepsTheWindow) {
  load();
  win.show();
  NamedForm calculator("Calculator");
  NamedForm other("inputName2");
  calculator.load();
  other.load();
  // Queued first because the question is asked and answered inside close().
  ui.queueAnswer(plat::vbNo);
  EXPECT_FALSE(win.close());
  EXPECT_TRUE(win.isVisible());
  EXPECT_TRUE(win.isLoaded());
  EXPECT_EQ(plat::IsFormLoaded("Calculator"), 0);  // closed before the question
  // -1 means loaded and 0 not loaded. This form is still open after the No, so the test discards
  // it itself at the end.
  EXPECT_EQ(plat::IsFormLoaded("inputName2"), -1);
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, QStringLiteral("終了します。よろしいですか？"));
  EXPECT_EQ(ui.asked()[0].icon(), plat::vbQuestion);
  EXPECT_EQ(ui.asked()[0].buttons(), plat::vbYesNo);
  EXPECT_EQ(ui.asked()[0].title, QStringLiteral("ミトラ 工房"));
  EXPECT_FALSE(ui.quitCalled());
  other.discard();
}

TEST_F(MainWindowTest, YesEndsTheProgramFromTheCloseBoxAndTheMenu) {
  for (bool fromMenu : {false, true}) {
    SCOPED_TRACE(fromMenu ? "menu" : "close box");
    // Each pass gets its own host, so the quit flag and the question count start afresh. It is
    // declared before the window and therefore outlives it.
    plat::FakeUiHost host;
    tavix01 fresh;
    fresh.load();
    fresh.show();
    NamedForm registration("inputName");
    registration.load();
    host.queueAnswer(plat::vbYes);
    if (fromMenu) {
      fresh.mnuFileNo[8]->trigger();
    } else {
      EXPECT_TRUE(fresh.close());
    }
    EXPECT_TRUE(host.quitCalled());
    // Both ways out ask exactly once; the menu item must not lead to a second question when the
    // window closes.
    EXPECT_EQ(host.asked().size(), 1u);
    EXPECT_FALSE(fresh.isLoaded());
    EXPECT_EQ(plat::IsFormLoaded("inputName"), 0);
    // The fixture's own window is never loaded in this test, so the list can be empty once the
    // others are gone.
    EXPECT_TRUE(plat::LoadedForms().empty());
  }
}

}  // namespace
