// The tick counter and the two ready-made sources. The generator itself is
// defined inline in the header.

#include "making/random_source.h"

#include <chrono>
#include <utility>

#if defined(__x86_64__)
#include <x86intrin.h>
#endif

namespace gridwright {

namespace {

std::uint64_t ZeroClock() { return 0; }

}  // namespace

std::uint64_t TickCounter() {
#if defined(__x86_64__)
  // The processor's time-stamp counter: a few nanoseconds to read.
  return __rdtsc();
#else
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

RandomSource::RandomSource(std::uint64_t seed, Clock clock)
    : state_(seed), clock_(std::move(clock)) {}

RandomSource RandomSource::FromClock() { return RandomSource(TickCounter(), &TickCounter); }

RandomSource RandomSource::Replay(std::uint64_t seed) { return RandomSource(seed, &ZeroClock); }

}  // namespace gridwright
