// Complete grids and clue removal.
//
// MakeCompleteGrid keeps, per row, column and box, a bit set of the digits
// already placed there (bit d for digit d), so testing a drawn digit against
// every filled cell that shares a unit with the current cell is one AND.
// Cells after the current one are still empty, so this is the same test as
// scanning the box cells above, the row and the column cell by cell: it
// accepts and refuses exactly the same draws, and the same draws give the
// same grid.

#include "making/makers.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "engine/units.h"

namespace gridwright {

namespace {

// Draws made at one cell before the whole grid is abandoned.
constexpr int kDrawsPerCell = 100;
// Failed trial solves allowed at one removal step before the attempt is
// abandoned (the 21st failure abandons it).
constexpr int kFailuresPerStep = 20;
// Removals made before any of them is tested.
constexpr int kUntestedSteps = 10;
// Cells 0..79 may be drawn for removal; cell 80 is never drawn.
constexpr CellIndex kLastDrawnCell = 79;
constexpr CellIndex kCentreCell = 40;

// What each level empties: `cells` cells one at a time in a plain puzzle;
// `pairs` mirror pairs in a symmetrical one, and the centre cell too when
// `centre` is set.
struct LevelRemovals {
  Level level;
  int cells;
  int pairs;
  bool centre;
};
constexpr LevelRemovals kLevelRemovals[] = {
    {Level::kEasy, 52, 26, false},
    {Level::kModerate, 54, 27, false},
    {Level::kDifficult, 56, 27, true},
};

const LevelRemovals& RemovalsOf(Level level) {
  for (const LevelRemovals& r : kLevelRemovals) {
    if (r.level == level) return r;
  }
  std::abort();  // a value cast into Level that names no level
}

using DigitBits = std::uint16_t;  // bit d set: digit d placed in the unit
constexpr DigitBits kAllDigits = 0x3FE;

}  // namespace

void MakeCompleteGrid(Grid& grid, RandomSource& random) {
  for (;;) {
    grid.fill(0);
    std::array<DigitBits, 9> rowDigits{};
    std::array<DigitBits, 9> columnDigits{};
    std::array<DigitBits, 9> boxDigits{};
    bool abandoned = false;
    for (CellIndex c = 0; c < kCellCount && !abandoned; ++c) {
      const int row = RowOf(c);
      const int column = ColumnOf(c);
      const int box = BoxOf(c);
      const unsigned taken = rowDigits[row] | columnDigits[column] | boxDigits[box];
      if (taken == kAllDigits) {
        // No digit fits: the cell still takes its 100 draws, which move the
        // generator on exactly as if each had been tested, and the grid is
        // abandoned. (Most restarts happen here, and skipping the tests
        // lets the compiler skip computing the digits.)
        for (int draws = 0; draws < kDrawsPerCell; ++draws) {
          random.Reseed();
          random.Next();
        }
        abandoned = true;
        break;
      }
      for (int draws = 1;; ++draws) {
        if (draws > kDrawsPerCell) {
          abandoned = true;
          break;
        }
        random.Reseed();
        const int d = random.UniformInt(1, 9);
        const unsigned bit = 1u << d;
        if (taken & bit) continue;
        grid[c] = static_cast<Digit>(d);
        rowDigits[row] |= bit;
        columnDigits[column] |= bit;
        boxDigits[box] |= bit;
        break;
      }
    }
    if (!abandoned) return;
  }
}

bool TrialSolve(SolveState& s, Grid& savedPuzzle) {
  savedPuzzle = s.grid;
  Solve(s);
  return s.filledCount == kCellCount;
}

namespace {

// One making run, shared by the plain and the symmetrical maker: attempts
// from fresh complete grids until `steps` removals have stood; the first
// kUntestedSteps stand untested, every later one must let box scans refill
// the grid, and kFailuresPerStep + 1 failed draws at one step abandon the
// attempt. `removal` knows what one step empties:
//   BeforeStep(grid)            prepares the step (e.g. empties the centre)
//   Remove(grid, step, random)  draws and empties its cells; returns the
//                               FilledCount that leaves
//   Restore(grid, step)         puts them back; returns the FilledCount
// Leaves the solution in s.grid and the givens in `givens`.
template <typename Removal>
void RunMaking(SolveState& s, GivenMask& givens, int steps, Removal& removal,
               RandomSource& random) {
  Grid savedPuzzle{};
  s.candidates.fill(0);
  bool made = false;
  while (!made) {
    MakeCompleteGrid(s.grid, random);
    made = true;
    for (int step = 1; step <= steps && made; ++step) {
      removal.BeforeStep(s.grid);
      for (int failures = 0;;) {
        s.filledCount = removal.Remove(s.grid, step, random);
        s.logicOnly = true;
        if (step <= kUntestedSteps) break;
        if (TrialSolve(s, savedPuzzle)) {
          // The last step keeps the solver's fill-in: the complete grid.
          if (step < steps) s.grid = savedPuzzle;
          break;
        }
        s.grid = savedPuzzle;
        s.filledCount = removal.Restore(s.grid, step);
        if (++failures > kFailuresPerStep) {
          made = false;
          break;
        }
      }
    }
  }
  for (CellIndex c = 0; c < kCellCount; ++c) givens[c] = savedPuzzle[c] != 0;
}

// One cell a step, drawn from 0..79.
struct SingleRemoval {
  CellIndex cell = 0;
  Digit digit = 0;

  void BeforeStep(Grid&) {}
  int Remove(Grid& grid, int step, RandomSource& random) {
    do {
      cell = random.UniformInt(0, kLastDrawnCell);
    } while (grid[cell] == 0);
    digit = grid[cell];
    grid[cell] = 0;
    return kCellCount - step;
  }
  int Restore(Grid& grid, int step) {
    grid[cell] = digit;
    return kCellCount + 1 - step;
  }
};

// A cell and its mirror under a half turn a step; the centre, its own
// mirror, is never drawn (on Difficult it is emptied before every step).
struct PairRemoval {
  bool centreRemoved = false;
  CellIndex cell = 0;
  Digit digit = 0;
  Digit mirrorDigit = 0;

  // Cells still filled before any pair is removed.
  int FullCount() const { return centreRemoved ? kCellCount - 1 : kCellCount; }
  static CellIndex Mirror(CellIndex c) { return kCellCount - 1 - c; }

  void BeforeStep(Grid& grid) {
    if (centreRemoved) grid[kCentreCell] = 0;
  }
  int Remove(Grid& grid, int step, RandomSource& random) {
    do {
      cell = random.UniformInt(0, kLastDrawnCell);
    } while (grid[cell] == 0 || cell == kCentreCell);
    digit = grid[cell];
    mirrorDigit = grid[Mirror(cell)];
    grid[cell] = 0;
    grid[Mirror(cell)] = 0;
    return FullCount() - 2 * step;
  }
  int Restore(Grid& grid, int step) {
    grid[cell] = digit;
    grid[Mirror(cell)] = mirrorDigit;
    return FullCount() + 2 - 2 * step;
  }
};

}  // namespace

GivenMask MakePuzzle(const PuzzleOptions& options, SolveState& s, RandomSource& random) {
  const LevelRemovals& removals = RemovalsOf(options.level.value());
  GivenMask givens{};
  if (options.symmetrical) {
    PairRemoval removal;
    removal.centreRemoved = removals.centre;
    RunMaking(s, givens, removals.pairs, removal, random);
  } else {
    SingleRemoval removal;
    RunMaking(s, givens, removals.cells, removal, random);
  }
  return givens;
}

}  // namespace gridwright
