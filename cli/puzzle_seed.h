// The seed of each puzzle of a seeded making run. Every puzzle has a random
// source of its own, so that a puzzle depends on the run's seed and its
// place in the run only, not on which thread made it or on the puzzles made
// before it (nor on how many attempts a grade took for them).
#pragma once

#include <cstdint>

namespace gridwright::cli {

// Puzzle `index` (from 0) of a run seeded with `runSeed`: output index + 1
// of the splitmix64 generator started at `runSeed` (a Weyl step of the
// golden ratio, then its 64-bit finaliser), so nearby run seeds and nearby
// puzzles get unrelated seeds.
constexpr std::uint64_t PuzzleSeed(std::uint64_t runSeed, std::uint64_t index) {
  std::uint64_t z = runSeed + (index + 1) * 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace gridwright::cli
