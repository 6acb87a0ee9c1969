#pragma once

#include <utility>

namespace plat {

// Puts `value` into `slot` while it lives and the previous content back when
// it goes, so that scopes nest. The seams tests replace (the clock, the
// random source, the modal hook) are installed through one of these.
// REQUIRES: `slot` outlives the scope.
template <typename T>
class ScopedSwap {
 public:
  ScopedSwap(T& slot, T value) : slot_(slot), previous_(std::exchange(slot, std::move(value))) {}
  ~ScopedSwap() { slot_ = std::move(previous_); }
  ScopedSwap(const ScopedSwap&) = delete;
  ScopedSwap& operator=(const ScopedSwap&) = delete;

 private:
  T& slot_;
  T previous_;
};

}  // namespace plat
