#include "platform/ui/mouse_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace plat {
namespace {
MousePointer g_pointer = MousePointer::kDefault;
}

void SetMousePointer(MousePointer pointer) {
  if (pointer == g_pointer) return;
  g_pointer = pointer;
  if (pointer == MousePointer::kHourglass) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
}

MousePointer CurrentMousePointer() { return g_pointer; }

}  // namespace plat
