// The program's one source of chance: a uniform generator of numbers in
// [0, 1) that can be re-seeded from a clock.
//
// A re-seed mixes the clock reading into the generator's running state
// rather than replacing it, so draws made within one tick of the clock still
// differ. The seed and the clock are injected: a fixed seed with a fixed
// clock (the Replay source) repeats a making run exactly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

namespace gridwright {

// A cheap monotonic counter, read on every re-seed (tens of thousands of
// times per complete grid); not a calendar time.
std::uint64_t TickCounter();

class RandomSource {
 public:
  using Clock = std::function<std::uint64_t()>;

  RandomSource(std::uint64_t seed, Clock clock);

  // Seeded from the tick counter, re-seeded from it: what the program uses.
  static RandomSource FromClock();
  // Seeded with `seed`; every clock reading is 0, so runs repeat exactly.
  static RandomSource Replay(std::uint64_t seed);

  // The three calls below are defined here, inline, because the
  // complete-grid maker makes one re-seed and one draw per tested digit.

  // Mixes one clock reading into the running state.
  void Reseed() { state_ += kWeylStep ^ clock_(); }

  // A uniform draw from [0, 1): the top 53 bits of the mixed state, scaled,
  // so exact in a double and never 1.
  double Next() {
    state_ += kWeylStep;
    return static_cast<double>(Mix64(state_) >> 11) * 0x1.0p-53;
  }

  // The whole number floor(Next() * (hi - lo + 1)) + lo, in lo..hi.
  int UniformInt(int lo, int hi) {
    const int value = static_cast<int>(Next() * (hi - lo + 1)) + lo;
    // Rounding of the product cannot reach hi + 1 for ranges as small as
    // the ones used here; the clamp keeps any range safe.
    return std::min(value, hi);
  }

 private:
  // The state is a Weyl sequence: it advances by this odd step on every
  // draw and by the step xor the reading on every re-seed, so re-seeds that
  // read the same value, as within one tick, still move it on.
  static constexpr std::uint64_t kWeylStep = 0x9E3779B97F4A7C15ull;

  // A bijective 64-bit finaliser: every state bit affects every output bit.
  static constexpr std::uint64_t Mix64(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
  Clock clock_;
};

}  // namespace gridwright
