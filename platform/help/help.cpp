/*
 * Forwards help requests to one process-wide host pointer, which whoever sets it must keep alive
 * until it is replaced.
 */
#include "platform/help/help.h"

namespace plat {
namespace {
HelpHost* g_host = nullptr;
}

void SetHelpHost(HelpHost* host) { g_host = host; }

HelpHost* CurrentHelpHost() { return g_host; }

void ShowHelp(QWidget* owner, const QString& helpFile, HelpCommand command,
              const QString& keyword) {
  if (g_host != nullptr) g_host->showHelp(owner, helpFile, command, keyword);
}

}  // namespace plat
