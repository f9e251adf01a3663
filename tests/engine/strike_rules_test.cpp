// The locked-candidate and hidden-subset rules on hand-made tables of an
// empty grid: each strikes exactly the entries named, and nothing else.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixtures.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

class LockedCandidateDigit : public ::testing::TestWithParam<int> {};

// Row 0 with d set only in cells 3 and 5: d goes from the rest of box 3.
TEST_P(LockedCandidateDigit, RowSegmentStrikesTheRestOfItsBox) {
  const int d = GetParam();
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, d, RowCells(0), {3, 5});
  CandidateTable expected = s.candidates;
  Strike(expected, d, {12, 13, 14, 21, 22, 23});
  LockedCandidateRule(s);
  EXPECT_TRUE(SameTable(expected, s.candidates));
  EXPECT_EQ(s.effortCount, 1);
  EXPECT_EQ(s.filledCount, 0);
}

// Box 30 with d set only in cells 30 and 48 (both in column 3).
TEST_P(LockedCandidateDigit, BoxInOneColumnStrikesTheRestOfThatColumn) {
  const int d = GetParam();
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, d, BoxCells(BoxOf(30)), {30, 48});
  CandidateTable expected = s.candidates;
  Strike(expected, d, {3, 12, 21, 57, 66, 75});
  LockedCandidateRule(s);
  EXPECT_TRUE(SameTable(expected, s.candidates));
  EXPECT_EQ(s.effortCount, 1);
}

// Column 4 with d set only in cells 58, 67 and 76, all in the bottom band.
TEST_P(LockedCandidateDigit, ColumnSegmentStrikesTheRestOfItsBox) {
  const int d = GetParam();
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, d, ColumnCells(4), {58, 67, 76});
  CandidateTable expected = s.candidates;
  Strike(expected, d, {57, 59, 66, 68, 75, 77});
  LockedCandidateRule(s);
  EXPECT_TRUE(SameTable(expected, s.candidates));
}

// Box 0 with d only in cells 0 and 1, both in row 0: d goes from the rest of
// row 0 in the box sweep.
TEST_P(LockedCandidateDigit, BoxInOneRowStrikesTheRestOfThatRow) {
  const int d = GetParam();
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, d, BoxCells(BoxOf(0)), {0, 1});
  CandidateTable expected = s.candidates;
  Strike(expected, d, {2, 3, 4, 5, 6, 7, 8});
  LockedCandidateRule(s);
  EXPECT_TRUE(SameTable(expected, s.candidates));
}

INSTANTIATE_TEST_SUITE_P(FirstMiddleLast, LockedCandidateDigit, ::testing::Values(1, 5, 9));

// Column 4 has d only in cells 4, 40 and 49: three segments, nothing to do in
// the first sweep. Box 0 with d only in cells 0 and 1 strikes cell 4 in the
// box sweep; the second sweep then finds column 4 locked in box 30.
TEST(LockedCandidateRule, SecondSweepSeesTheStrikesOfTheFirst) {
  const int d = 6;
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, d, ColumnCells(4), {4, 40, 49});
  StrikeAllBut(s.candidates, d, BoxCells(BoxOf(0)), {0, 1});
  CandidateTable expected = s.candidates;
  Strike(expected, d, {3, 4, 5, 6, 7, 8});            // rest of row 0, first sweep
  Strike(expected, d, {30, 31, 32, 39, 41, 48, 50});  // rest of box 30, second sweep
  LockedCandidateRule(s);
  EXPECT_TRUE(SameTable(expected, s.candidates));
  EXPECT_EQ(s.effortCount, 1);
}

TEST(LockedCandidateRule, OneOrFourCellsGiveNothing) {
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, 2, RowCells(0), {4});                 // one cell
  StrikeAllBut(s.candidates, 3, ColumnCells(8), {8, 17, 26, 35});  // four cells
  StrikeAllBut(s.candidates, 4, BoxCells(BoxOf(60)), {60});        // one cell
  const CandidateTable before = s.candidates;
  LockedCandidateRule(s);
  EXPECT_TRUE(SameTable(before, s.candidates));
  EXPECT_EQ(s.effortCount, 1);
}

// Row 1 where 2 and 7 are set only in cells 10 and 16.
TEST(HiddenSubsetRule, HiddenPairInARow) {
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, 2, RowCells(1), {10, 16});
  StrikeAllBut(s.candidates, 7, RowCells(1), {10, 16});
  CandidateTable expected = s.candidates;
  expected[10] = expected[16] = Bits({2, 7});
  HiddenSubsetRule(s);
  EXPECT_TRUE(SameTable(expected, s.candidates));
  EXPECT_EQ(s.effortCount, 2) << "one for the rule, one for the naked-single pass";
  EXPECT_EQ(s.filledCount, 0);
}

// Box 30 where 4 and 8 are set only in cells 40 and 50.
TEST(HiddenSubsetRule, HiddenPairInABox) {
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, 4, BoxCells(BoxOf(30)), {40, 50});
  StrikeAllBut(s.candidates, 8, BoxCells(BoxOf(30)), {40, 50});
  CandidateTable expected = s.candidates;
  expected[40] = expected[50] = Bits({4, 8});
  HiddenSubsetRule(s);
  EXPECT_TRUE(SameTable(expected, s.candidates));
  EXPECT_EQ(s.effortCount, 2);
}

// Column 2 with 1 in cells 2 and 29, 5 in 29 and 47, 6 in 2 and 47.
TEST(HiddenSubsetRule, HiddenTripleInAColumn) {
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, 1, ColumnCells(2), {2, 29});
  StrikeAllBut(s.candidates, 5, ColumnCells(2), {29, 47});
  StrikeAllBut(s.candidates, 6, ColumnCells(2), {2, 47});
  CandidateTable expected = s.candidates;
  expected[2] = Bits({1, 6});
  expected[29] = Bits({1, 5});
  expected[47] = Bits({5, 6});
  HiddenSubsetRule(s);
  EXPECT_TRUE(SameTable(expected, s.candidates));
  EXPECT_EQ(s.effortCount, 2);
}

// The same pattern inside box 0 (1 in 0 and 10, 5 in 10 and 20, 6 in 0 and
// 20) is no pair and no triple the rule looks for.
TEST(HiddenSubsetRule, TripleInsideABoxIsLeftAlone) {
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, 1, BoxCells(BoxOf(0)), {0, 10});
  StrikeAllBut(s.candidates, 5, BoxCells(BoxOf(0)), {10, 20});
  StrikeAllBut(s.candidates, 6, BoxCells(BoxOf(0)), {0, 20});
  const CandidateTable before = s.candidates;
  HiddenSubsetRule(s);
  EXPECT_TRUE(SameTable(before, s.candidates));
  EXPECT_EQ(s.effortCount, 2);
}

// Row 0: 3 only in cell 4, 8 in cells 4 and 7, 9 in cells 7 and 8. With 3
// counted, {3, 8, 9} would cover exactly cells 4, 7, 8; a digit in one cell
// is never part of a subset.
TEST(HiddenSubsetRule, DigitInOneCellIsNoPartOfASubset) {
  SolveState s = OpenState();
  StrikeAllBut(s.candidates, 3, RowCells(0), {4});
  StrikeAllBut(s.candidates, 8, RowCells(0), {4, 7});
  StrikeAllBut(s.candidates, 9, RowCells(0), {7, 8});
  const CandidateTable before = s.candidates;
  HiddenSubsetRule(s);
  EXPECT_TRUE(SameTable(before, s.candidates));
}

// The rule ends with the naked-single rule: a cell left with one candidate is
// placed, with its own passes counted.
TEST(HiddenSubsetRule, EndsByPlacingNakedSingles) {
  SolveState s = OpenState();
  s.candidates[80] = Bit(3);
  HiddenSubsetRule(s);
  EXPECT_EQ(s.grid[80], 3);
  EXPECT_EQ(s.filledCount, 1);
  EXPECT_EQ(s.effortCount, 3);
  EXPECT_FALSE(IsCandidate(s, 3, 8));
  EXPECT_FALSE(IsCandidate(s, 3, 72));
  EXPECT_FALSE(IsCandidate(s, 3, 60));
}

}  // namespace
}  // namespace gridwright
