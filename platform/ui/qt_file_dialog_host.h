#pragma once

#include "platform/ui/common_dialog.h"

namespace plat {

// The real host: Qt's own (not the desktop's) file dialog, so that it looks
// and behaves the same everywhere, with Japanese captions; names match the
// filter whatever their case. The printer setup is a QPrintDialog on the
// program's printer (platform/print/printer.h).
class QtFileDialogHost : public FileDialogHost {
 public:
  QString chooseFile(const Request& request) override;
  bool choosePrinter() override;
};

}  // namespace plat
