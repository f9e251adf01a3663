// Complete grids: always valid; a grid is abandoned after exactly 100 draws
// at one cell, shown with draws steered through the clock; and for the same
// draws the same grid (and the same number of draws) as the cell-by-cell
// method written out plainly below, which scans the box cells above, the
// row and the column.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "making/makers.h"
#include "making/random_source.h"
#include "tests/making/grid_checks.h"

namespace gridwright {
namespace {

using checks::GridFromText;
using checks::kCompleteGrid;

struct FillLog {
  int restarts = 0;
  int restartsAtDeadCell = 0;  // no digit at all fitted the abandoned cell
};

bool Clashes(const Grid& grid, CellIndex c) {
  const CellIndex rowStart = RowStart(c);
  const int rowInBand = (c / 9) % 3;
  const CellIndex boxColumnStart = rowStart + 3 * ((c - rowStart) / 3);
  for (int above = 1; above <= rowInBand; ++above) {
    for (int k = 0; k < 3; ++k) {
      if (grid[boxColumnStart - 9 * above + k] == grid[c]) return true;
    }
  }
  for (CellIndex x = rowStart; x < rowStart + 9; ++x) {
    if (x != c && grid[x] == grid[c]) return true;
  }
  for (CellIndex x = ColumnOf(c); x < kCellCount; x += 9) {
    if (x != c && grid[x] == grid[c]) return true;
  }
  return false;
}

bool NoDigitFits(Grid grid, CellIndex c) {
  for (int d = 1; d <= 9; ++d) {
    grid[c] = static_cast<Digit>(d);
    if (!Clashes(grid, c)) return false;
  }
  return true;
}

Grid PlainCompleteGrid(RandomSource& random, FillLog& log) {
  Grid grid;
  for (;;) {
    grid.fill(0);
    bool abandoned = false;
    for (CellIndex bandStart : {0, 27, 54}) {
      for (CellIndex rowStart = bandStart; rowStart <= bandStart + 18 && !abandoned;
           rowStart += 9) {
        for (CellIndex c = rowStart; c <= rowStart + 8 && !abandoned; ++c) {
          int counter = 0;
          for (;;) {
            if (++counter > 100) {
              ++log.restarts;
              if (NoDigitFits(grid, c)) ++log.restartsAtDeadCell;
              abandoned = true;
              break;
            }
            random.Reseed();
            grid[c] = static_cast<Digit>(random.UniformInt(1, 9));
            if (!Clashes(grid, c)) break;
          }
        }
      }
      if (abandoned) break;
    }
    if (!abandoned) return grid;
  }
}

// A clock whose readings steer the source: each re-seeded UniformInt(1, 9)
// draw gives the next digit of a script. It finds each reading by trying
// readings on a shadow copy of the source that has made the same draws.
// After the script, every reading is 0.
class DigitScript {
 public:
  DigitScript(std::uint64_t seed, std::vector<int> digits)
      : seed_(seed), digits_(std::move(digits)), shadow_(seed, [this] { return trial_; }) {}

  DigitScript(const DigitScript&) = delete;
  DigitScript& operator=(const DigitScript&) = delete;

  RandomSource Source() {
    return RandomSource(seed_, [this] { return NextReading(); });
  }
  int readings() const { return readings_; }

 private:
  std::uint64_t NextReading() {
    ++readings_;
    if (next_ == digits_.size()) return 0;
    for (trial_ = 0;; ++trial_) {
      RandomSource copy = shadow_;
      copy.Reseed();
      if (copy.UniformInt(1, 9) == digits_[next_]) {
        shadow_ = copy;
        ++next_;
        return trial_;
      }
    }
  }

  std::uint64_t seed_;
  std::vector<int> digits_;
  std::size_t next_ = 0;
  int readings_ = 0;
  std::uint64_t trial_ = 0;
  RandomSource shadow_;
};

std::vector<int> Repeat(int digit, int times) { return std::vector<int>(times, digit); }

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<int> DigitsOf(const char* grid) {
  std::vector<int> digits;
  for (const char* p = grid; *p != '\0'; ++p) digits.push_back(*p - '0');
  return digits;
}

// A cell where draws keep clashing gets exactly 100 of them; then the grid
// starts again from cell 0, empty, and the next draws fill it in order.
TEST(MakeCompleteGrid, AbandonsTheGridAfterExactly100DrawsAtOneCell) {
  struct Case {
    const char* name;
    std::vector<int> beforeRestart;
  };
  const std::vector<Case> cases = {
      // Cell 1 is offered only the digit of cell 0, though eight others fit.
      {"clashing draws", Repeat(5, 1 + 100)},
      // After row 0 and 4 5 6 1 2 3, no digit fits cell 15 (its row holds
      // 1..6, its box 7 8 9); whatever is drawn there clashes.
      {"no digit fits", DigitsOf("123456789456123") + Repeat(9, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DigitScript script(3, c.beforeRestart + DigitsOf(kCompleteGrid));
    RandomSource random = script.Source();
    Grid grid{};
    MakeCompleteGrid(grid, random);
    EXPECT_EQ(grid, GridFromText(kCompleteGrid));
    EXPECT_EQ(script.readings(), static_cast<int>(c.beforeRestart.size()) + 81);
  }
}

// A clock that moves by one on every reading and counts its readings.
RandomSource CountingSource(std::uint64_t seed, std::uint64_t& readings) {
  readings = 0;
  return RandomSource(seed, [&readings] { return ++readings; });
}

TEST(MakeCompleteGrid, SameDrawsGiveTheSameGridAsTheCellByCellMethod) {
  FillLog log;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    std::uint64_t readings = 0;
    RandomSource random = CountingSource(seed, readings);
    Grid grid;
    grid.fill(7);  // whatever the grid held before is cleared first
    MakeCompleteGrid(grid, random);
    const std::uint64_t draws = readings;

    std::uint64_t plainReadings = 0;
    RandomSource plainRandom = CountingSource(seed, plainReadings);
    EXPECT_EQ(grid, PlainCompleteGrid(plainRandom, log)) << "seed " << seed;
    EXPECT_EQ(draws, plainReadings) << "seed " << seed;
    // The generators end in step: the next draw agrees too.
    EXPECT_EQ(random.Next(), plainRandom.Next()) << "seed " << seed;
  }
  // The seeds exercise restarts, most of them at cells where nothing fits.
  EXPECT_GT(log.restarts, 50);
  EXPECT_GT(log.restartsAtDeadCell, log.restarts / 2);
}

TEST(MakeCompleteGrid, EveryGridIsCompleteAndValid) {
  for (std::uint64_t seed = 100; seed < 130; ++seed) {
    RandomSource random = RandomSource::Replay(seed);
    Grid grid{};
    MakeCompleteGrid(grid, random);
    EXPECT_TRUE(checks::IsCompleteValidGrid(grid)) << "seed " << seed;
  }
}

TEST(MakeCompleteGrid, ReplayedSourceGivesTheSameGrid) {
  RandomSource a = RandomSource::Replay(99);
  RandomSource b = RandomSource::Replay(99);
  Grid first{};
  Grid second{};
  MakeCompleteGrid(first, a);
  MakeCompleteGrid(second, b);
  EXPECT_EQ(first, second);
  MakeCompleteGrid(first, a);
  EXPECT_NE(first, second);  // the source moves on
}

}  // namespace
}  // namespace gridwright
