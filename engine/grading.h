// Grading a puzzle typed in by hand: fill the solve state from the typed
// cells, solve with trials allowed, and name the difficulty from the effort.
// The desktop program and the batch tool both grade through GradeTypedGrid.
#pragma once

#include <array>
#include <string_view>

#include "engine/parse_result.h"
#include "engine/solve_state.h"

namespace gridwright {

// What the user typed into each cell: '.' nothing, '1'..'9' a digit, or 'X'
// (a cell marked as unknown during blank-grid entry; its value reads as 0).
struct TypedGrid {
  std::array<char, 81> cells{};

  // All cells '.'.
  static TypedGrid Empty();
};

// Reads one line of 81 characters: '1'..'9' a given, '.' or '0' an empty
// cell. Anything else gets a short message naming the fault and its column.
ParseResult<TypedGrid> ParseGridLine(std::string_view line);

enum class Grade { kEasy, kModerate, kDifficult, kVeryDifficult, kNotPossible };

// The message the window shows for a grade ("Easy puzzle", ...).
std::string_view GradeMessage(Grade grade);

// Grade of a successful solve from TrialMark and EffortCount:
// trials used -> very difficult; 16+ passes difficult; 9..15 moderate;
// 8 or fewer easy.
Grade GradeSolved(const SolveState& s);

struct GradeOutcome {
  Grade grade;
  int typedCount;  // cells with a typed digit or 'X'
  bool solved() const { return grade != Grade::kNotPossible; }
};

// Fills `s` from the typed cells (typed: its digit and no candidates; empty:
// 0 and all nine candidates), with LogicOnly false and TrialMark 0, and
// solves it. Givens that clash, or any 'X', are answered "Not possible !"
// without solving (EffortCount 0, the grid as typed). When the rules and
// both trials are stuck, a complete search takes the solution if it is the
// only one. s.blankCellLabel is left as the caller set it. An observer,
// when given, hears the solve's steps and then the search, if one is made.
GradeOutcome GradeTypedGrid(const TypedGrid& typed, SolveState& s,
                            SolveObserver* observer = nullptr);

}  // namespace gridwright
