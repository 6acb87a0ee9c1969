/*
 * Checks the start-up window: its turning logo, the loading of the main window behind it and the
 * handover between the two. The splash timer drives it all: the first tick loads the main window
 * hidden, ticks 1 to 19 draw logo frames, and tick 20 shows the main window and unloads the
 * splash. Most tests fire the timer by hand to look at single ticks; the last one lets it run in
 * real time.
 */
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>

#include "app/core/Start.h"
#include "app/core/settings.h"
#include "app/core/splash.h"
#include "app/core/tavix01.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/mouse_pointer.h"
#include "platform/ui/picture_box.h"
#include "tests/app/core/app_fixture.h"

namespace {

// One turn is the six frames 0, 1, 2, 3, 2, 1. Three turns fill ticks 1 to 18, and tick 19 brings
// frame 0 back. Tick 0 and the show tick have no frame.
TEST(LogoFramesTest, TurnThreeTimesAndEndOnTheFirstFrame) {
  std::vector<int> frames;
  for (int tick = 1; tick < kSplashShowTick; ++tick) frames.push_back(*LogoFrameForTick(tick));
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0}));
  EXPECT_FALSE(LogoFrameForTick(0));
  EXPECT_FALSE(LogoFrameForTick(kSplashShowTick));
}

class SplashTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    writeIni(CompleteIni());
    ReadSettings(&main);
    plat::ShowFormSized(splash, 304, 104, -1);
  }
  void TearDown() override {
    splash.discard();
    main.discard();
    // The pointer is shared by the whole application, and a test may end with the hourglass still
    // set.
    plat::SetMousePointer(plat::MousePointer::kDefault);
    AppFixture::TearDown();
  }

  // The logo block shown now equals frame k of the strip.
  bool showsFrame(int k) const {
    const QImage shown = splash.Draw_log->drawing().copy(0, 0, 50, 50);
    const QImage frame = splash.Draw_bak->picture().copy(50 * k, 0, 50, 50);
    return shown == frame.convertToFormat(shown.format());
  }

  tavix01 main;
  Start splash;
};

TEST_F(SplashTest, ShowsCentredWithTheHourglass) {
  EXPECT_TRUE(splash.isVisible());
  EXPECT_EQ(splash.clientSize(), QSize(304, 104));
  EXPECT_EQ(splash.TitlePic->size(), QSize(304, 104));
  EXPECT_EQ(splash.Draw_log->geometry(), QRect(239, 42, 50, 50));
  EXPECT_EQ(splash.Draw_bak->picture().size(), QSize(200, 50));
  EXPECT_TRUE(splash.Timer1->enabled());
  EXPECT_EQ(splash.Timer1->interval(), 50);
  EXPECT_EQ(plat::CurrentMousePointer(), plat::MousePointer::kHourglass);
  // Showing the splash must not load the main window yet; that is left to the first tick.
  EXPECT_FALSE(main.isLoaded());
}

TEST_F(SplashTest, FirstTickLoadsTheMainWindowHidden) {
  splash.Timer1->fire();
  EXPECT_TRUE(main.isLoaded());
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(main.clientSize(), QSize(644, 454));
  EXPECT_EQ(main.KRlabel->text(), QStringLiteral(" 問題ファイルを選択して下さい！"));
  EXPECT_TRUE(showsFrame(0));
}

TEST_F(SplashTest, LogoTurnsThenTheMainWindowReplacesTheSplash) {
  const int expected[] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0};
  for (int tick = 1; tick <= 19; ++tick) {
    splash.Timer1->fire();
    EXPECT_TRUE(showsFrame(expected[tick - 1])) << "tick " << tick;
    EXPECT_TRUE(splash.isLoaded()) << "tick " << tick;
  }
  EXPECT_FALSE(main.isVisible());
  splash.Timer1->fire();
  EXPECT_EQ(splash.TickCount, 20);
  EXPECT_TRUE(main.isVisible());
  EXPECT_FALSE(splash.isLoaded());
  EXPECT_FALSE(splash.isVisible());
  EXPECT_FALSE(splash.Timer1->enabled());
  EXPECT_EQ(plat::CurrentMousePointer(), plat::MousePointer::kDefault);
  EXPECT_EQ(plat::IsFormLoaded("Start"), 0);
  EXPECT_EQ(plat::IsFormLoaded("tavix01"), -1);
}

TEST_F(SplashTest, RunsOnItsOwnTimer) {
  QElapsedTimer clock;
  // The limit of 10 seconds keeps a stopped timer from hanging the test.
  clock.start();
  while (splash.isLoaded() && clock.elapsed() < 10000) QCoreApplication::processEvents();
  EXPECT_FALSE(splash.isLoaded());
  EXPECT_TRUE(main.isVisible());
  // The full time is 1000 ms, but the splash was already running before this clock started, so a
  // little less is accepted.
  EXPECT_GE(clock.elapsed(), 900);  // twenty ticks of 50 ms
}

}  // namespace
