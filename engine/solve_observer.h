// The path of a solve, step by step, for a caller that wants to show or
// check how the engine got where it did.
//
// An observer handed to Solve or GradeTypedGrid hears, in the order they
// happen:
//  - each placement, with the rule that made it;
//  - each deduction of the strike rules that struck at least one candidate,
//    with the entries it struck;
//  - each trial guess, and its undoing when the rules got stuck after it
//    (a guess that is not undone stands: the rules filled the grid after it);
//  - the complete search that grading falls back on after the trials.
// The strikes that only clean the candidate table against the grid (a digit
// struck from the units of a cell where it now stands) are not steps: the
// grid says them already.
//
// Units are numbered as in units.h: rows 0..8, columns 9..17, boxes 18..26.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/units.h"

namespace gridwright {

enum class StepRule : std::uint8_t {
  kNakedSingle,       // the cell has one candidate left
  kBoxSingle,         // the digit has one place left in the box
  kRowSingle,         // ... in the row
  kColumnSingle,      // ... in the column
  kLockedCandidates,  // the digit's places in one unit lie in a crossing unit
  kHiddenPair,        // two digits share the same two places of a unit
  kHiddenTriple,      // three digits share three places of a row or column
  kGuess,             // a trial places a candidate of a cell with 2 or 3
  kGuessUndone,       // the rules got stuck after the guess: all undone
  kSearch,            // a complete search over the givens decides
};

// The rule's name as the batch tool writes it ("naked single", ...).
std::string_view StepRuleName(StepRule rule);

constexpr bool IsPlacement(StepRule rule) { return rule <= StepRule::kColumnSingle; }

struct StruckEntry {
  CellIndex cell;
  int digit;
};

struct SolveStep {
  StepRule rule = StepRule::kNakedSingle;
  // Placements, guesses and undone guesses: the cell and its digit.
  CellIndex cell = -1;
  int digit = 0;
  // Row, column and box singles: the unit the digit has one place in.
  // Locked candidates: the unit whose places of the digit all lie in
  // `crossUnit`. Hidden pairs and triples: the unit. Otherwise -1.
  int unit = -1;
  int crossUnit = -1;  // locked candidates: the unit struck from
  // Bit d set for each digit d: the locked digit, the two or three digits
  // of a hidden subset, or the candidates of a guessed cell.
  std::uint16_t digits = 0;
  // Locked candidates: the places of the digit in `unit`; hidden subsets:
  // their two or three cells; search: the cells it filled.
  std::vector<CellIndex> cells;
  // Strike rules: the entries struck, in the order struck.
  std::vector<StruckEntry> struck;
  // Search: solutions of the givens, counted up to 2 (2: more than one).
  int solutions = 0;
};

class SolveObserver {
 public:
  virtual ~SolveObserver() = default;
  virtual void OnStep(const SolveStep& step) = 0;
};

}  // namespace gridwright
