// The generator's seams: a replayed source repeats exactly, the clock
// reading enters the running state, and re-seeds within one tick still give
// different draws.
#include "making/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace gridwright {
namespace {

std::vector<double> ReseededDraws(RandomSource& random, int count) {
  std::vector<double> draws;
  for (int i = 0; i < count; ++i) {
    random.Reseed();
    draws.push_back(random.Next());
  }
  return draws;
}

TEST(RandomSource, ReplayRepeatsExactly) {
  RandomSource a = RandomSource::Replay(42);
  RandomSource b = RandomSource::Replay(42);
  EXPECT_EQ(ReseededDraws(a, 1000), ReseededDraws(b, 1000));
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(a.UniformInt(0, 79), b.UniformInt(0, 79));
}

TEST(RandomSource, SeedAndClockReadingBothChangeTheDraws) {
  RandomSource base = RandomSource::Replay(42);
  RandomSource otherSeed = RandomSource::Replay(43);
  RandomSource otherClock(42, [] { return std::uint64_t{12345}; });
  const std::vector<double> baseDraws = ReseededDraws(base, 100);
  EXPECT_NE(baseDraws, ReseededDraws(otherSeed, 100));
  EXPECT_NE(baseDraws, ReseededDraws(otherClock, 100));
}

// A clock that never moves: every re-seed falls within one tick, yet the
// state keeps advancing, so the draws do not repeat.
TEST(RandomSource, ReseedsWithinOneTickStillDiffer) {
  for (std::uint64_t reading : {std::uint64_t{0}, std::uint64_t{7}, ~std::uint64_t{0}}) {
    RandomSource random(1, [reading] { return reading; });
    const std::vector<double> draws = ReseededDraws(random, 10000);
    const std::set<double> distinct(draws.begin(), draws.end());
    EXPECT_EQ(distinct.size(), draws.size()) << "reading " << reading;
  }
}

TEST(RandomSource, ClockIsReadOncePerReseedAndNeverByDraws) {
  int reads = 0;
  RandomSource random(5, [&reads] {
    ++reads;
    return std::uint64_t{0};
  });
  random.Next();
  random.UniformInt(1, 9);
  EXPECT_EQ(reads, 0);
  random.Reseed();
  random.Reseed();
  EXPECT_EQ(reads, 2);
}

TEST(RandomSource, DrawsStayInRangeAndSpreadEvenly) {
  RandomSource random = RandomSource::Replay(7);
  for (int i = 0; i < 100000; ++i) {
    const double x = random.Next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
  }
  // Digits as the complete-grid maker draws them, with a re-seed each time.
  std::array<int, 10> digitCounts{};
  for (int i = 0; i < 90000; ++i) {
    random.Reseed();
    const int d = random.UniformInt(1, 9);
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 9);
    ++digitCounts[d];
  }
  for (int d = 1; d <= 9; ++d) {
    EXPECT_GT(digitCounts[d], 9500) << "digit " << d;
    EXPECT_LT(digitCounts[d], 10500) << "digit " << d;
  }
  // Cells as the clue removers draw them: 0..79, both ends reached.
  std::array<int, 80> cellCounts{};
  for (int i = 0; i < 80000; ++i) {
    const int c = random.UniformInt(0, 79);
    ASSERT_GE(c, 0);
    ASSERT_LE(c, 79);
    ++cellCounts[c];
  }
  for (int c = 0; c < 80; ++c) EXPECT_GT(cellCounts[c], 800) << "cell " << c;
}

TEST(RandomSource, ClockSourcesMadeInTurnDiffer) {
  RandomSource a = RandomSource::FromClock();
  RandomSource b = RandomSource::FromClock();
  EXPECT_NE(a.Next(), b.Next());
}

}  // namespace
}  // namespace gridwright
