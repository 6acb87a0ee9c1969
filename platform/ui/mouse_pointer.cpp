/*
 * Remembers the program's pointer and tells the installed display about changes; setting the same
 * pointer again does nothing.
 */
#include "platform/ui/mouse_pointer.h"

namespace plat {
namespace {
MousePointer g_pointer = MousePointer::kDefault;
std::function<void(MousePointer)> g_display;
}  // namespace

void SetMousePointer(MousePointer pointer) {
  if (pointer == g_pointer) return;
  g_pointer = pointer;
  if (g_display) g_display(pointer);
}

MousePointer CurrentMousePointer() { return g_pointer; }

void SetPointerDisplay(std::function<void(MousePointer)> display) {
  // The display is not told the current pointer, only the next change.
  g_display = std::move(display);
}

}  // namespace plat
