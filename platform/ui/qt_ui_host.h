#pragma once

#include "platform/ui/ui_host.h"

namespace plat {

// The real host: Qt message boxes and a small input box with Japanese
// button captions, and the application's event loop.
class QtUiHost : public UiHost {
 public:
  int msgBox(const QString& prompt, int style, const QString& title) override;
  QString inputBox(const QString& prompt, const QString& title,
                   const QString& defaultText) override;
  void quit() override;
};

}  // namespace plat
