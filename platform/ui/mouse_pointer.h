#pragma once

namespace plat {

// The pointer of the whole program (the design's Screen.MousePointer).
enum class MousePointer { kDefault, kHourglass };

void SetMousePointer(MousePointer pointer);
MousePointer CurrentMousePointer();

}  // namespace plat
