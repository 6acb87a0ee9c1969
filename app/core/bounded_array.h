#pragma once

#include <array>
#include <cstddef>

#include "platform/error/run_error.h"

// An array indexed Lo..Hi as the design declares it; an index outside the
// bounds is the run time's "subscript out of range" failure, never a stray
// memory access.
template <typename T, int Lo, int Hi>
class BoundedArray {
  static_assert(Lo <= Hi);

 public:
  static constexpr int kLower = Lo;
  static constexpr int kUpper = Hi;
  static constexpr std::size_t kSize = Hi - Lo + 1;

  T& operator[](int i) { return items_[Slot(i)]; }
  const T& operator[](int i) const { return items_[Slot(i)]; }

  void fill(const T& value) { items_.fill(value); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t Slot(int i) {
    if (i < Lo || i > Hi) throw plat::RunError(plat::err::kSubscript);
    return static_cast<std::size_t>(i - Lo);
  }
  std::array<T, kSize> items_{};
};
