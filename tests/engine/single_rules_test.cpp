// The four placement rules of the singles ladder, one call at a time: what
// each pass places, what it strikes, and how many passes it counts.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixtures.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

// The answer to Project Euler 96, grid 1.
constexpr std::string_view kSolution =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

// The digit 1 given in cells 12, 24, 28 and 56: box 0, row 0 and column 0
// each have exactly one cell left for 1, cell 0.
constexpr std::string_view kOnesPinCellZero =
    "............1...........1...1...........................1........................";
// Without the 1 in cell 24, box 0 has two cells for 1: cells 0 and 18.
constexpr std::string_view kOnesTwoSpots =
    "............1...............1...........................1........................";

std::string WithCell(std::string_view line, CellIndex c, char ch) {
  std::string s(line);
  s[c] = ch;
  return s;
}

TEST(NakedSingleRule, PlacementIsSeenLaterInTheSamePass) {
  // Cells 0 and 1 of the solution are empty; 0 has {4}, 1 has {4, 8}.
  SolveState s = GradingState(WithCell(WithCell(kSolution, 0, '.'), 1, '.'));
  s.candidates[0] = Bits({4});
  s.candidates[1] = Bits({4, 8});
  NakedSingleRule(s);
  EXPECT_EQ(LineFromGrid(s.grid), kSolution);
  EXPECT_EQ(s.filledCount, 81);
  EXPECT_EQ(s.effortCount, 1) << "the pass that fills the grid ends the rule";
  EXPECT_TRUE(AllStruck(s.candidates));
}

TEST(NakedSingleRule, SingleMadeBehindTheScanWaitsForTheNextPass) {
  // Cell 0 has {4, 8} and becomes a single only when cell 1 gets its 8.
  SolveState s = GradingState(WithCell(WithCell(kSolution, 0, '.'), 1, '.'));
  s.candidates[0] = Bits({4, 8});
  s.candidates[1] = Bits({8});
  s.effortCount = 10;
  NakedSingleRule(s);
  EXPECT_EQ(LineFromGrid(s.grid), kSolution);
  EXPECT_EQ(s.effortCount, 12);
}

TEST(NakedSingleRule, PlacementStrikesRowColumnAndBox) {
  SolveState s = OpenState();
  s.candidates[40] = Bit(5);
  NakedSingleRule(s);
  EXPECT_EQ(s.grid[40], 5);
  EXPECT_EQ(s.filledCount, 1);
  EXPECT_EQ(CountFilled(s.grid), 1);
  EXPECT_EQ(s.effortCount, 2) << "a pass that placed is followed by one that places nothing";
  CandidateTable expected;
  expected.fill(kAllCandidates);
  expected[40] = 0;
  StrikeAllBut(expected, 5, RowCells(4), {});
  StrikeAllBut(expected, 5, ColumnCells(4), {});
  StrikeAllBut(expected, 5, BoxCells(BoxOf(30)), {});
  EXPECT_TRUE(SameTable(expected, s.candidates));
}

TEST(NakedSingleRule, PassWithoutSinglesCountsOneAndChangesNothing) {
  for (SolveState s : {OpenState(), MakingState(WithCell(kSolution, 40, '.'))}) {
    const SolveState before = s;
    NakedSingleRule(s);
    EXPECT_EQ(s.effortCount, 1);
    EXPECT_EQ(s.grid, before.grid);
    EXPECT_EQ(s.filledCount, before.filledCount);
    EXPECT_TRUE(SameTable(before.candidates, s.candidates));
  }
}

TEST(BoxSingleRule, DecidesFromTheGridAloneInMakingMode) {
  SolveState s = MakingState(kOnesPinCellZero);
  BoxSingleRule(s);
  EXPECT_EQ(s.grid[0], 1);
  EXPECT_EQ(s.filledCount, 5);
  EXPECT_EQ(CountFilled(s.grid), 5) << "nothing but the 1 in cell 0 is placed";
  EXPECT_EQ(s.effortCount, 2);
  EXPECT_TRUE(AllStruck(s.candidates));
}

TEST(BoxSingleRule, StrikesRowAndColumnButNotTheBox) {
  SolveState s = GradingState(kOnesPinCellZero);
  BoxSingleRule(s);
  ASSERT_EQ(s.grid[0], 1);
  EXPECT_EQ(s.effortCount, 2);
  CandidateTable expected = GradingState(kOnesPinCellZero).candidates;
  expected[0] = 0;
  StrikeAllBut(expected, 1, RowCells(0), {});
  StrikeAllBut(expected, 1, ColumnCells(0), {});
  EXPECT_TRUE(SameTable(expected, s.candidates));
  for (CellIndex c : {10, 11, 19, 20}) EXPECT_TRUE(IsCandidate(s, 1, c)) << c;
}

TEST(BoxSingleRule, TwoSpotsPlaceNothingEvenIfOneIsANakedSingle) {
  SolveState s = GradingState(kOnesTwoSpots);
  s.candidates[18] = Bit(1);
  const SolveState before = s;
  BoxSingleRule(s);
  EXPECT_EQ(s.grid, before.grid);
  EXPECT_EQ(s.effortCount, 1);
  EXPECT_TRUE(SameTable(before.candidates, s.candidates));
  NakedSingleRule(s);
  EXPECT_EQ(s.grid[18], 1);
  EXPECT_EQ(s.filledCount, 4);
  EXPECT_EQ(s.effortCount, 3);
}

TEST(BoxSingleRule, LastEmptyCellIsFilledInOnePass) {
  SolveState s = MakingState(WithCell(kSolution, 40, '.'));
  BoxSingleRule(s);
  EXPECT_EQ(LineFromGrid(s.grid), kSolution);
  EXPECT_EQ(s.filledCount, 81);
  EXPECT_EQ(s.effortCount, 1);
}

// Grading a grid whose only given is a 5 in cell 0: the first pass strikes 5
// from row 0, column 0 and box 0, places nothing, and counts one pass.
TEST(RowSingleRule, FirstPassCleansTheTableAgainstTheGrid) {
  const std::string line = WithCell(std::string(81, '.'), 0, '5');
  SolveState s = GradingState(line);
  RowSingleRule(s);
  EXPECT_EQ(s.effortCount, 1);
  EXPECT_EQ(s.filledCount, 1);
  EXPECT_EQ(CountFilled(s.grid), 1);
  EXPECT_TRUE(SameTable(CleanTable(s.grid), s.candidates));
  for (CellIndex c : {1, 8, 9, 20, 72}) EXPECT_FALSE(IsCandidate(s, 5, c)) << c;
  for (CellIndex c : {12, 21, 40, 80}) EXPECT_TRUE(IsCandidate(s, 5, c)) << c;
}

TEST(RowSingleRule, UniqueSpotIsPlacedAndLaterRowsSeeIt) {
  SolveState s = GradingState(kOnesPinCellZero);
  RowSingleRule(s);
  EXPECT_EQ(s.grid[0], 1);
  EXPECT_EQ(s.filledCount, 5);
  EXPECT_EQ(CountFilled(s.grid), 5);
  EXPECT_EQ(s.effortCount, 2);
  EXPECT_TRUE(SameTable(CleanTable(s.grid), s.candidates));
  // 1 is left only where no 1 sees the cell: rows 4, 5, 7, 8 by columns 4, 5, 7, 8.
  int setCount = 0;
  for (CellIndex c = 0; c < kCellCount; ++c) setCount += IsCandidate(s, 1, c);
  EXPECT_EQ(setCount, 16);
}

TEST(RowSingleRule, TwoSpotsPlaceNothingButTheStrikesStand) {
  SolveState s = GradingState(kOnesTwoSpots);
  RowSingleRule(s);
  EXPECT_EQ(s.filledCount, 3);
  EXPECT_EQ(CountFilled(s.grid), 3);
  EXPECT_EQ(s.effortCount, 1);
  EXPECT_TRUE(SameTable(CleanTable(s.grid), s.candidates));
}

TEST(RowSingleRule, DigitAlreadyInTheRowIsStruckFromTheWholeRow) {
  SolveState s = OpenState();
  s.grid[44] = 7;
  s.candidates[44] = 0;
  s.filledCount = 1;
  RowSingleRule(s);
  for (CellIndex c : RowCells(4)) EXPECT_FALSE(IsCandidate(s, 7, c)) << c;
  EXPECT_EQ(s.filledCount, 1);
  EXPECT_EQ(s.effortCount, 1);
}

// Row 4 has 7 set only in cell 40 of an open table: the row rule places it
// and strikes column 4 and box 30; the column rule finds nothing there.
TEST(RowSingleRule, HiddenSingleInARowFromTheTable) {
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, 7, RowCells(4), {40});
  SolveState c = s;
  RowSingleRule(s);
  EXPECT_EQ(s.grid[40], 7);
  EXPECT_EQ(s.filledCount, 1);
  EXPECT_EQ(s.effortCount, 2);
  CandidateTable expected;
  expected.fill(kAllCandidates);
  expected[40] = 0;
  StrikeAllBut(expected, 7, RowCells(4), {});
  StrikeAllBut(expected, 7, ColumnCells(4), {});
  StrikeAllBut(expected, 7, BoxCells(BoxOf(30)), {});
  EXPECT_TRUE(SameTable(expected, s.candidates));

  const CandidateTable before = c.candidates;
  ColumnSingleRule(c);
  EXPECT_EQ(c.filledCount, 0);
  EXPECT_EQ(c.effortCount, 1);
  EXPECT_TRUE(SameTable(before, c.candidates));
}

TEST(ColumnSingleRule, HiddenSingleInAColumnFromTheTable) {
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, 7, ColumnCells(4), {40});
  SolveState r = s;
  ColumnSingleRule(s);
  EXPECT_EQ(s.grid[40], 7);
  EXPECT_EQ(s.filledCount, 1);
  EXPECT_EQ(s.effortCount, 2);
  CandidateTable expected;
  expected.fill(kAllCandidates);
  expected[40] = 0;
  StrikeAllBut(expected, 7, RowCells(4), {});
  StrikeAllBut(expected, 7, ColumnCells(4), {});
  StrikeAllBut(expected, 7, BoxCells(BoxOf(30)), {});
  EXPECT_TRUE(SameTable(expected, s.candidates));

  RowSingleRule(r);
  EXPECT_EQ(r.filledCount, 0);
  EXPECT_EQ(r.effortCount, 1);
}

TEST(ColumnSingleRule, CleansAndPlacesLikeTheRowRule) {
  SolveState s = GradingState(kOnesPinCellZero);
  ColumnSingleRule(s);
  EXPECT_EQ(s.grid[0], 1);
  EXPECT_EQ(CountFilled(s.grid), 5);
  EXPECT_EQ(s.effortCount, 2);
  EXPECT_TRUE(SameTable(CleanTable(s.grid), s.candidates));
}

// With every entry at 0, as in puzzle making, the line rules find no cell.
TEST(LineSingleRules, MakingModePassCountsOneAndDoesNothing) {
  for (auto rule : {&RowSingleRule, &ColumnSingleRule}) {
    SolveState s = MakingState(kOnesPinCellZero);
    const SolveState before = s;
    rule(s);
    EXPECT_EQ(s.effortCount, 1);
    EXPECT_EQ(s.grid, before.grid);
    EXPECT_EQ(s.filledCount, before.filledCount);
    EXPECT_TRUE(AllStruck(s.candidates));
  }
}

// A full grid: each rule makes its one pass and changes nothing.
TEST(SinglesLadder, FullGridGetsOnePassFromEachRule) {
  for (auto rule : {&RowSingleRule, &ColumnSingleRule, &BoxSingleRule, &NakedSingleRule}) {
    SolveState s = GradingState(kSolution);
    rule(s);
    EXPECT_EQ(s.effortCount, 1);
    EXPECT_EQ(LineFromGrid(s.grid), kSolution);
    EXPECT_EQ(s.filledCount, 81);
  }
}

}  // namespace
}  // namespace gridwright
