/*
 * Checks the form timer, mostly against the real clock: when it ticks, what happens to a tick that
 * falls due while a message box is up, and how a tick that fails or calls itself is handled.
 * SpinFor runs a nested event loop so that time can pass. The held-tick test combines it with the
 * fake host, whose callback runs while the box counts as open. Where timing does not matter, the
 * tests call fire() directly.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/error/run_error.h"
#include "platform/ui/fake_ui_host.h"
#include "platform/ui/form_timer.h"
#include "platform/ui/modal_scope.h"
#include "platform/ui/ui_host.h"

namespace plat {
namespace {

// Runs the event loop for `ms` milliseconds, as a box that waits for the user would.
void SpinFor(int ms) {
  QEventLoop loop;
  // The timer starts counting inside exec(). With the loop as its receiver, it cannot call quit()
  // on a loop that is gone.
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// In milliseconds. The held-tick test relies on half of this, 20 ms, as its margin, so a much
// smaller value would make it unstable on a busy machine.
constexpr int kInterval = 40;

// Two ticks fall due while the box is up; the next one is half an interval
// after the box returns, so one processEvents() sees only the held tick.
struct HeldCase {
  const char* name;
  bool disableWhileUp;
  int ticksAfter;
};

class HeldTickTest : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldTickTest, TickDueDuringABoxRunsOnceAfterIt) {
  FakeUiHost ui;
  FormTimer timer;
  timer.onTick([] {});
  timer.setInterval(kInterval);
  timer.setEnabled(true);
  // Stays at -1 if the callback never runs, which the check for 0 after the box then reports.
  int ticksInBox = -1;
  ui.whileAsking([&] {
    // 40 * 5 / 2 = 100 ms: ticks fall due at 40 and 80, and the next would come at 120.
    SpinFor(kInterval * 5 / 2);
    ticksInBox = timer.ticks();
    EXPECT_EQ(ModalDepth(), 1);
    // Disabling the timer while the box is up must also drop the tick that is already held.
    if (GetParam().disableWhileUp) timer.setEnabled(false);
  });
  MsgBox("待って");
  EXPECT_EQ(ticksInBox, 0);
  EXPECT_EQ(timer.ticks(), 0) << "a held tick ran before the box's caller got control back";
  // The two ticks missed in the box have merged into one, which runs only now that events are
  // processed again.
  QCoreApplication::processEvents();
  EXPECT_EQ(timer.ticks(), GetParam().ticksAfter);
  EXPECT_EQ(ModalDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(FormTimer, HeldTickTest,
                         ::testing::Values(HeldCase{"Enabled", false, 1},
                                           HeldCase{"DisabledWhileUp", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormTimerTest, TicksOnlyWhenEnabledWithAnInterval) {
  struct Case {
    const char* name;
    int interval;
    bool enabled;
    bool ticks;
  };
  // An interval of 0 means no ticks, unlike a bare QTimer, which would fire on each pass of the
  // event loop.
  const Case cases[] = {
      {"enabled", 10, true, true},
      {"disabled", 10, false, false},
      {"zero interval", 0, true, false},
      {"negative interval", -5, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FormTimer timer;
    timer.onTick([] {});
    timer.setInterval(c.interval);
    timer.setEnabled(c.enabled);
    SpinFor(60);
    EXPECT_EQ(timer.ticks() > 0, c.ticks) << timer.ticks();
  }
}

TEST(FormTimerTest, DisablingStopsTheTicks) {
  FormTimer timer;
  timer.onTick([] {});
  timer.setInterval(10);
  timer.setEnabled(true);
  SpinFor(40);
  // Without a tick before the stop, the comparison below would hold for a timer that never worked.
  ASSERT_GT(timer.ticks(), 0);
  timer.setEnabled(false);
  const int before = timer.ticks();
  SpinFor(50);
  EXPECT_EQ(timer.ticks(), before);
}

TEST(FormTimerTest, FireRunsTheHandler) {
  FormTimer timer;
  int runs = 0;
  timer.onTick([&] { ++runs; });
  // fire() needs neither an interval nor the enabled state, and it counts in ticks() like a timed
  // tick.
  timer.fire();
  timer.fire();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(timer.ticks(), 2);
}

TEST(FormTimerTest, ATickDoesNotReenterItself) {
  FormTimer timer;
  int runs = 0;
  timer.onTick([&] {
    ++runs;
    // This inner call comes while the handler is running and must return without running it again,
    // or the recursion would never end.
    timer.fire();
  });
  timer.fire();
  EXPECT_EQ(runs, 1);
  timer.fire();  // the guard is released after each tick
  EXPECT_EQ(runs, 2);
}

TEST(FormTimerTest, AFailingTickShowsItsDescriptionAndGoesOn) {
  FakeUiHost ui;
  FormTimer timer;
  timer.onTick([] { throw RunError(err::kFileNotFound); });
  // fire() catches the error and shows its description in a message box, so nothing reaches the
  // event loop, which cannot pass exceptions on.
  EXPECT_NO_THROW(timer.fire());
  ASSERT_EQ(ui.asked().size(), 1u);
  EXPECT_EQ(ui.asked()[0].text, ErrorDescription(err::kFileNotFound));
  EXPECT_NO_THROW(timer.fire());
  // A failed tick is counted too, and it neither disables the timer nor leaves the reentry guard
  // set.
  EXPECT_EQ(timer.ticks(), 2);
}

}  // namespace
}  // namespace plat
