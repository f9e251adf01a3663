// The engine's rules against plain references: each rule written out the
// straightforward way, every unit walked cell by cell in scan order, every
// "digit stands in the unit" read off the grid, no caches. The engine's rules
// decide from position masks and skip units they know to be settled; on every
// state below they must leave exactly the state the reference leaves (grid,
// table, FilledCount, EffortCount, TrialMark), and the trials must blank the
// same cells in the same order.
//
// The states: every state a solve of a puzzle sample passes through before
// each rule, the same states with random entries struck, and the same again
// with filled cells holding stray entries (which a table built by hand can).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <vector>

#include "tests/engine/engine_fixtures.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

namespace reference {

using Positions = std::array<unsigned, 10>;  // per digit, positions 0..8 in the unit

int CountOf(unsigned bits) { return std::popcount(bits); }

bool Stands(const SolveState& s, int unit, int d) {
  for (CellIndex x : CellsOfUnit(unit))
    if (s.grid[x] == d) return true;
  return false;
}

bool AnyCandidate(const SolveState& s) {
  for (CandidateBits b : s.candidates)
    if (b & kAllCandidates) return true;
  return false;
}

Positions PositionsOf(const SolveState& s, int unit) {
  Positions p{};
  const UnitCells& cells = CellsOfUnit(unit);
  for (int i = 0; i < 9; ++i)
    for (int d = 1; d <= 9; ++d)
      if (s.candidates[cells[i]] & Bit(d)) p[d] |= 1u << i;
  return p;
}

void StrikeFrom(SolveState& s, int d, int unit) {
  for (CellIndex x : CellsOfUnit(unit)) s.candidates[x] &= CandidateBits(~Bit(d));
}

void Place(SolveState& s, CellIndex c, int d, unsigned units) {
  s.grid[c] = Digit(d);
  ++s.filledCount;
  s.candidates[c] = 0;
  if (units & kStrikeRow) StrikeFrom(s, d, kUnits.rowUnit[c]);
  if (units & kStrikeColumn) StrikeFrom(s, d, kUnits.columnUnit[c]);
  if (units & kStrikeBox) StrikeFrom(s, d, kUnits.boxUnit[c]);
}

void NakedSingle(SolveState& s) {
  if (!AnyCandidate(s)) {
    ++s.effortCount;
    return;
  }
  int start;
  do {
    ++s.effortCount;
    start = s.filledCount;
    for (CellIndex c = 0; c < kCellCount; ++c) {
      const unsigned bits = s.candidates[c] & kAllCandidates;
      if (s.grid[c] == 0 && CountOf(bits) == 1) Place(s, c, std::countr_zero(bits), kStrikeAll);
    }
  } while (s.filledCount > start && s.filledCount <= 80);
}

void BoxSingle(SolveState& s) {
  int start;
  do {
    ++s.effortCount;
    start = s.filledCount;
    for (int b = kFirstBoxUnit; b < kFirstBoxUnit + 9; ++b) {
      for (int d = 1; d <= 9; ++d) {
        if (Stands(s, b, d)) continue;
        int spots = 0;
        CellIndex spot = -1;
        for (CellIndex x : CellsOfUnit(b)) {
          if (s.grid[x] == 0 && !Stands(s, kUnits.rowUnit[x], d) &&
              !Stands(s, kUnits.columnUnit[x], d) && spots++ == 0)
            spot = x;
        }
        if (spots == 1) Place(s, spot, d, kStrikeRow | kStrikeColumn);
      }
    }
  } while (s.filledCount > start && s.filledCount <= 80);
}

// Rows (firstUnit 0) or columns (9); every pass is the full walk.
void LineSingle(SolveState& s, int firstUnit) {
  const bool rows = firstUnit == kFirstRowUnit;
  const unsigned placeUnits = rows ? kStrikeColumn | kStrikeBox : kStrikeRow | kStrikeBox;
  if (!AnyCandidate(s)) {
    ++s.effortCount;
    return;
  }
  int start;
  do {
    ++s.effortCount;
    start = s.filledCount;
    for (int u = firstUnit; u < firstUnit + 9; ++u) {
      const UnitCells& cells = CellsOfUnit(u);
      const Positions setAt = PositionsOf(s, u);  // as the line's walk begins
      for (int d = 1; d <= 9; ++d) {
        if (setAt[d] == 0) continue;
        if (Stands(s, u, d)) {
          StrikeFrom(s, d, u);
          continue;
        }
        int spots = 0;
        CellIndex spot = -1;
        for (int i = 0; i < 9; ++i) {
          const CellIndex x = cells[i];
          if (!(setAt[d] & (1u << i)) || s.grid[x] != 0 || !(s.candidates[x] & Bit(d))) continue;
          const int cross = rows ? kUnits.columnUnit[x] : kUnits.rowUnit[x];
          if (Stands(s, kUnits.boxUnit[x], d)) {
            StrikeFrom(s, d, kUnits.boxUnit[x]);
          } else if (Stands(s, cross, d)) {
            StrikeFrom(s, d, cross);
          } else {
            ++spots;
            spot = x;
          }
        }
        if (spots == 1) Place(s, spot, d, placeUnits);
      }
    }
  } while (s.filledCount > start && s.filledCount <= 80);
}

// Strikes d from the cells of `unit` other than the `taken` cells of `from`.
void StrikeExcept(SolveState& s, int d, int unit, int from, unsigned taken) {
  for (CellIndex x : CellsOfUnit(unit)) {
    bool isTaken = false;
    for (int i = 0; i < 9; ++i)
      if ((taken & (1u << i)) && CellsOfUnit(from)[i] == x) isTaken = true;
    if (!isTaken) s.candidates[x] &= CandidateBits(~Bit(d));
  }
}

// The segment 0..2 of a line (or box row) holding all of `p`, or -1.
int Segment(unsigned p) {
  for (int seg = 0; seg < 3; ++seg)
    if ((p & ~(7u << (3 * seg))) == 0) return seg;
  return -1;
}

int BoxColumn(unsigned p) {
  for (int col = 0; col < 3; ++col)
    if ((p & ~(0x49u << col)) == 0) return col;
  return -1;
}

void Locked(SolveState& s) {
  ++s.effortCount;
  if (!AnyCandidate(s)) return;
  for (int sweep = 0; sweep < 2; ++sweep) {
    for (int u = 0; u < kFirstBoxUnit; ++u) {  // rows, then columns
      const Positions pos = PositionsOf(s, u);
      for (int d = 1; d <= 9; ++d) {
        const int n = CountOf(pos[d]);
        if ((n != 2 && n != 3) || Segment(pos[d]) < 0) continue;
        StrikeExcept(s, d, kUnits.boxUnit[CellsOfUnit(u)[std::countr_zero(pos[d])]], u, pos[d]);
      }
    }
    for (int b = kFirstBoxUnit; b < kUnitCount; ++b) {
      const Positions pos = PositionsOf(s, b);
      for (int d = 1; d <= 9; ++d) {
        if (Stands(s, b, d)) continue;
        const int n = CountOf(pos[d]);
        if (n != 2 && n != 3) continue;
        const CellIndex first = CellsOfUnit(b)[std::countr_zero(pos[d])];
        if (Segment(pos[d]) >= 0) {
          StrikeExcept(s, d, kUnits.rowUnit[first], b, pos[d]);
        } else if (BoxColumn(pos[d]) >= 0) {
          StrikeExcept(s, d, kUnits.columnUnit[first], b, pos[d]);
        }
      }
    }
  }
}

void HiddenInUnit(SolveState& s, int unit, bool triples) {
  const UnitCells& cells = CellsOfUnit(unit);
  Positions pos = PositionsOf(s, unit);
  auto keepOnly = [&](unsigned positions, unsigned digits) {
    for (int i = 0; i < 9; ++i)
      if (positions & (1u << i)) s.candidates[cells[i]] &= CandidateBits(digits);
    pos = PositionsOf(s, unit);
  };
  auto twoOrThree = [&](int d) { return CountOf(pos[d]) == 2 || CountOf(pos[d]) == 3; };
  for (int d1 = 1; d1 <= 9; ++d1) {
    if (CountOf(pos[d1]) == 2) {
      for (int d2 = d1 + 1; d2 <= 9; ++d2)
        if (pos[d2] == pos[d1]) keepOnly(pos[d1], Bit(d1) | Bit(d2));
    }
    if (!triples || !twoOrThree(d1)) continue;
    for (int d2 = d1 + 1; d2 <= 9; ++d2) {
      if (!twoOrThree(d2)) continue;
      for (int d3 = d2 + 1; d3 <= 9; ++d3) {
        if (!twoOrThree(d3)) continue;
        const unsigned together = pos[d1] | pos[d2] | pos[d3];
        if (CountOf(together) == 3) keepOnly(together, Bit(d1) | Bit(d2) | Bit(d3));
      }
    }
  }
}

void Hidden(SolveState& s) {
  ++s.effortCount;
  if (AnyCandidate(s)) {
    for (int sweep = 0; sweep < 2; ++sweep)
      for (int u = 0; u < kUnitCount; ++u) HiddenInUnit(s, u, u < kFirstBoxUnit);
  }
  NakedSingle(s);
}

void SinglesLadder(SolveState& s) {
  LineSingle(s, kFirstRowUnit);
  if (s.filledCount <= 80) LineSingle(s, kFirstColumnUnit);
  if (s.filledCount <= 80) BoxSingle(s);
  if (s.filledCount <= 80) NakedSingle(s);
}

void Trial(SolveState& s, int k) {
  const SolveState saved = s;
  for (CellIndex c = 0; c < kCellCount; ++c) {
    const unsigned guesses = saved.candidates[c] & kAllCandidates;
    if (saved.grid[c] != 0 || CountOf(guesses) != k) continue;
    for (int d = 1; d <= 9; ++d) {
      if (!(guesses & Bit(d))) continue;
      Place(s, c, d, kStrikeAll);
      for (;;) {
        const int start = s.filledCount;
        Locked(s);
        Hidden(s);
        SinglesLadder(s);
        if (s.filledCount > 80) return;
        if (s.filledCount == start) break;
      }
      for (CellIndex x = 0; x < kCellCount; ++x) {
        s.grid[x] = saved.grid[x];
        if (saved.grid[x] == 0 && s.blankCellLabel) s.blankCellLabel(x);
        s.candidates[x] = saved.candidates[x];
      }
      s.filledCount = saved.filledCount;
    }
  }
}

void Solve(SolveState& s) {
  s.effortCount = 0;
  bool strikeRulesTried = false;
  for (;;) {
    const int start = s.filledCount;
    SinglesLadder(s);
    if (s.filledCount > 80) return;
    if (s.filledCount > start) {
      strikeRulesTried = false;
      continue;
    }
    if (s.effortCount > 100 && !strikeRulesTried) {
      Locked(s);
      Hidden(s);
      strikeRulesTried = true;
      continue;
    }
    if (s.logicOnly) return;
    s.trialMark = kTrialMarkUsed;
    Trial(s, 2);
    if (s.filledCount <= 80) Trial(s, 3);
    return;
  }
}

}  // namespace reference

::testing::AssertionResult SameState(const SolveState& expected, const SolveState& actual) {
  if (expected.grid != actual.grid)
    return ::testing::AssertionFailure() << "grids differ:\n  " << LineFromGrid(expected.grid)
                                         << "\n  " << LineFromGrid(actual.grid);
  if (const auto tables = SameTable(expected.candidates, actual.candidates); !tables) return tables;
  if (expected.filledCount != actual.filledCount || expected.effortCount != actual.effortCount ||
      expected.trialMark != actual.trialMark)
    return ::testing::AssertionFailure()
           << "FilledCount/EffortCount/TrialMark " << expected.filledCount << "/"
           << expected.effortCount << "/" << expected.trialMark << " expected, got "
           << actual.filledCount << "/" << actual.effortCount << "/" << actual.trialMark;
  return ::testing::AssertionSuccess();
}

using RuleFn = std::function<void(SolveState&)>;

struct RulePair {
  const char* name;
  RuleFn fast, slow;
};

const std::vector<RulePair>& Rules() {
  static const std::vector<RulePair> rules = {
      {"RowSingleRule", RowSingleRule, [](SolveState& s) { reference::LineSingle(s, 0); }},
      {"ColumnSingleRule", ColumnSingleRule, [](SolveState& s) { reference::LineSingle(s, 9); }},
      {"BoxSingleRule", BoxSingleRule, reference::BoxSingle},
      {"NakedSingleRule", NakedSingleRule, reference::NakedSingle},
      {"LockedCandidateRule", LockedCandidateRule, reference::Locked},
      {"HiddenSubsetRule", HiddenSubsetRule, reference::Hidden},
  };
  return rules;
}

// The states a puzzle passes through: from its grading state, the rules in
// turn, the state before each rule kept; when a whole round changes nothing,
// the lowest entry of the first open cell is placed (right or wrong) and the
// rounds go on, until the grid is full or no open cell is left.
void CollectStates(std::string_view puzzle, std::vector<SolveState>& out) {
  SolveState s = GradingState(puzzle);
  for (int round = 0; round < 60 && s.filledCount <= 80; ++round) {
    const SolveState before = s;
    for (const RulePair& r : Rules()) {
      out.push_back(s);
      r.fast(s);
    }
    if (s.grid != before.grid || s.candidates != before.candidates) continue;
    CellIndex open = 0;
    while (open < kCellCount && (s.grid[open] != 0 || !(s.candidates[open] & kAllCandidates)))
      ++open;
    if (open == kCellCount) break;
    PlaceDigit(s, open, std::countr_zero(unsigned(s.candidates[open] & kAllCandidates)),
               kStrikeAll);
  }
}

// The solve states of a sample of puzzles, each also with about one set entry
// in six struck at random, and with stray entries in about one filled cell in
// four on top of that.
const std::vector<SolveState>& SampleStates() {
  static const std::vector<SolveState> states = [] {
    std::vector<SolveState> solve;
    for (const std::string name : {"top95", "euler96"}) {
      const std::vector<SetEntry> set = LoadSet(name);
      for (const SetEntry& e : set) CollectStates(e.puzzle, solve);
    }
    std::mt19937 random(14);
    std::vector<SolveState> all = solve;
    for (std::size_t i = 0; i < solve.size(); i += 2) {
      SolveState s = solve[i];
      for (CandidateBits& b : s.candidates)
        for (int d = 1; d <= 9; ++d)
          if ((b & Bit(d)) && random() % 6 == 0) b &= CandidateBits(~Bit(d));
      all.push_back(s);
      for (CellIndex c = 0; c < kCellCount; ++c)
        if (s.grid[c] != 0 && random() % 4 == 0)
          s.candidates[c] = CandidateBits(random() & kAllCandidates);
      all.push_back(s);
    }
    return all;
  }();
  return states;
}

TEST(RuleReference, EachRuleLeavesTheStateItsReferenceLeaves) {
  const std::vector<SolveState>& states = SampleStates();
  ASSERT_GT(states.size(), 8000u);
  for (const RulePair& r : Rules()) {
    SCOPED_TRACE(r.name);
    int changed = 0;
    for (std::size_t i = 0; i < states.size(); ++i) {
      SolveState fast = states[i], slow = states[i];
      r.fast(fast);
      r.slow(slow);
      ASSERT_TRUE(SameState(slow, fast)) << "state " << i;
      changed += fast.candidates != states[i].candidates;
    }
    EXPECT_GT(changed, 100) << "the sample should give the rule work to do";
  }
}

TEST(RuleReference, TrialsLeaveTheStateAndBlankTheCellsOfTheirReference) {
  const std::vector<SolveState>& states = SampleStates();
  for (std::size_t i = 0; i < states.size(); i += 37) {
    for (int k : {2, 3}) {
      SolveState fast = states[i], slow = states[i];
      std::vector<CellIndex> fastBlanked, slowBlanked;
      fast.blankCellLabel = [&](CellIndex c) { fastBlanked.push_back(c); };
      slow.blankCellLabel = [&](CellIndex c) { slowBlanked.push_back(c); };
      CandidateTrial(fast, k);
      reference::Trial(slow, k);
      ASSERT_TRUE(SameState(slow, fast)) << "state " << i << ", k " << k;
      ASSERT_EQ(slowBlanked, fastBlanked) << "state " << i << ", k " << k;
    }
  }
}

// Whole solves, where the engine carries its caches (settled units, the
// agree flag, masks restored after a failed guess) from rule to rule.
TEST(RuleReference, SolvesLeaveTheStateOfTheReferenceSolve) {
  for (const std::string name : {"top95", "euler96", "tdoku_tests"}) {
    for (const SetEntry& e : LoadSet(name)) {
      for (bool logicOnly : {false, true}) {
        SolveState fast = GradingState(e.puzzle), slow = fast;
        fast.logicOnly = slow.logicOnly = logicOnly;
        Solve(fast);
        reference::Solve(slow);
        ASSERT_TRUE(SameState(slow, fast)) << name << ": " << e.puzzle;
      }
    }
  }
}

}  // namespace
}  // namespace gridwright
