#pragma once

#include <functional>

namespace plat {

// The pointer of the whole program (the design's Screen.MousePointer). The
// state lives here so model code can set it; the program installs what
// shows it on screen.
enum class MousePointer { kDefault, kHourglass };

void SetMousePointer(MousePointer pointer);
MousePointer CurrentMousePointer();

// Called on every change of the pointer; none is installed by default.
void SetPointerDisplay(std::function<void(MousePointer)> display);

// Shows the pointer as the application's override cursor (gui library).
void InstallCursorPointerDisplay();

}  // namespace plat
