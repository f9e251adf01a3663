// Shared fixtures of the engine tests: grids written as 81-character lines
// ('1'..'9' a digit, '.' or '0' an empty cell), the two ways a solve state is
// filled before a solve, candidate tables written as lists of struck entries,
// and the puzzle sets copied under tests/data. Cells of rows, columns and
// boxes come from the engine's unit table (engine/units.h).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grading.h"
#include "engine/rules.h"
#include "engine/solve_state.h"
#include "engine/units.h"

namespace gridwright::testing {

inline Grid GridFromLine(std::string_view line) {
  Grid grid{};
  for (int c = 0; c < kCellCount; ++c) {
    const char ch = line.at(c);
    grid[c] = (ch >= '1' && ch <= '9') ? Digit(ch - '0') : Digit(0);
  }
  return grid;
}

// What a user typed, from 81 characters: '.' or '0' an empty cell, any other
// character typed as it stands (a digit, or 'X').
inline TypedGrid Typed(std::string_view line) {
  TypedGrid t = TypedGrid::Empty();
  for (int c = 0; c < kCellCount; ++c)
    if (line.at(c) != '.' && line.at(c) != '0') t.cells[c] = line.at(c);
  return t;
}

inline std::string LineFromGrid(const Grid& grid) {
  std::string line;
  for (Digit v : grid) line += v == 0 ? '.' : char('0' + v);
  return line;
}

// The state as the blank-grid grader fills it: a given has no candidates, an
// empty cell all nine; FilledCount the number of givens, trials allowed.
inline SolveState GradingState(std::string_view line) {
  SolveState s;
  s.grid = GridFromLine(line);
  for (int c = 0; c < kCellCount; ++c) s.candidates[c] = s.grid[c] ? 0 : kAllCandidates;
  s.filledCount = CountFilled(s.grid);
  return s;
}

// The state as the puzzle makers leave it: no candidate set anywhere, logic only.
inline SolveState MakingState(std::string_view line) {
  SolveState s;
  s.grid = GridFromLine(line);
  s.filledCount = CountFilled(s.grid);
  s.logicOnly = true;
  return s;
}

constexpr CandidateBits Bit(int digit) { return CandidateBits(1u << digit); }

inline CandidateBits Bits(std::initializer_list<int> digits) {
  CandidateBits b = 0;
  for (int d : digits) b |= Bit(d);
  return b;
}

// The table a grid implies: an empty cell keeps every digit that no filled
// cell of its row, column or box holds; a filled cell keeps nothing.
inline CandidateTable CleanTable(const Grid& grid) {
  CandidateTable t{};
  for (CellIndex c = 0; c < kCellCount; ++c) {
    if (grid[c] != 0) continue;
    t[c] = kAllCandidates;
    for (CellIndex x : PeersOf(c))
      if (grid[x] != 0) t[c] &= CandidateBits(~Bit(grid[x]));
  }
  return t;
}

// An empty grid with every candidate set.
inline SolveState OpenState() {
  SolveState s;
  s.candidates.fill(kAllCandidates);
  return s;
}

inline void Strike(CandidateTable& t, int digit, std::initializer_list<CellIndex> cells) {
  for (CellIndex c : cells) t[c] &= CandidateBits(~Bit(digit));
}

// Strikes `digit` from every cell of `unit` except those in `keep`.
inline void StrikeAllBut(CandidateTable& t, int digit, const UnitCells& unit,
                         std::initializer_list<CellIndex> keep) {
  for (CellIndex c : unit) {
    bool kept = false;
    for (CellIndex k : keep) kept = kept || k == c;
    if (!kept) t[c] &= CandidateBits(~Bit(digit));
  }
}

// Every (digit, cell) entry where two tables differ, for a readable failure.
inline ::testing::AssertionResult SameTable(const CandidateTable& expected,
                                            const CandidateTable& actual) {
  std::string diff;
  for (int c = 0; c < kCellCount; ++c)
    for (int d = 1; d <= 9; ++d) {
      const bool e = (expected[c] >> d) & 1u, a = (actual[c] >> d) & 1u;
      if (e != a)
        diff += " (digit " + std::to_string(d) + ", cell " + std::to_string(c) + ": " +
                (e ? "expected set" : "expected struck") + ")";
    }
  if (diff.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "tables differ at" << diff;
}

inline bool AllStruck(const CandidateTable& t) {
  for (CandidateBits b : t)
    if (b & kAllCandidates) return false;
  return true;
}

struct SetEntry {
  std::string puzzle;
  std::string answer;  // 81 digits, "none" or "multiple"
};

// One puzzle set of tests/data with its answer file; '#' lines are skipped.
inline std::vector<SetEntry> LoadSet(const std::string& name) {
  const std::string dir = GRIDWRIGHT_TEST_DATA;
  std::ifstream puzzles(dir + "/" + name + ".txt"), answers(dir + "/" + name + ".solutions.txt");
  std::vector<SetEntry> out;
  std::string p, a;
  while (std::getline(puzzles, p) && std::getline(answers, a)) {
    if (p.empty() || p[0] == '#') continue;
    out.push_back({p, a});
  }
  return out;
}

}  // namespace gridwright::testing
