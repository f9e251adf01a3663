// Grading of typed-in puzzles, shared by the desktop program and the batch
// tool.
#include "grading.h"

#include <bit>
#include <cstdint>
#include <string>

#include "byte_text.h"
#include "grid_rules.h"
#include "solve_observer.h"

namespace gridwright {
namespace {

// A complete search that counts the solutions of a clash-free grid up to a
// limit: naked and hidden singles to a fixed point, then a branch on the
// cell with the fewest possible digits. Independent of the graded rules; it
// only answers how many solutions the givens have.
class SolutionCounter {
 public:
  explicit SolutionCounter(const Grid& grid) {
    Board b;
    b.values = grid;
    b.candidates.fill(kAllCandidates);
    bool ok = true;
    for (CellIndex c = 0; c < 81; ++c) {
      if (grid[c] != 0) b.candidates[c] = 0;
    }
    for (CellIndex c = 0; c < 81 && ok; ++c) {
      if (grid[c] != 0) ok = Strike(b, c, grid[c]);
    }
    start_ = b;
    startOk_ = ok;
  }

  // Number of solutions, counted up to `limit`; the first is left in `first`.
  int Count(int limit, Grid& first) {
    limit_ = limit;
    first_ = &first;
    found_ = 0;
    if (startOk_) Search(start_);
    return found_;
  }

 private:
  struct Board {
    Grid values;
    CandidateTable candidates;  // empty cells only; 0 for filled cells
  };

  // Removes digit d, just placed in c, from the candidates of c's peers.
  static bool Strike(Board& b, CellIndex c, int d) {
    const auto keep = static_cast<CandidateBits>(~(1u << d));
    for (CellIndex p : PeersOf(c)) {
      if (b.values[p] != 0) continue;
      b.candidates[p] &= keep;
      if (b.candidates[p] == 0) return false;
    }
    return true;
  }

  static bool Assign(Board& b, CellIndex c, int d) {
    b.values[c] = static_cast<Digit>(d);
    b.candidates[c] = 0;
    return Strike(b, c, d);
  }

  // Naked and hidden singles until nothing changes; false on a contradiction.
  static bool Propagate(Board& b) {
    bool changed = true;
    while (changed) {
      changed = false;
      for (CellIndex c = 0; c < 81; ++c) {
        unsigned m = b.candidates[c];
        if (b.values[c] == 0 && CountBits(m) == 1) {
          if (!Assign(b, c, std::countr_zero(m))) return false;
          changed = true;
        }
      }
      for (const UnitCells& unit : kUnits.cells) {
        unsigned once = 0, twice = 0, placed = 0;
        for (CellIndex x : unit) {
          unsigned m = b.candidates[x];
          twice |= once & m;
          once |= m;
          if (b.values[x] != 0) placed |= 1u << b.values[x];
        }
        if ((once | placed) != kAllCandidates) return false;
        unsigned hidden = once & ~twice & ~placed;
        for (; hidden != 0; hidden &= hidden - 1) {
          int d = std::countr_zero(hidden);
          for (CellIndex x : unit) {
            if (b.values[x] == 0 && (b.candidates[x] >> d & 1u)) {
              if (!Assign(b, x, d)) return false;
              changed = true;
              break;
            }
          }
        }
      }
    }
    return true;
  }

  void Search(Board b) {
    if (!Propagate(b)) return;
    CellIndex best = -1;
    int bestCount = 10;
    for (CellIndex c = 0; c < 81; ++c) {
      if (b.values[c] != 0) continue;
      int n = CountBits(b.candidates[c]);
      if (n < bestCount) {
        best = c;
        bestCount = n;
      }
    }
    if (best < 0) {
      if (found_++ == 0) *first_ = b.values;
      return;
    }
    for (unsigned bits = b.candidates[best]; bits != 0 && found_ < limit_; bits &= bits - 1) {
      Board next = b;
      if (Assign(next, best, std::countr_zero(bits))) Search(next);
    }
  }

  Board start_{};
  bool startOk_ = false;
  int limit_ = 0;
  int found_ = 0;
  Grid* first_ = nullptr;
};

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
    case Grade::kNotPossible:
      break;
  }
  return "Not possible !";
}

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

  const Grid givens = s.grid;
  Solve(s, observer);
  if (s.filledCount > 80) return {GradeSolved(s), typedCount};

  // The rules and both trials are stuck. A puzzle with exactly one solution
  // is still a puzzle; take that solution without counting it as effort.
  Grid solution{};
  const int solutions = SolutionCounter(givens).Count(2, solution);
  if (observer != nullptr) {
    SolveStep step;
    step.rule = StepRule::kSearch;
    step.solutions = solutions;
    for (CellIndex c = 0; c < kCellCount && solutions == 1; ++c) {
      if (s.grid[c] == 0) step.cells.push_back(c);
    }
    observer->OnStep(step);
  }
  if (solutions == 1) {
    s.grid = solution;
    s.candidates.fill(0);
    s.filledCount = 81;
    return {GradeSolved(s), typedCount};
  }
  return {Grade::kNotPossible, typedCount};
}

}  // namespace gridwright
