#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <functional>
#include <map>

#include "install/common/frmBack.h"
#include "install/setup/frmBegin.h"
#include "install/setup/frmExit.h"
#include "install/setup/frmFiles.h"
#include "install/setup/frmSetup.h"
#include "install/setup/frmText.h"
#include "install/setup/setup_windows.h"
#include "platform/sound/music.h"
#include "platform/ui/fake_ui_host.h"
#include "tests/install/common/install_run_support.h"

namespace install_test {

// A press or release of the left button in the middle of `widget`, given to
// its window as the display gives it, so that Qt picks the receiver.
inline void Mouse(QWidget* widget, QEvent::Type type) {
  QWidget* top = widget->window();
  top->show();
  const QPointF at = widget->mapTo(top, QPointF(widget->width() / 2.0, widget->height() / 2.0));
  QMouseEvent event(type, at, at, top->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(top->windowHandle(), &event);
}

// The installer's windows in an InstallBox, with every box answered by a
// fake host and the music recorded. Each modal window is handed to the test
// (`at`, by window name) and then goes on as a user would go through it:
// "確認", the start button, the run, "終了".
class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateSetupWindows(); }
  void TearDown() override { DestroySetupWindows(); }

  static void GoOn(plat::Form& form) {
    const QString& name = form.formName();
    if (name == u"frmText") static_cast<frmText&>(form).Command1->click();
    if (name == u"frmFiles") static_cast<frmFiles&>(form).Command2->click();
    if (name == u"frmBegin") {
      auto& begin = static_cast<frmBegin&>(form);
      Mouse(begin.Image2, QEvent::MouseButtonPress);
      Mouse(begin.Image2, QEvent::MouseButtonRelease);
    }
    if (name == u"frmSetup") static_cast<frmSetup&>(form).Form_Activate();
    if (name == u"frmExit") static_cast<frmExit&>(form).Command1->click();
  }

  InstallBox box_;
  plat::FakeUiHost ui_;
  plat::RecordingMusicPlayer music_;
  QStringList shown;
  std::map<QString, std::function<void(plat::Form&)>> at;
  // Hands each modal window to the test, or goes on through it.
  plat::ScopedModalHook hook_{[this](plat::Form& form) {
    shown.append(form.formName());
    const auto it = at.find(form.formName());
    if (it != at.end()) {
      it->second(form);
      return;
    }
    GoOn(form);
  }};
};

}  // namespace install_test
