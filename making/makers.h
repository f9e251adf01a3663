// Making puzzles: a random complete grid, then clue removal that keeps each
// removal only while box scans alone can still fill the grid again.
#pragma once

#include <cstdint>

#include "engine/solve_state.h"
#include "random_source.h"

namespace gridwright {

// Puzzle difficulty codes, as stored in PuzzleOptions::level.
enum Level : std::int16_t { kDifficult = 1, kModerate = 2, kEasy = 3 };

// The choices of the Options dialog, program-wide for one run.
struct PuzzleOptions {
  std::int16_t level = 0;  // 0 until the first OK with a level; else a Level
  bool blankGrid = false;
  bool symmetrical = false;
  bool cancelled = false;
};

// Fills `grid` with a random valid complete grid: cells in order, each drawn
// 1..9 after a re-seed until it clashes with nothing; after 100 draws at one
// cell the whole grid starts again. Touches nothing but `grid` and `random`.
void MakeCompleteGrid(Grid& grid, RandomSource& random);

// Copies s.grid into `savedPuzzle`, solves, and reports whether the grid was
// filled (FilledCount exactly 81).
bool TrialSolve(SolveState& s, Grid& savedPuzzle);

// Leave the solution in s.grid and the givens in `givens`:
// 29 / 27 / 25 givens for Easy / Moderate / Difficult.
void MakePlainPuzzle(SolveState& s, GivenMask& givens, int level, RandomSource& random);

// As MakePlainPuzzle, with givens symmetric under a half turn
// (givens[c] == givens[80 - c]): 29 / 27 / 26 givens.
void MakeSymmetricalPuzzle(SolveState& s, GivenMask& givens, int level, RandomSource& random);

}  // namespace gridwright
