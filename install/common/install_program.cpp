/*
 * Runs a start-up procedure and then the event loop, which ends once the last loaded window is
 * unloaded; a flag set by the program-end hook tells callers of an early end.
 */
#include "install/common/install_program.h"

#include <QApplication>

#include "platform/ui/form.h"

namespace {

bool gEnded = false;

void HookProgramEnd() {
  static bool hooked = false;
  if (hooked) return;
  hooked = true;
  plat::AtProgramEnd([] { gEnded = true; });
}

}  // namespace

bool InstallProgramEnded() {
  HookProgramEnd();
  return gEnded;
}

int RunInstallProgram(const std::function<void()>& Main) {
  HookProgramEnd();
  // An end in an earlier run must not make this one return straight after Main.
  gEnded = false;
  // Windows are unloaded by hiding them, so closing the last one is no sign.
  QApplication::setQuitOnLastWindowClosed(false);
  Main();
  // Without a loaded window, no unloaded signal would come to leave the loop.
  if (gEnded || plat::LoadedForms().empty()) return 0;
  QObject watcher;
  for (plat::Form* form : plat::LoadedForms()) {
    QObject::connect(form, &plat::Form::unloaded, &watcher, [] {
      if (plat::LoadedForms().empty()) QCoreApplication::exit(0);
    });
  }
  return QApplication::exec();
}
