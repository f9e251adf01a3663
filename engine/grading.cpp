// Grading of typed-in puzzles, shared by the desktop program and the batch
// tool.
#include "engine/grading.h"

#include <cstdint>
#include <string>

#include "engine/byte_text.h"
#include "engine/grid_rules.h"
#include "engine/solution_search.h"
#include "engine/solve_observer.h"

namespace gridwright {
namespace {

// These are the characters a grid line may hold; they are checked only to point at the first wrong
// one in a line of the wrong length.
bool IsCellCharacter(char ch) { return (ch >= '0' && ch <= '9') || ch == '.'; }

}  // namespace

TypedGrid TypedGrid::Empty() {
  TypedGrid t;
  t.cells.fill('.');
  return t;
}

ParseResult<TypedGrid> ParseGridLine(std::string_view line) {
  if (line.size() != 81) {
    std::string fault = "expected 81 cells, found " + std::to_string(line.size()) + " characters";
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (!IsCellCharacter(line[i])) {
        fault += "; first character other than 0-9 and '.': " + DescribeByte(line[i]) +
                 " at column " + std::to_string(i + 1);
        break;
      }
    }
    return ParseResult<TypedGrid>::Fail(fault);
  }
  TypedGrid t;
  for (std::size_t i = 0; i < 81; ++i) {
    char ch = line[i];
    // '0' and '.' both read as an empty cell and are stored as '.'.
    if (ch >= '1' && ch <= '9') {
      t.cells[i] = ch;
    } else if (ch == '.' || ch == '0') {
      t.cells[i] = '.';
    } else {
      return ParseResult<TypedGrid>::Fail("bad character " + DescribeByte(ch) + " at column " +
                                          std::to_string(i + 1));
    }
  }
  return ParseResult<TypedGrid>::Ok(t);
}

std::string_view GradeMessage(Grade grade) {
  switch (grade) {
    case Grade::kEasy:
      return "Easy puzzle";
    case Grade::kModerate:
      return "Moderate difficulty";
    case Grade::kDifficult:
      return "Difficult puzzle";
    case Grade::kVeryDifficult:
      return "Very difficult puzzle !";
    // kNotPossible breaks out, so it, and any value outside the enum, falls through to the closing
    // return.
    case Grade::kNotPossible:
      break;
  }
  return "Not possible !";
}

// A used trial outranks any effort count; otherwise, for example, effortCount 12 falls below 16
// but reaches 9 and gives kModerate.
Grade GradeSolved(const SolveState& s) {
  if (s.trialMark == kTrialMarkUsed) return Grade::kVeryDifficult;
  if (s.effortCount >= 16) return Grade::kDifficult;
  if (s.effortCount >= 9) return Grade::kModerate;
  return Grade::kEasy;
}

GradeOutcome GradeTypedGrid(const TypedGrid& typed, SolveState& s, SolveObserver* observer) {
  s.logicOnly = false;
  s.filledCount = 0;
  s.trialMark = 0;
  int typedCount = 0;
  bool anyUnknown = false;
  for (CellIndex i = 0; i < 81; ++i) {
    char ch = typed.cells[i];
    if (ch != '.') {
      // A typed 'X', or anything other than '1'..'9', stores 0 but still counts as typed, which
      // marks the grid as not possible below.
      s.grid[i] = static_cast<Digit>(ch >= '1' && ch <= '9' ? ch - '0' : 0);
      anyUnknown = anyUnknown || s.grid[i] == 0;
      s.candidates[i] = 0;
      ++s.filledCount;
      ++typedCount;
    } else {
      s.grid[i] = 0;
      s.candidates[i] = kAllCandidates;
    }
  }

  // Givens that break the Sudoku rule cannot be a puzzle: solving around the
  // clash would report a broken grid as solved.
  if (anyUnknown || FindRepeat(s.grid)) {
    s.effortCount = 0;
    return {Grade::kNotPossible, typedCount};
  }

  // The givens are copied before Solve changes s.grid, because the search must start from the
  // puzzle as typed.
  const Grid givens = s.grid;
  Solve(s, observer);
  // filledCount above 80 means all 81 cells are filled.
  if (s.filledCount > 80) return {GradeSolved(s), typedCount};

  // The rules and both trials are stuck. A puzzle with exactly one solution
  // is still a puzzle; take that solution without counting it as effort.
  Grid solution{};
  const int solutions = CountSolutions(givens, 2, &solution);
  if (observer != nullptr) {
    SolveStep step;
    step.rule = StepRule::kSearch;
    step.solutions = solutions;
    // Cells are listed only when the solution is unique: they are the cells the solve left empty
    // and the search filled.
    for (CellIndex c = 0; c < kCellCount && solutions == 1; ++c) {
      if (s.grid[c] == 0) step.cells.push_back(c);
    }
    observer->OnStep(step);
  }
  if (solutions == 1) {
    // The unique solution replaces the partly solved grid, while effortCount and trialMark stay as
    // the solve left them, so the grade counts only the rule passes.
    s.grid = solution;
    s.candidates.fill(0);
    s.filledCount = 81;
    return {GradeSolved(s), typedCount};
  }
  // This covers no solution or more than one; limit 2 stops the count at two.
  return {Grade::kNotPossible, typedCount};
}

}  // namespace gridwright
