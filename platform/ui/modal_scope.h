#pragma once

#include <functional>

namespace plat {

// Marks a modal wait (a message box, an input box, a dialog, a modal window).
// While any scope is alive, timer ticks are held instead of run; when the
// last scope ends, each held tick runs once, after the current handler
// returns. Scopes nest.
class ModalScope {
 public:
  ModalScope();
  ~ModalScope();
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};

// Number of modal waits in progress.
int ModalDepth();

// Runs `tick` now when no modal wait is in progress; otherwise holds it under
// `key` (one held run per key) until the last scope ends.
void RunOrHold(const void* key, std::function<void()> tick);
// Drops a held tick, for a timer that was stopped or destroyed.
void DropHeld(const void* key);

}  // namespace plat
