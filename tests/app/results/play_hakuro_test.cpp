// The care window over a running exercise.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/core/settings.h"
#include "app/core/tavix01.h"
#include "app/results/PlayHakuro.h"
#include "app/results/char_state.h"
#include "platform/time/random.h"
#include "platform/ui/form_timer.h"
#include "tests/app/core/main_window_fixture.h"
#include "tests/app/results/results_window_fixture.h"

namespace {

// The main window's fixture is laid over the results fixture, so these tests have both a running
// exercise and the sound effects that effects() counts.
class PlayHakuroTest : public MainWindowFixture<ResultsWindowFixture> {
 protected:
  // Writes a problem file with a single question, opens it through the menu and starts the run.
  // The file name is queued first because the menu asks for it while it is being triggered.
  void startRun() {
    ProblemRecord r = ClearedProblemRecord("");
    r.ProLine[0] = "q";
    r.ProAns[0] = 1;
    r.AnsNum = 1;
    gFrmMode = 2;
    files.queueFileName(writeProblems("run.pro", {r}));
    win.mnuFileNo[1]->trigger();
    win.mnuModeNo[0]->trigger();
  }
  // Opens the window through the care button and acts on it as the user.
  void openByButton(const std::function<void(PlayHakuro&)>& act) {
    // The hook must be in place before the click: it runs while the window is up, and closing the
    // window at its end is what lets the click return.
    const plat::ScopedModalHook hook([&](plat::Form& form) {
      ++opened;
      // The cast is unchecked, so the care button may open no other kind of form here.
      auto& care = static_cast<PlayHakuro&>(form);
      // The flag starts as true, so a window that never opened cannot pass for one that stopped
      // the timers.
      timersWhileOpen = win.Timer1->enabled() || win.DrawTimer->enabled();
      act(care);
      care.close();
    });
    win.Cmdbt[4]->click();
  }

  // A fixed random source makes each run take the same course.
  plat::ScopedRandomSource random_{[] { return 0.0; }};
  int opened = 0;
  bool timersWhileOpen = true;
};

TEST_F(PlayHakuroTest, IsLaidOutAsDesigned) {
  startRun();
  gChar.Age = 3;
  gChar.CharName = QStringLiteral("ぽこりっち");
  openByButton([&](PlayHakuro& care) {
    EXPECT_EQ(care.windowTitle(), QStringLiteral("育成モード"));
    EXPECT_EQ(care.clientSize(), QSize(443, 242));
    const char* texts[] = {"名  前", "年  齢", "学習度", "満腹度",
                           "健康度", "体力度", "ﾒﾝﾀﾙ度", "育成HP"};
    // Labels 8 to 15 repeat the texts of 0 to 7, each pair two pixels apart both ways, as with
    // label 3 at (15, 110) and label 11 at (17, 112). A change to one text must be made to both.
    for (int i = 0; i < 16; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(care.MLabel[i]->text(), QString::fromUtf8(texts[i % 8]));
      ExpectFont(care.MLabel[i], QStringLiteral("ＭＳ Ｐゴシック"), 15, true);
    }
    EXPECT_EQ(care.MLabel[3]->geometry(), QRect(15, 110, 70, 22));
    EXPECT_EQ(care.MLabel[11]->geometry(), QRect(17, 112, 70, 22));
    EXPECT_EQ(care.MLabel[7]->geometry(), QRect(215, 20, 70, 22));
    EXPECT_EQ(care.MLabel[15]->geometry(), QRect(217, 22, 70, 22));
    EXPECT_EQ(care.MText[1]->geometry(), QRect(70, 48, 140, 22));
    EXPECT_EQ(care.ProBar[4]->geometry(), QRect(70, 198, 140, 22));
    EXPECT_EQ(care.ProBar[5]->geometry(), QRect(275, 18, 140, 22));
    EXPECT_EQ(care.SSCmd1[0]->geometry(), QRect(220, 60, 50, 40));
    EXPECT_EQ(care.SSCmd1[15]->geometry(), QRect(370, 180, 50, 40));
    EXPECT_EQ(care.MText[0]->text(), QStringLiteral("ぽこりっち"));
    EXPECT_EQ(care.MText[1]->text(), QStringLiteral("３歳"));
    EXPECT_TRUE(care.MText[0]->isReadOnly());
    EXPECT_EQ(care.MText[0]->palette().color(QPalette::Text), QColor(255, 255, 192));
    EXPECT_EQ(care.ProBar[0]->value(), 5);
    EXPECT_EQ(care.ProBar[1]->maximum(), 10);
    EXPECT_EQ(care.ProBar[5]->value(), 100);
    EXPECT_EQ(care.ProBar[5]->maximum(), 100);
    EXPECT_EQ(care.SSCmd1[0]->cursor().shape(), Qt::BitmapCursor);
    for (auto* b : care.SSCmd1) EXPECT_TRUE(b->isEnabled());
  });
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(timersWhileOpen);
  // Both timers stand still during care and run again once the window has closed.
  EXPECT_TRUE(win.Timer1->enabled());
  EXPECT_TRUE(win.DrawTimer->enabled());
}

TEST_F(PlayHakuroTest, PressesCareAndSpendHpUntilTheButtonsStop) {
  startRun();
  // Fullness 9 is one step below the bar's maximum of 10, and 3.5 HP pays for one press in full
  // but not for a second.
  gChar.Fullness = 9;
  gChar.HP = 3.5f;
  openByButton([&](PlayHakuro& care) {
    care.SSCmd1[1]->click();
    EXPECT_EQ(care.ProBar[1]->value(), 10);
    EXPECT_EQ(care.CapBonusCount(), 1);
    EXPECT_EQ(effects("hakuro.sud"), 1);
    // Spending 2 from 1.5 would give -0.5, yet the bar and gChar.HP both stop at 0. The press
    // still goes through, and it is the empty HP that turns the buttons off.
    care.SSCmd1[5]->click();  // 1.5 left, 2 spent
    for (auto* b : care.SSCmd1) EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(care.ProBar[5]->value(), 0);
  });
  EXPECT_FLOAT_EQ(gChar.HP, 0);
  EXPECT_FLOAT_EQ(gChar.Affinity[7], 1);
  // Opening with no HP shows every button off.
  openByButton([&](PlayHakuro& care) {
    for (auto* b : care.SSCmd1) EXPECT_FALSE(b->isEnabled());
  });
}

TEST_F(PlayHakuroTest, APausedRunStaysPausedAfterCare) {
  startRun();
  // Ending the study stops the timers before the care window opens. Closing that window must bring
  // back the earlier state, not start the timers regardless.
  win.mnuRecordNo[3]->trigger();  // 学習終了
  ASSERT_FALSE(win.Timer1->enabled());
  openByButton([](PlayHakuro& care) { care.SSCmd1[0]->click(); });
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(win.Timer1->enabled());
  EXPECT_FALSE(win.DrawTimer->enabled());
}

TEST_F(PlayHakuroTest, NeedsAQuestionOnScreen) {
  // No run has been started, so the click opens nothing and the hook is not called.
  openByButton([](PlayHakuro&) {});
  EXPECT_EQ(opened, 0);
}

TEST_F(PlayHakuroTest, ShowsItsPictures) {
  startRun();
  openByButton([](PlayHakuro& care) {
    care.show();
    EXPECT_FALSE(care.Image1->pixmap().isNull());
    EXPECT_EQ(care.Image1->pixmap().size(), QSize(500, 300));
    // With this variable set to a folder, a picture of the window is saved there.
    if (qEnvironmentVariableIsSet("HAKURO_GRAB_DIR"))
      care.grab().save(qEnvironmentVariable("HAKURO_GRAB_DIR") + "/care.png");
  });
}

}  // namespace
