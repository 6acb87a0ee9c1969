/*
 * Counts nested modal waits and keeps the ticks that arrive meanwhile in order. When the outermost
 * wait ends, they are posted to the event loop and go through RunOrHold again, so a tick that
 * meets a new wait is held anew. The state is global and has no lock, so the calls belong on one
 * thread.
 */
#include "platform/ui/modal_scope.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>
#include <vector>

namespace plat {
namespace {

int g_depth = 0;
std::vector<std::pair<const void*, std::function<void()>>> g_held;

void ReleaseHeld() {
  // Emptied first, because a tick run directly below may open another wait and hold new ticks.
  auto held = std::exchange(g_held, {});
  for (auto& [key, tick] : held) {
    if (QCoreApplication::instance() != nullptr) {
      // Runs after the handler that owned the modal wait has returned.
      QTimer::singleShot(0, QCoreApplication::instance(),
                         [key, tick = std::move(tick)] { RunOrHold(key, tick); });
    } else {
      tick();
    }
  }
}

}  // namespace

ModalScope::ModalScope() { ++g_depth; }

ModalScope::~ModalScope() {
  if (--g_depth == 0 && !g_held.empty()) ReleaseHeld();
}

int ModalDepth() { return g_depth; }

void RunOrHold(const void* key, std::function<void()> tick) {
  if (g_depth == 0) {
    tick();
    return;
  }
  for (auto& [k, t] : g_held) {
    // A null key matches nothing, so ticks without a key are all held.
    if (key != nullptr && k == key) return;
  }
  g_held.emplace_back(key, std::move(tick));
}

void DropHeld(const void* key) {
  std::erase_if(g_held, [key](const auto& entry) { return entry.first == key; });
}

}  // namespace plat
