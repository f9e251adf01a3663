// Solve as a whole: the cycle of the singles ladder, how EffortCount grows,
// when the trials start, TrialMark, the trials' save and undo, and the
// BlankCellLabel call-out.
#include <gtest/gtest.h>

#include <bit>
#include <vector>

#include "tests/engine/engine_fixtures.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

// The answer to Project Euler 96, grid 1.
constexpr std::string_view kSolution =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

// kSolution without cells 9, 11, 36 and 38, which hold 9 7 / 7 9: a
// rectangle over two boxes that both 7 9 / 9 7 and 9 7 / 7 9 complete.
constexpr std::string_view kTwoSolutions =
    "483921657.6.345821251876493548132976.2.564138136798245372689514814253769695417382";
constexpr std::string_view kTwoSolutionsFirstGuess =
    "483921657769345821251876493548132976927564138136798245372689514814253769695417382";

// Project Euler 96, grid 6: the ladder gets stuck with 37 cells filled; the
// first two-candidate cell's lower guess fails and its higher one finishes.
constexpr std::string_view kEuler6 =
    "100920000524010000000000070050008102000000000402700090060000000000030945000071006";
constexpr std::string_view kEuler6Answer =
    "176923584524817639893654271957348162638192457412765398265489713781236945349571826";
// top95, puzzle 8: no cell with two candidates when stuck; the first
// three-candidate guess finishes the grid.
constexpr std::string_view kTop95No8 =
    "052400000000070100000000000000802000300000600090500000106030000000000089700000000";
constexpr std::string_view kTop95No8Answer =
    "652481937834679152971325864467812593315794628298563471186937245523146789749258316";
// top95, puzzle 7: every two- and three-candidate guess fails.
constexpr std::string_view kTop95No7 =
    "602050000000003040000000000430008000010000200000000700500270000000000081000600000";

std::vector<CellIndex> EmptyCells(const SolveState& s) {
  std::vector<CellIndex> v;
  for (CellIndex c = 0; c < kCellCount; ++c)
    if (s.grid[c] == 0) v.push_back(c);
  return v;
}

int CellsWithCandidates(const SolveState& s, int k) {
  int n = 0;
  for (CellIndex c = 0; c < kCellCount; ++c)
    if (s.grid[c] == 0 && std::popcount(unsigned(s.candidates[c] & kAllCandidates)) == k) ++n;
  return n;
}

// The state the rules leave when they get stuck, before any trial.
SolveState StuckState(std::string_view puzzle) {
  SolveState s = GradingState(puzzle);
  s.logicOnly = true;
  Solve(s);
  return s;
}

TEST(Solve, FullGridMakesOneRowPass) {
  for (bool logicOnly : {false, true}) {
    SolveState s = GradingState(kSolution);
    s.logicOnly = logicOnly;
    s.effortCount = 55;
    Solve(s);
    EXPECT_EQ(s.effortCount, 1);
    EXPECT_EQ(s.filledCount, 81);
    EXPECT_EQ(s.trialMark, 0);
    EXPECT_EQ(LineFromGrid(s.grid), kSolution);
    EXPECT_EQ(s.logicOnly, logicOnly);
  }
}

TEST(Solve, EmptyGridInGradingReachesTheTrialsAndFillsNothing) {
  SolveState s = OpenState();
  int calls = 0;
  s.blankCellLabel = [&](CellIndex) { ++calls; };
  Solve(s);
  EXPECT_EQ(s.effortCount, 4);
  EXPECT_EQ(s.trialMark, kTrialMarkUsed);
  EXPECT_EQ(s.filledCount, 0);
  EXPECT_EQ(s.grid, Grid{});
  EXPECT_EQ(calls, 0);
  for (CandidateBits b : s.candidates) EXPECT_EQ(b & kAllCandidates, kAllCandidates);
}

TEST(Solve, LogicOnlyReturnsAfterTheStuckCycle) {
  SolveState s = OpenState();
  s.logicOnly = true;
  Solve(s);
  EXPECT_EQ(s.effortCount, 4);
  EXPECT_EQ(s.trialMark, 0);
  EXPECT_EQ(s.filledCount, 0);

  SolveState e = GradingState(kEuler6);
  e.logicOnly = true;
  Solve(e);
  EXPECT_EQ(e.filledCount, 37);
  EXPECT_EQ(CountFilled(e.grid), 37);
  EXPECT_EQ(e.effortCount, 12);
  EXPECT_EQ(e.trialMark, 0);
}

// Puzzle making: no candidate is set, so only box scans place digits.
TEST(Solve, MakingModeFillsByBoxScansOnly) {
  SolveState s =
      MakingState(std::string(kSolution.substr(0, 40)) + "." + std::string(kSolution.substr(41)));
  Solve(s);
  EXPECT_EQ(s.filledCount, 81);
  EXPECT_EQ(LineFromGrid(s.grid), kSolution);
  EXPECT_EQ(s.effortCount, 3) << "row pass, column pass, one box pass; no naked pass";

  SolveState empty = MakingState(std::string(81, '.'));
  Solve(empty);
  EXPECT_EQ(empty.filledCount, 0);
  EXPECT_EQ(empty.effortCount, 4);
  EXPECT_EQ(empty.trialMark, 0);
}

// The first cycle of a grading solve of a grid with one empty cell: the row
// rule fills it and no other rule runs.
TEST(Solve, RulesAfterTheOneThatFilledTheGridDoNotRun) {
  std::string line(kSolution);
  line[40] = '.';
  SolveState s = GradingState(line);
  Solve(s);
  EXPECT_EQ(s.filledCount, 81);
  EXPECT_EQ(s.effortCount, 1);
  EXPECT_EQ(LineFromGrid(s.grid), kSolution);
  EXPECT_TRUE(AllStruck(s.candidates));
}

// Stuck after one cycle (4 passes); the trial guesses 7 in cell 9; locked
// candidates 1, hidden subsets 1 and its naked-single pass 1 fill the grid;
// the row rule then makes its pass over the full grid: 8 in all.
TEST(Solve, TwoSolutionsGiveTheFirstSuccessfulGuess) {
  SolveState s = GradingState(kTwoSolutions);
  int calls = 0;
  s.blankCellLabel = [&](CellIndex) { ++calls; };
  Solve(s);
  EXPECT_EQ(s.filledCount, 81);
  EXPECT_EQ(LineFromGrid(s.grid), kTwoSolutionsFirstGuess);
  EXPECT_EQ(s.trialMark, kTrialMarkUsed);
  EXPECT_EQ(s.effortCount, 8);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(AllStruck(s.candidates));
}

TEST(Solve, FailedGuessIsUndoneAndItsEmptyCellsBlanked) {
  const SolveState stuck = StuckState(kEuler6);
  ASSERT_GT(CellsWithCandidates(stuck, 2), 0);
  std::vector<CellIndex> blanked;
  SolveState s = GradingState(kEuler6);
  s.blankCellLabel = [&](CellIndex c) { blanked.push_back(c); };
  Solve(s);
  EXPECT_EQ(s.filledCount, 81);
  EXPECT_EQ(LineFromGrid(s.grid), kEuler6Answer);
  EXPECT_EQ(s.trialMark, kTrialMarkUsed);
  EXPECT_EQ(s.effortCount, 41);
  EXPECT_EQ(blanked, EmptyCells(stuck)) << "one failed guess: every empty cell once, in order";
  EXPECT_TRUE(AllStruck(s.candidates));
}

TEST(CandidateTrial, FirstCellsLowerGuessFailsAndItsHigherGuessStands) {
  SolveState s = StuckState(kEuler6);
  CellIndex first = -1;
  for (CellIndex c = 0; c < kCellCount && first < 0; ++c)
    if (s.grid[c] == 0 && std::popcount(unsigned(s.candidates[c])) == 2) first = c;
  ASSERT_GE(first, 0);
  const int higher = 31 - std::countl_zero(unsigned(s.candidates[first]));
  int calls = 0;
  s.blankCellLabel = [&](CellIndex) { ++calls; };
  CandidateTrial(s, 2);
  EXPECT_EQ(s.filledCount, 81);
  EXPECT_EQ(s.grid[first], higher);
  EXPECT_EQ(LineFromGrid(s.grid), kEuler6Answer);
  EXPECT_EQ(calls, 81 - 37);
  EXPECT_EQ(s.effortCount, 41);
}

TEST(CandidateTrial, NoQualifyingCellChangesNothing) {
  for (int k : {2, 3}) {
    SolveState s = OpenState();
    int calls = 0;
    s.blankCellLabel = [&](CellIndex) { ++calls; };
    CandidateTrial(s, k);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(s.effortCount, 0);
    EXPECT_EQ(s.filledCount, 0);
    EXPECT_EQ(s.grid, Grid{});
    for (CandidateBits b : s.candidates) EXPECT_EQ(b & kAllCandidates, kAllCandidates);
  }
}

// Every guess fails: each trial leaves Grid, the table and FilledCount as it
// found them, and blanks every empty cell once after each guess.
TEST(CandidateTrial, AllGuessesFailAndTheStateIsRestored) {
  const SolveState stuck = StuckState(kTop95No7);
  ASSERT_EQ(stuck.filledCount, 23);
  const std::vector<CellIndex> empty = EmptyCells(stuck);
  SolveState s = stuck;
  for (int k : {2, 3}) {
    const int guesses = k * CellsWithCandidates(stuck, k);
    ASSERT_GT(guesses, 0) << k;
    std::vector<CellIndex> blanked;
    s.blankCellLabel = [&](CellIndex c) { blanked.push_back(c); };
    const EffortCount effortBefore = s.effortCount;
    CandidateTrial(s, k);
    EXPECT_EQ(s.grid, stuck.grid) << k;
    EXPECT_EQ(s.filledCount, stuck.filledCount) << k;
    EXPECT_TRUE(SameTable(stuck.candidates, s.candidates)) << k;
    ASSERT_EQ(blanked.size(), empty.size() * guesses) << k;
    for (std::size_t i = 0; i < blanked.size(); ++i)
      ASSERT_EQ(blanked[i], empty[i % empty.size()]) << "call " << i << ", k " << k;
    EXPECT_GT(s.effortCount, effortBefore + 4 * guesses) << "each guess costs a full cycle";
  }
  EXPECT_EQ(s.trialMark, 0) << "the trial itself leaves TrialMark alone";
}

// CandidateTrial written out with the single-step rules: every guess placed
// on a copy of the saved state and followed by full-ladder cycles until they
// fill the grid or place nothing; EffortCount runs on across guesses.
SolveState TrialRuleByRule(const SolveState& saved, int k) {
  EffortCount effort = saved.effortCount;
  for (CellIndex c = 0; c < kCellCount; ++c) {
    if (saved.grid[c] != 0 || std::popcount(unsigned(saved.candidates[c])) != k) continue;
    for (int d = 1; d <= 9; ++d) {
      if (!IsCandidate(saved, d, c)) continue;
      SolveState t = saved;
      t.effortCount = effort;
      PlaceDigit(t, c, d, kStrikeAll);
      for (int start = -1; start != t.filledCount;) {
        start = t.filledCount;
        LockedCandidateRule(t);
        HiddenSubsetRule(t);
        RowSingleRule(t);
        if (t.filledCount <= 80) ColumnSingleRule(t);
        if (t.filledCount <= 80) BoxSingleRule(t);
        if (t.filledCount <= 80) NakedSingleRule(t);
        if (t.filledCount > 80) return t;
      }
      effort = t.effortCount;
    }
  }
  SolveState unchanged = saved;
  unchanged.effortCount = effort;
  return unchanged;
}

// Every guess starts from the saved state, also when the table handed to the
// trial keeps an entry for a digit that already stands in the cell's units
// (one entry put back into a clean table): once a guess has failed, the next
// one must not take the table for cleaned by the failed guess's row passes.
TEST(CandidateTrial, EachGuessStartsFromTheSavedTableAsItWas) {
  struct Case {
    std::string_view puzzle;
    CellIndex cell;
    int putBack;
    int filled;
    EffortCount effort;
  };
  for (const Case& c : {
           // Project Euler 96, grid 48
           Case{"001007090590080001030000080000005800050060020004100000080000030100020079020700400",
                3, 8, 81, 51},
           // Sudoku Exchange medium, puzzle 14
           Case{"070090050500010006004000800001904300003000600960000085000000000006807100040000030",
                57, 8, 81, 52},
           // top95, puzzle 17: every guess fails
           Case{"000030090000200001050900000000000000102080406080500020075000000401006003000004060",
                74, 7, 22, 224},
       }) {
    SCOPED_TRACE(c.puzzle);
    SolveState saved = GradingState(c.puzzle);
    saved.candidates = CleanTable(saved.grid);
    ASSERT_FALSE(IsCandidate(saved, c.putBack, c.cell));
    saved.candidates[c.cell] |= Bit(c.putBack);
    SolveState s = saved;
    CandidateTrial(s, 2);
    const SolveState expected = TrialRuleByRule(saved, 2);
    EXPECT_EQ(s.filledCount, c.filled);
    EXPECT_EQ(s.effortCount, c.effort);
    EXPECT_EQ(s.effortCount, expected.effortCount);
    EXPECT_EQ(s.grid, expected.grid);
    EXPECT_TRUE(SameTable(expected.candidates, s.candidates));
  }
}

TEST(Solve, BothTrialsFailingLeaveTheStuckState) {
  const SolveState stuck = StuckState(kTop95No7);
  SolveState s = GradingState(kTop95No7);
  Solve(s);
  EXPECT_EQ(s.trialMark, kTrialMarkUsed);
  EXPECT_EQ(s.filledCount, 23);
  EXPECT_EQ(s.grid, stuck.grid);
  EXPECT_TRUE(SameTable(stuck.candidates, s.candidates));
  EXPECT_EQ(s.effortCount, 733);

  // No callback supplied: the same solve, nothing called.
  SolveState quiet = GradingState(kTop95No7);
  Solve(quiet);
  EXPECT_EQ(quiet.grid, s.grid);
  EXPECT_EQ(quiet.effortCount, s.effortCount);
}

// No cell has two candidates when the rules get stuck, so the two-candidate
// trial does nothing and the three-candidate trial's first guess finishes.
TEST(Solve, ThreeCandidateTrialFollowsAFruitlessTwoCandidateTrial) {
  const SolveState stuck = StuckState(kTop95No8);
  ASSERT_EQ(CellsWithCandidates(stuck, 2), 0);
  ASSERT_GT(CellsWithCandidates(stuck, 3), 0);
  SolveState s = GradingState(kTop95No8);
  int calls = 0;
  s.blankCellLabel = [&](CellIndex) { ++calls; };
  Solve(s);
  EXPECT_EQ(s.filledCount, 81);
  EXPECT_EQ(LineFromGrid(s.grid), kTop95No8Answer);
  EXPECT_EQ(s.trialMark, kTrialMarkUsed);
  EXPECT_EQ(stuck.effortCount, 9);
  EXPECT_EQ(s.effortCount, 32);
  EXPECT_EQ(calls, 0);
}

// Candidate tables of an empty grid on which the singles ladder crawls for a
// hundred passes and more before it gets stuck. No real puzzle does this (the
// ladder gets stuck within 50 passes on every public set we tried), so these
// were found by a search over tables; the rules need no consistent table.
//
// Stuck at exactly 100 passes with 77 cells filled: not above 100, so the
// strike rules do not run and the solve ends there.
constexpr CandidateTable kStuckAt100 = {
    0x37e, 0x3fe, 0x016, 0x212, 0x3be, 0x1be, 0x2be, 0x3be, 0x3be, 0x37e, 0x3fe, 0x3ee,
    0x3fa, 0x3f8, 0x3be, 0x2e8, 0x3fe, 0x304, 0x37e, 0x2c4, 0x3de, 0x3fe, 0x17c, 0x1fe,
    0x2ee, 0x3ac, 0x3de, 0x37e, 0x3fe, 0x3fc, 0x3fe, 0x3fc, 0x3fe, 0x3fe, 0x3be, 0x3dc,
    0x272, 0x2fa, 0x2ee, 0x2fa, 0x078, 0x2fe, 0x2fe, 0x2ec, 0x3fe, 0x3fe, 0x2fe, 0x2be,
    0x2ba, 0x3fe, 0x29a, 0x3ba, 0x3ba, 0x3be, 0x1fe, 0x1de, 0x1de, 0x3fe, 0x1f0, 0x180,
    0x3fe, 0x1fe, 0x1fe, 0x37e, 0x2fe, 0x37e, 0x2fe, 0x3fc, 0x3ec, 0x2fa, 0x324, 0x3fc,
    0x04e, 0x3de, 0x3fe, 0x3fe, 0x3dc, 0x3ce, 0x2fe, 0x3fe, 0x3fe,
};
// Stuck at 101 passes with 79 cells filled. The strike rules then run
// (locked 1, hidden 1 and its naked pass 1) and the cycle they start places
// nothing (4 more): the solve goes on to the trials, which find no cell with
// two or three candidates.
constexpr CandidateTable kStuckAt101 = {
    0x3fe, 0x0a2, 0x3f6, 0x3fe, 0x3ee, 0x1fe, 0x2aa, 0x3fe, 0x3fe, 0x376, 0x3fe, 0x366,
    0x17e, 0x346, 0x1f6, 0x37e, 0x376, 0x36a, 0x3de, 0x3fe, 0x3d6, 0x3fc, 0x3ee, 0x1bc,
    0x398, 0x3fc, 0x3dc, 0x37e, 0x37e, 0x37e, 0x03a, 0x3fe, 0x3fe, 0x37e, 0x37e, 0x25e,
    0x3de, 0x3fe, 0x3c6, 0x3fe, 0x3ce, 0x1fe, 0x3de, 0x37e, 0x3de, 0x3fe, 0x3fe, 0x3fe,
    0x3fe, 0x3ce, 0x0b2, 0x3fe, 0x22a, 0x35e, 0x2f6, 0x0a0, 0x2f6, 0x3fe, 0x2e6, 0x3f6,
    0x2f6, 0x276, 0x3fe, 0x2bc, 0x2be, 0x3fe, 0x338, 0x346, 0x3fe, 0x3fe, 0x3fe, 0x3fe,
    0x3fe, 0x3fe, 0x3ee, 0x358, 0x3c6, 0x3fe, 0x3fe, 0x3fe, 0x2ce,
};
// Stuck at 101 passes with 55 cells filled; after the strike rules the next
// cycle places digits again (57 cells in the end), the ladder gets stuck
// again, the strike rules run a second time, and the cycle after them places
// nothing: 121 passes.
constexpr CandidateTable kStrikeRulesHelpOnce = {
    0x3f8, 0x3fe, 0x3fe, 0x3be, 0x3fe, 0x1fa, 0x3fe, 0x3fe, 0x37e, 0x3fc, 0x3f4, 0x3fe,
    0x2b6, 0x3de, 0x1ba, 0x3fe, 0x3fe, 0x3fe, 0x3f8, 0x3ec, 0x3da, 0x2a8, 0x3de, 0x1f8,
    0x008, 0x3fe, 0x3dc, 0x3fc, 0x1ec, 0x3de, 0x19e, 0x1de, 0x1fe, 0x3fe, 0x3fe, 0x3fe,
    0x3dc, 0x3f4, 0x3d6, 0x3be, 0x1de, 0x17e, 0x3fe, 0x3fe, 0x3fe, 0x2fc, 0x060, 0x0d4,
    0x3fc, 0x1de, 0x3fe, 0x3fc, 0x3e8, 0x3fc, 0x3fc, 0x02a, 0x3fe, 0x2be, 0x008, 0x3fe,
    0x3fe, 0x3fe, 0x37e, 0x3ec, 0x3ee, 0x36e, 0x3be, 0x3fe, 0x3fe, 0x3fe, 0x120, 0x3ce,
    0x3fe, 0x3fe, 0x2fe, 0x3fe, 0x2da, 0x3fe, 0x3de, 0x3de, 0x3de,
};

SolveState TableState(const CandidateTable& table, bool logicOnly) {
  SolveState s;
  s.candidates = table;
  s.logicOnly = logicOnly;
  return s;
}

TEST(Solve, StrikeRulesRunOnlyAboveAHundredPasses) {
  SolveState s = TableState(kStuckAt100, true);
  Solve(s);
  EXPECT_EQ(s.effortCount, 100);
  EXPECT_EQ(s.filledCount, 77);
  EXPECT_EQ(s.trialMark, 0);
}

TEST(Solve, StuckAboveAHundredPassesEndsWhenTheStrikeRulesDoNotHelp) {
  SolveState s = TableState(kStuckAt101, true);
  Solve(s);
  EXPECT_EQ(s.effortCount, 108);
  EXPECT_EQ(s.filledCount, 79);
  EXPECT_EQ(CountFilled(s.grid), 79);
  EXPECT_EQ(s.trialMark, 0);

  SolveState t = TableState(kStuckAt101, false);
  Solve(t);
  EXPECT_EQ(t.effortCount, 108);
  EXPECT_EQ(t.filledCount, 79);
  EXPECT_EQ(t.trialMark, kTrialMarkUsed);
  EXPECT_EQ(t.grid, s.grid);
}

TEST(Solve, StrikeRulesRunAgainAfterTheyHelped) {
  SolveState s = TableState(kStrikeRulesHelpOnce, true);
  Solve(s);
  EXPECT_EQ(s.effortCount, 121);
  EXPECT_EQ(s.filledCount, 57);
  EXPECT_EQ(CountFilled(s.grid), 57);
  EXPECT_EQ(s.trialMark, 0);

  SolveState t = TableState(kStrikeRulesHelpOnce, false);
  int calls = 0;
  t.blankCellLabel = [&](CellIndex) { ++calls; };
  Solve(t);
  EXPECT_EQ(t.trialMark, kTrialMarkUsed);
  EXPECT_EQ(t.filledCount, 57);
  EXPECT_EQ(t.grid, s.grid);
  EXPECT_TRUE(SameTable(s.candidates, t.candidates));
  EXPECT_EQ(t.effortCount, 954);
  EXPECT_EQ(calls, 24 * 43) << "24 empty cells blanked after each of 43 failed guesses";
}

}  // namespace
}  // namespace gridwright
