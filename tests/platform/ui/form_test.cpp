/*
 * Follows forms through their life: load, show, refuse or accept an unload, discard, run modally
 * and end with the program. A registry common to the process lists the loaded forms, so a test
 * must leave it empty for the next one. CountingForm counts its load and unload handlers, which
 * shows whether a path asked the form or went round it. Modal showings run once in the real event
 * loop and once through a hook that stands in for the user.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <vector>

#include "platform/ui/fake_ui_host.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_scope.h"

namespace plat {
namespace {

// A window whose unload handling can refuse, counting its handlers.
class CountingForm : public Form {
 public:
  using Form::Form;
  bool allowUnload = true;
  int loads = 0;
  int unloads = 0;

 protected:
  void onLoad() override { ++loads; }
  bool onUnload() override {
    ++unloads;
    // False keeps the form loaded, whether the request came from unload() or from close().
    return allowUnload;
  }
};

class FormRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadedForms().empty()) << "a window leaked from another test";
  }
};

TEST_F(FormRegistryTest, LoadedWhileHiddenUntilUnloaded) {
  CountingForm form("frmMain");
  EXPECT_EQ(IsFormLoaded("frmMain"), 0);
  form.load();
  form.load();
  // The second load() finds the form loaded and does not run the handler again.
  EXPECT_EQ(form.loads, 1);
  EXPECT_TRUE(form.isHidden());
  EXPECT_EQ(IsFormLoaded("frmMain"), -1);
  // Names are compared with case, so a differently written name counts as not loaded.
  EXPECT_EQ(IsFormLoaded("FRMMAIN"), 0);
  EXPECT_TRUE(form.unload());
  EXPECT_EQ(IsFormLoaded("frmMain"), 0);
  EXPECT_EQ(form.unloads, 1);
  EXPECT_TRUE(form.unload());  // already unloaded: no handler
  EXPECT_EQ(form.unloads, 1);
}

TEST_F(FormRegistryTest, KeepsLoadOrder) {
  CountingForm a("a"), b("b"), c("c");
  c.load();
  a.load();
  b.load();
  // The order is that of the load() calls, not of construction or name.
  EXPECT_EQ(LoadedForms(), (std::vector<Form*>{&c, &a, &b}));
  UnloadForm("a");
  EXPECT_EQ(LoadedForms(), (std::vector<Form*>{&c, &b}));
  a.load();
  // A form that is loaded again goes to the end; it does not get its old place back.
  EXPECT_EQ(LoadedForms(), (std::vector<Form*>{&c, &b, &a}));
  {
    // This form is never unloaded, so its destructor has to take it out of the registry, or the
    // list would keep a dangling pointer.
    CountingForm gone("gone");
    gone.load();
  }
  EXPECT_EQ(LoadedForms().size(), 3u) << "a destroyed window stayed registered";
  for (Form* f : {&a, &b, &c}) f->discard();
}

TEST_F(FormRegistryTest, RefusedUnloadKeepsTheWindow) {
  CountingForm form("frmEdit");
  form.allowUnload = false;
  form.showForm();
  EXPECT_FALSE(form.unload());
  EXPECT_EQ(IsFormLoaded("frmEdit"), -1);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.close());  // the window's close box asks the same
  // Two requests, one through unload() and one through close(), ran the handler once each.
  EXPECT_EQ(form.unloads, 2);
  EXPECT_TRUE(form.isVisible());

  form.allowUnload = true;
  EXPECT_TRUE(form.close());
  EXPECT_EQ(IsFormLoaded("frmEdit"), 0);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(FormRegistryTest, DiscardSkipsTheUnloadHandler) {
  CountingForm form("frmEdit");
  form.allowUnload = false;
  form.showForm();
  form.discard();
  EXPECT_EQ(form.unloads, 0);
  EXPECT_EQ(IsFormLoaded("frmEdit"), 0);
  EXPECT_FALSE(form.isVisible());
}

int g_endHookRuns = 0;

TEST_F(FormRegistryTest, EndProgramRunsHooksForgetsWindowsAndQuits) {
  // Hooks stay for the life of the process: add this one once, count its runs.
  static const bool added = (AtProgramEnd([] { ++g_endHookRuns; }), true);
  (void)added;
  // The fake host records the quit request, so that the test can check it with quitCalled().
  FakeUiHost ui;
  CountingForm first("frmMain"), second("frmSub");
  // Both forms would refuse an unload, which shows that ending the program does not ask them.
  first.allowUnload = second.allowUnload = false;
  first.showForm();
  second.load();
  // The hook stays registered after the test, so a repeated run starts from a higher count; only
  // the difference is checked.
  const int runsBefore = g_endHookRuns;
  EndProgram();
  EXPECT_EQ(g_endHookRuns, runsBefore + 1);
  EXPECT_TRUE(LoadedForms().empty());
  EXPECT_FALSE(first.isLoaded());
  EXPECT_FALSE(first.isVisible());
  EXPECT_EQ(first.unloads + second.unloads, 0);
  EXPECT_TRUE(ui.quitCalled());
  EXPECT_TRUE(ui.asked().empty());
}

// A modal showing ends when the window is unloaded or hidden; a hidden one
// stays loaded, so its next showing finds what it held. No hook: this runs
// the real modal loop, ended from a timer inside it.
TEST_F(FormRegistryTest, ShowModalEndsOnUnloadOrHide) {
  const struct {
    const char* name;
    bool hide;
    qint16 loadedAfter;
  } cases[] = {{"unloaded", false, 0}, {"hidden", true, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CountingForm form("frmModal");
    // The zero timer fires only when an event loop runs, so this code executes inside ShowModal.
    // Without it nothing would end the modal loop.
    QTimer::singleShot(0, &form, [&] {
      EXPECT_TRUE(form.isVisible());
      EXPECT_EQ(ModalDepth(), 1);
      if (c.hide) {
        form.hide();
      } else {
        form.unload();
      }
    });
    ShowModal(form);
    EXPECT_EQ(IsFormLoaded("frmModal"), c.loadedAfter);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ModalDepth(), 0);
    // In the hidden case the form is still loaded here and has to leave the registry before the
    // next round reuses its name.
    form.discard();
  }
}

TEST_F(FormRegistryTest, AModalHookThatHidesTheWindowLeavesItLoaded) {
  const struct {
    const char* name;
    std::function<void(Form&)> act;
    qint16 loadedAfter;
  } cases[] = {
      {"shown and hidden",
       [](Form& f) {
         f.show();
         f.hide();
       },
       -1},
      {"shown only", [](Form& f) { f.show(); }, 0},
      {"left alone", [](Form&) {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CountingForm form("frmHooked");
    {
      // The hook replaces the modal loop. If it leaves the form visible or never shows it,
      // ShowModal unloads it; if it shows and then hides it, the form stays loaded.
      ScopedModalHook hook(c.act);
      ShowModal(form);
    }
    EXPECT_EQ(IsFormLoaded("frmHooked"), c.loadedAfter);
    // The load handler ran even in the case where the hook did nothing, so loading does not depend
    // on the hook.
    EXPECT_EQ(form.loads, 1);
    form.discard();
  }
}

}  // namespace
}  // namespace plat
