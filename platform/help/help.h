#pragma once

#include <QString>

class QWidget;

namespace plat {

// The help viewer the program opens on its help file, in place of the
// system help program.
enum class HelpCommand {
  kContents,    // the contents page
  kPartialKey,  // the keyword search, with the given keyword (may be empty)
};

// The seam behind help, so tests see what was asked for.
class HelpHost {
 public:
  virtual ~HelpHost() = default;
  // `helpFile` is a Windows-form path. The outcome is not reported.
  virtual void showHelp(QWidget* owner, const QString& helpFile, HelpCommand command,
                        const QString& keyword) = 0;
};

void SetHelpHost(HelpHost* host);  // not owned
HelpHost* CurrentHelpHost();

// Opens the help file at `command` through the host in use; nothing when
// there is none.
void ShowHelp(QWidget* owner, const QString& helpFile, HelpCommand command,
              const QString& keyword = QString());

}  // namespace plat
