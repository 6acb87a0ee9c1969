#pragma once

#include <functional>

#include "platform/scoped_swap.h"

namespace plat {

// The program's random source: uniform values in [0, 1). One generator,
// seeded once from the clock and the system's entropy, so that draws made
// within the same second differ; tests replace it with a scripted source.
double Rnd();

// Makes `source` the random source while it lives (tests), then puts the
// previous one back. An empty function means the generator.
class ScopedRandomSource : public ScopedSwap<std::function<double()>> {
 public:
  explicit ScopedRandomSource(std::function<double()> source);
};

}  // namespace plat
