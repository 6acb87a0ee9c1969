#pragma once

#include <QPrinter>

namespace plat {

// The program's printer: the one the printer setup dialog last chose, which
// all printing uses. Made at first use, after the application object.
QPrinter& CurrentPrinter();

}  // namespace plat
