#pragma once

#include <memory>

#include "platform/help/help.h"

namespace plat {

class HelpViewer;

// The real help host: the file is read afresh on each call and shown in one
// viewer window, made on first use and kept until the host goes. A missing or
// unreadable file is told in a message box instead.
class QtHelpHost : public HelpHost {
 public:
  QtHelpHost();
  ~QtHelpHost() override;

  void showHelp(QWidget* owner, const QString& helpFile, HelpCommand command,
                const QString& keyword) override;

  HelpViewer* viewer() const { return viewer_.get(); }  // null before the first call

 private:
  std::unique_ptr<HelpViewer> viewer_;
};

}  // namespace plat
