// The grading core: reading a typed grid, the grade table and its messages,
// and GradeTypedGrid on typed grids that solve, clash or cannot be finished.
#include <gtest/gtest.h>

#include "engine/grading.h"
#include "tests/engine/engine_fixtures.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

// A state left over from earlier work: grading must not depend on any of it.
SolveState UsedState() {
  // Every field holds a value grading must replace: a grid of all 3s, every cell with only
  // candidate 2, logicOnly set and a trial marked; the checks below catch any left standing.
  SolveState s;
  s.grid.fill(3);
  s.candidates.fill(Bit(2));
  s.filledCount = 40;
  s.effortCount = 77;
  s.logicOnly = true;
  s.trialMark = kTrialMarkUsed;
  return s;
}

TEST(ParseGridLine, ReadsDigitsDotsAndZeros) {
  const std::string line =
      "0.3020600900305001001806400008102900700000008006708200002609500800203009005010300";
  // '0' and '.' both mean an empty cell and both read back as '.': cell 0 is written '0', cell 1
  // '.', and cells 78 to 80 hold "300".
  const auto r = ParseGridLine(line);
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.value().cells[0], '.');
  EXPECT_EQ(r.value().cells[1], '.');
  EXPECT_EQ(r.value().cells[2], '3');
  EXPECT_EQ(r.value().cells[80], '.');
  EXPECT_EQ(r.value().cells[79], '.');
  EXPECT_EQ(r.value().cells[78], '3');
}

TEST(ParseGridLine, RejectsWrongLengthsAndCharacters) {
  const std::string good(81, '.');
  const auto with = [&](int column, char ch) {
    std::string line = good;
    line[column] = ch;
    return line;
  };
  // Lengths 0, 80 and 82, then 81-character lines with one bad character; 'X' is refused here even
  // though Typed accepts it and grading answers it as not possible.
  for (const std::string& bad : {std::string(), std::string(80, '.'), std::string(82, '.'),
                                 with(80, 'X'), with(0, 'a'), with(40, ' '), with(80, '-')}) {
    const auto r = ParseGridLine(bad);
    EXPECT_FALSE(r.ok()) << '"' << bad << '"';
    // error() is read only on a failed result; every rejection must carry some message.
    if (!r.ok()) {
      EXPECT_FALSE(r.error().empty());
    }
  }
}

TEST(TypedGrid, EmptyHoldsOnlyDots) {
  // '.' is also what Typed reads as empty and what LineFromGrid writes for 0.
  for (char ch : TypedGrid::Empty().cells) EXPECT_EQ(ch, '.');
}

TEST(GradeMessage, TheWindowsTexts) {
  // The texts are compared exactly, including the space before each '!'.
  EXPECT_EQ(GradeMessage(Grade::kEasy), "Easy puzzle");
  EXPECT_EQ(GradeMessage(Grade::kModerate), "Moderate difficulty");
  EXPECT_EQ(GradeMessage(Grade::kDifficult), "Difficult puzzle");
  EXPECT_EQ(GradeMessage(Grade::kVeryDifficult), "Very difficult puzzle !");
  EXPECT_EQ(GradeMessage(Grade::kNotPossible), "Not possible !");
}

TEST(GradeSolved, TrialMarkFirstThenEffortThresholds) {
  struct Case {
    std::int16_t trialMark;
    EffortCount effort;
    Grade grade;
  };
  // With the trial mark set every effort grades very difficult, even 5, which alone would be easy;
  // without it the cases pin the edges: 8 easy, 9 and 15 moderate, 16 difficult.
  for (Case k : {Case{0, 1, Grade::kEasy}, Case{0, 8, Grade::kEasy}, Case{0, 9, Grade::kModerate},
                 Case{0, 15, Grade::kModerate}, Case{0, 16, Grade::kDifficult},
                 Case{0, 400, Grade::kDifficult}, Case{kTrialMarkUsed, 5, Grade::kVeryDifficult},
                 Case{kTrialMarkUsed, 12, Grade::kVeryDifficult},
                 Case{kTrialMarkUsed, 900, Grade::kVeryDifficult}}) {
    SolveState s;
    // Every case counts 81 filled cells, so only the trial mark and effort vary.
    s.filledCount = 81;
    s.trialMark = k.trialMark;
    s.effortCount = k.effort;
    EXPECT_EQ(GradeSolved(s), k.grade) << "trialMark " << k.trialMark << " effort " << k.effort;
  }
}

// Real puzzles that the rules finish without trials, on both sides of each
// threshold, and one that needs a trial.
TEST(GradeTypedGrid, GradesFromTheEffortOfRealPuzzles) {
  struct Case {
    const char* source;
    std::string_view puzzle, answer;
    EffortCount effort;
    std::int16_t trialMark;
    Grade grade;
  };
  // Efforts 8, 9, 15 and 16 sit on both sides of each threshold; euler96 6 needs a trial, so its
  // effort of 41 plays no part in its grade.
  const Case cases[] = {
      {"euler96 12",
       "062340750100005600570000040000094800400000006005830000030000091006400007059083260",
       "962341758148975623573268149321694875487512936695837412834726591216459387759183264", 8, 0,
       Grade::kEasy},
      {"sudoku_exchange_easy 4",
       "500700032100326000000000000020070058010803040890040070000000000000654001230009005",
       "569718432148326597372495816423971658715863249896542173651237984987654321234189765", 9, 0,
       Grade::kModerate},
      {"sudoku_exchange_easy 55",
       "068000002001950000000000970090006000530000048000300050056000000000021700200000360",
       "968734512371952486425168973194586237537219648682347159756493821843621795219875364", 15, 0,
       Grade::kModerate},
      {"euler96 11",
       "000125400008400000420800000030000095060902010510000060000003049000007200001298000",
       "976125438158436927423879156234761895867952314519384762782513649395647281641298573", 16, 0,
       Grade::kDifficult},
      {"euler96 6",
       "100920000524010000000000070050008102000000000402700090060000000000030945000071006",
       "176923584524817639893654271957348162638192457412765398265489713781236945349571826", 41,
       kTrialMarkUsed, Grade::kVeryDifficult},
  };
  for (const Case& k : cases) {
    // Starting from UsedState makes any field that grading fails to reset show up below, e.g.
    // logicOnly must come back false.
    SolveState s = UsedState();
    const GradeOutcome o = GradeTypedGrid(Typed(k.puzzle), s);
    EXPECT_EQ(o.grade, k.grade) << k.source;
    EXPECT_TRUE(o.solved()) << k.source;
    EXPECT_EQ(o.typedCount, CountFilled(GridFromLine(k.puzzle))) << k.source;
    EXPECT_EQ(s.effortCount, k.effort) << k.source;
    EXPECT_EQ(s.trialMark, k.trialMark) << k.source;
    EXPECT_EQ(s.filledCount, 81) << k.source;
    EXPECT_FALSE(s.logicOnly) << k.source;
    EXPECT_EQ(LineFromGrid(s.grid), k.answer) << k.source;
    // A finished grid leaves no candidate entry set in any cell.
    EXPECT_TRUE(AllStruck(s.candidates)) << k.source;
  }
}

TEST(GradeTypedGrid, FullValidGridIsEasyAfterOnePass) {
  constexpr std::string_view full =
      "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
  SolveState s = UsedState();
  // A grid already full and valid costs one pass (effort 1) and no trial, which falls in the easy
  // range.
  const GradeOutcome o = GradeTypedGrid(Typed(full), s);
  EXPECT_EQ(o.grade, Grade::kEasy);
  EXPECT_EQ(o.typedCount, 81);
  EXPECT_EQ(s.effortCount, 1);
  EXPECT_EQ(s.trialMark, 0);
  EXPECT_EQ(LineFromGrid(s.grid), full);
}

// Givens that clash, or any cell marked "X", are answered without solving:
// FilledCount the number of typed cells, EffortCount 0, TrialMark 0, the
// grid as typed ("X" reads as 0).
TEST(GradeTypedGrid, ClashingGivensOrAnXAreNotPossibleWithoutSolving) {
  struct Case {
    const char* what;
    std::string_view typed;
    int typedCount;
  };
  // Cells 40 and 80 share no unit, while cells 0 and 20 share box 0; in the swapped grid the 8 at
  // cell 0 meets the 8 at cell 63 in column 0; the X replaces a given 3 of Euler grid 1, so its 32
  // typed cells stay 32.
  const Case cases[] = {
      {"5 twice in row 0",
       "5.......5........................................................................", 2},
      {"5 twice in column 0",
       "5.......................................................................5........", 2},
      {"5 twice in column 8",
       "........5.......................................................................5", 2},
      {"7 twice in box 30",
       "..............................7...................7..............................", 2},
      {"7 in cells 40 and 80 do not clash, 2 in cells 0 and 20 do",
       "2...................2...................7.......................................7", 4},
      {"an X alone",
       "..........X......................................................................", 1},
      {"an X among valid givens",
       "003020600900305001001806400008102900700000008006708200002609500800203009005010X00", 32},
      {"a full grid with two cells swapped",
       "843921657967345821251876493548132976729564138136798245372689514814253769695417382", 81},
  };
  for (const Case& k : cases) {
    SolveState s = UsedState();
    int calls = 0;
    // Counting blankCellLabel calls shows no cell was blanked; every case must leave the count at
    // 0.
    s.blankCellLabel = [&](CellIndex) { ++calls; };
    const GradeOutcome o = GradeTypedGrid(Typed(k.typed), s);
    EXPECT_EQ(o.grade, Grade::kNotPossible) << k.what;
    EXPECT_FALSE(o.solved()) << k.what;
    EXPECT_EQ(o.typedCount, k.typedCount) << k.what;
    EXPECT_EQ(s.filledCount, k.typedCount) << k.what;
    EXPECT_EQ(s.effortCount, 0) << k.what;
    EXPECT_EQ(s.trialMark, 0) << k.what;
    // GridFromLine reads the X as 0, so the grid left behind is the typed one with the X as an
    // empty cell.
    EXPECT_EQ(LineFromGrid(s.grid), LineFromGrid(GridFromLine(k.typed))) << k.what;
    EXPECT_EQ(calls, 0) << k.what;
  }
}

TEST(GradeTypedGrid, EmptyBoardIsNotPossible) {
  SolveState s = UsedState();
  int calls = 0;
  s.blankCellLabel = [&](CellIndex) { ++calls; };
  const GradeOutcome o = GradeTypedGrid(TypedGrid::Empty(), s);
  // With no givens nothing clashes, so solving does run: it spends effort 4 and marks a trial, yet
  // the grid ends empty and no label is blanked.
  EXPECT_EQ(o.grade, Grade::kNotPossible);
  EXPECT_EQ(o.typedCount, 0);
  EXPECT_EQ(s.filledCount, 0);
  EXPECT_EQ(s.effortCount, 4);
  EXPECT_EQ(s.trialMark, kTrialMarkUsed);
  EXPECT_EQ(s.grid, Grid{});
  EXPECT_EQ(calls, 0);
}

// top95 puzzle 7 has one solution, which neither the rules nor any two- or
// three-candidate guess reach. The search that follows takes it and adds no
// effort: EffortCount is that of the failed solve.
TEST(GradeTypedGrid, UniqueSolutionBeyondTheTrialsIsTakenFromTheSearch) {
  constexpr std::string_view puzzle =
      "602050000000003040000000000430008000010000200000000700500270000000000081000600000";
  constexpr std::string_view answer =
      "682154379951763842374892165437528916816937254295416738568271493729345681143689527";
  // Solve on a grading state, where trials are allowed, must leave a cell empty, showing the
  // answer below can only come from the search.
  SolveState plain = GradingState(puzzle);
  Solve(plain);
  ASSERT_LE(plain.filledCount, 80);

  SolveState s = UsedState();
  const GradeOutcome o = GradeTypedGrid(Typed(puzzle), s);
  EXPECT_EQ(o.grade, Grade::kVeryDifficult);
  EXPECT_EQ(GradeMessage(o.grade), "Very difficult puzzle !");
  EXPECT_EQ(s.filledCount, 81);
  EXPECT_EQ(s.trialMark, kTrialMarkUsed);
  EXPECT_EQ(s.effortCount, plain.effortCount);
  EXPECT_EQ(s.effortCount, 733);
  EXPECT_EQ(LineFromGrid(s.grid), answer);
}

// tdoku test puzzle 29 has several solutions and the trials finish none:
// the search finds two, so the grid stays as the engine left it.
TEST(GradeTypedGrid, SeveralSolutionsBeyondTheTrialsStayNotPossible) {
  constexpr std::string_view puzzle =
      "800000000095000000067000000000020485000403192000000736000651947000732518000894263";
  SolveState plain = GradingState(puzzle);
  Solve(plain);
  ASSERT_LE(plain.filledCount, 80);

  SolveState s = UsedState();
  const GradeOutcome o = GradeTypedGrid(Typed(puzzle), s);
  EXPECT_EQ(o.grade, Grade::kNotPossible);
  // Count, effort and grid all match the plain solve, so a search that finds two solutions writes
  // neither into the state.
  EXPECT_EQ(s.filledCount, plain.filledCount);
  EXPECT_EQ(s.effortCount, plain.effortCount);
  EXPECT_EQ(s.trialMark, kTrialMarkUsed);
  EXPECT_EQ(s.grid, plain.grid);
}

// A puzzle with two solutions that a trial finishes is graded like any
// other: the first successful guess stands and no search is made.
TEST(GradeTypedGrid, TwoSolutionsFinishedByATrialAreVeryDifficult) {
  SolveState s = UsedState();
  // Cells 9, 11, 36 and 38 are blank and can take 7 and 9 either way round; the trial finishes
  // with 7 at cell 9, where the full grid used earlier has 9.
  const GradeOutcome o = GradeTypedGrid(
      Typed("483921657.6.345821251876493548132976.2.564138136798245372689514814253769695417382"),
      s);
  EXPECT_EQ(o.grade, Grade::kVeryDifficult);
  EXPECT_EQ(o.typedCount, 77);
  // Effort 8 alone would be easy; the trial mark makes it very difficult.
  EXPECT_EQ(s.effortCount, 8);
  EXPECT_EQ(LineFromGrid(s.grid),
            "483921657769345821251876493548132976927564138136798245372689514814253769695417382");
}

TEST(GradeTypedGrid, KeepsTheCallersBlankCellLabel) {
  SolveState s = UsedState();
  std::vector<CellIndex> blanked;
  s.blankCellLabel = [&](CellIndex c) { blanked.push_back(c); };
  const GradeOutcome o = GradeTypedGrid(
      Typed("100920000524010000000000070050008102000000000402700090060000000000030945000071006"),
      s);
  EXPECT_EQ(o.grade, Grade::kVeryDifficult);
  EXPECT_EQ(blanked.size(), 44u) << "one failed guess over the 44 cells the rules left empty";
  // After grading the state still holds the caller's label: calling it appends 7 to the same
  // vector.
  ASSERT_TRUE(s.blankCellLabel);
  s.blankCellLabel(7);
  EXPECT_EQ(blanked.back(), 7);
}

}  // namespace
}  // namespace gridwright
