// Making puzzles: a random complete grid, then clue removal that keeps each
// removal only while box scans alone can still fill the grid again.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/solve_state.h"
#include "making/random_source.h"

namespace gridwright {

// Puzzle difficulty; the values are the codes the Options dialog stores.
enum class Level : std::int16_t { kDifficult = 1, kModerate = 2, kEasy = 3 };

// The choices of the Options dialog, program-wide for one run.
struct PuzzleOptions {
  std::optional<Level> level;  // none until the first OK with a level chosen
  bool blankGrid = false;
  bool symmetrical = false;
  bool cancelled = false;
};

// The one way to make a puzzle: a fresh complete grid, then clue removal at
// options.level, one cell at a time or, when options.symmetrical, in pairs
// symmetric under a half turn (givens[c] == givens[80 - c]). The other
// fields are not read; options.level must hold a level. Leaves the solution
// in s.grid, FilledCount 81, LogicOnly set and every candidate entry 0, and
// returns the givens: 29 / 27 / 25 for Easy / Moderate / Difficult, 26 on
// Difficult when symmetrical.
GivenMask MakePuzzle(const PuzzleOptions& options, SolveState& s, RandomSource& random);

// Fills `grid` with a random valid complete grid: cells in order, each drawn
// 1..9 after a re-seed until it clashes with nothing; after 100 draws at one
// cell the whole grid starts again. Touches nothing but `grid` and `random`.
void MakeCompleteGrid(Grid& grid, RandomSource& random);

// Copies s.grid into `savedPuzzle`, solves, and reports whether the grid was
// filled (FilledCount exactly 81).
bool TrialSolve(SolveState& s, Grid& savedPuzzle);

}  // namespace gridwright
