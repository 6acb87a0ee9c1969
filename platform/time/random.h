#pragma once

#include <functional>

namespace plat {

// The program's random source: uniform values in [0, 1). One generator,
// seeded once from the clock and the system's entropy, so that draws made
// within the same second differ; tests replace it with a scripted source.
double Rnd();

// Sets the source; an empty function puts the generator back.
void SetRandomSource(std::function<double()> source);

}  // namespace plat
