// Complete grids and clue removal.
//
// MakeCompleteGrid keeps, per row, column and box, a bit set of the digits
// already placed there (bit d for digit d), so testing a drawn digit against
// every filled cell that shares a unit with the current cell is one AND.
// Cells after the current one are still empty, so this is the same test as
// scanning the box cells above, the row and the column cell by cell: it
// accepts and refuses exactly the same draws, and the same draws give the
// same grid.

#include "makers.h"

#include <array>
#include <cassert>
#include <cstdint>

#include "engine/grid_rules.h"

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
      const int row = c / 9;
      const int column = c % 9;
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

void MarkGivens(const Grid& puzzle, GivenMask& givens) {
  for (CellIndex c = 0; c < kCellCount; ++c) givens[c] = puzzle[c] != 0;
}

}  // namespace

void MakePlainPuzzle(SolveState& s, GivenMask& givens, int level, RandomSource& random) {
  assert(level >= kDifficult && level <= kEasy);
  const int removalTarget = 58 - 2 * level;
  Grid savedPuzzle{};
  s.candidates.fill(0);
  bool made = false;
  while (!made) {
    MakeCompleteGrid(s.grid, random);
    made = true;
    for (int step = 1; step <= removalTarget && made; ++step) {
      for (int failures = 0;;) {
        CellIndex c;
        do {
          c = random.UniformInt(0, kLastDrawnCell);
        } while (s.grid[c] == 0);
        const Digit removed = s.grid[c];
        s.grid[c] = 0;
        s.filledCount = kCellCount - step;
        s.logicOnly = true;
        if (step <= kUntestedSteps) break;
        if (TrialSolve(s, savedPuzzle)) {
          // The last step keeps the solver's fill-in: the complete grid.
          if (step < removalTarget) s.grid = savedPuzzle;
          break;
        }
        s.grid = savedPuzzle;
        s.grid[c] = removed;
        s.filledCount = kCellCount + 1 - step;
        if (++failures > kFailuresPerStep) {
          made = false;
          break;
        }
      }
    }
  }
  MarkGivens(savedPuzzle, givens);
}

void MakeSymmetricalPuzzle(SolveState& s, GivenMask& givens, int level, RandomSource& random) {
  assert(level >= kDifficult && level <= kEasy);
  const int pairTarget = level == kEasy ? 26 : 27;
  const bool centreRemoved = level == kDifficult;
  // Cells still filled before any pair is removed.
  const int fullCount = centreRemoved ? kCellCount - 1 : kCellCount;
  Grid savedPuzzle{};
  s.candidates.fill(0);
  bool made = false;
  while (!made) {
    MakeCompleteGrid(s.grid, random);
    made = true;
    for (int step = 1; step <= pairTarget && made; ++step) {
      if (centreRemoved) s.grid[kCentreCell] = 0;
      for (int failures = 0;;) {
        // The centre is its own mirror: refused here on every level (on
        // Difficult it is already empty).
        CellIndex c;
        do {
          c = random.UniformInt(0, kLastDrawnCell);
        } while (s.grid[c] == 0 || c == kCentreCell);
        const CellIndex mirror = kCellCount - 1 - c;
        const Digit removed = s.grid[c];
        const Digit removedMirror = s.grid[mirror];
        s.grid[c] = 0;
        s.grid[mirror] = 0;
        s.filledCount = fullCount - 2 * step;
        s.logicOnly = true;
        if (step <= kUntestedSteps) break;
        if (TrialSolve(s, savedPuzzle)) {
          if (step < pairTarget) s.grid = savedPuzzle;
          break;
        }
        s.grid = savedPuzzle;
        s.grid[c] = removed;
        s.grid[mirror] = removedMirror;
        s.filledCount = fullCount + 2 - 2 * step;
        if (++failures > kFailuresPerStep) {
          made = false;
          break;
        }
      }
    }
  }
  MarkGivens(savedPuzzle, givens);
}

}  // namespace gridwright
