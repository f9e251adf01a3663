// The engine's rules and primitives one by one, for callers that need a
// single step rather than a whole Solve (chiefly tests). Each call works on
// the given SolveState with immediate effect, exactly as inside Solve.
#pragma once

#include "engine/solve_state.h"

namespace gridwright {

// Which units of the placed cell a placement strikes its digit from.
enum UnitSet : unsigned {
  kStrikeRow = 1u,
  kStrikeColumn = 2u,
  kStrikeBox = 4u,
  kStrikeAll = 7u,
};

// Grid(c) := d (1..9), FilledCount + 1, all candidates of c cleared, then d
// struck from every cell of each unit of c named in `units`.
void PlaceDigit(SolveState& s, CellIndex c, int d, unsigned units);

// Each rule adds its own passes to s.effortCount.
void NakedSingleRule(SolveState& s);
void BoxSingleRule(SolveState& s);
void RowSingleRule(SolveState& s);
void ColumnSingleRule(SolveState& s);
void LockedCandidateRule(SolveState& s);
void HiddenSubsetRule(SolveState& s);

// Tries every candidate of every empty cell with exactly k (2 or 3) of
// them; keeps the first guess after which the rules fill the grid, and
// otherwise leaves grid, candidates and filledCount as they were.
void CandidateTrial(SolveState& s, int k);

}  // namespace gridwright
