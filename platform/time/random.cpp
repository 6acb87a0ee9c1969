/*
 * Draws a number from the installed function when there is one, and otherwise from a generator
 * seeded on first use.
 */
#include "platform/time/random.h"

#include <chrono>
#include <random>

namespace plat {
namespace {

std::function<double()>& Source() {
  static std::function<double()> source;
  return source;
}

std::mt19937_64& Generator() {
  static std::mt19937_64 generator = [] {
    std::random_device entropy;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The clock count is split into its low and high 32 bits because seed_seq keeps only 32 bits
    // of each value.
    std::seed_seq seed{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32), entropy(),
                       entropy()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

}  // namespace

double Rnd() {
  if (const auto& source = Source()) return source();
  return std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
}

ScopedRandomSource::ScopedRandomSource(std::function<double()> source)
    : ScopedSwap(Source(), std::move(source)) {}

}  // namespace plat
