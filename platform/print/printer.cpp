#include "platform/print/printer.h"

namespace plat {

QPrinter& CurrentPrinter() {
  // Never destroyed: a printer must not outlive the application object, and
  // the program may print until that goes.
  static QPrinter* const printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

}  // namespace plat
