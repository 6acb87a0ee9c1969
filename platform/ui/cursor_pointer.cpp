/*
 * Pushes a wait cursor for the hourglass and pops it otherwise; the two pair up because
 * SetMousePointer reports only changes.
 */
#include <QCursor>
#include <QGuiApplication>

#include "platform/ui/mouse_pointer.h"

namespace plat {

void InstallCursorPointerDisplay() {
  SetPointerDisplay([](MousePointer pointer) {
    if (pointer == MousePointer::kHourglass) {
      QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else {
      QGuiApplication::restoreOverrideCursor();
    }
  });
}

}  // namespace plat
