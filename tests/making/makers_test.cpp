// The clue removers: what every made puzzle must satisfy, per level and
// symmetry, and the trial step they share.
#include "making/makers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "making/random_source.h"
#include "tests/making/grid_checks.h"

namespace gridwright {
namespace {

using checks::GridFromText;
using checks::IsCompleteValidGrid;
using checks::kCompleteGrid;

// Holds what one MakePuzzle call produces: the state it fills, whose grid the checks below expect
// to end as the complete solution, and the mask of cells kept as givens.
struct MadePuzzle {
  SolveState state;
  GivenMask givens{};
};

// Sets only the level and the symmetry; every other option keeps its default.
PuzzleOptions Options(bool symmetrical, Level level) {
  PuzzleOptions options;
  options.level = level;
  options.symmetrical = symmetrical;
  return options;
}

// Each call builds its own source replayed from the seed, so equal arguments are expected to give
// an equal puzzle, as ReplayedSourceMakesTheSamePuzzle checks.
MadePuzzle Make(bool symmetrical, Level level, std::uint64_t seed) {
  MadePuzzle made;
  RandomSource random = RandomSource::Replay(seed);
  made.givens = MakePuzzle(Options(symmetrical, level), made.state, random);
  return made;
}

// Counts the true entries; a mask with cells 0, 40 and 80 set gives 3.
int CountGivens(const GivenMask& givens) {
  int count = 0;
  for (bool given : givens) count += given ? 1 : 0;
  return count;
}

// Solves the givens alone in making mode (every candidate 0, no trials),
// which places digits by box scans only.
SolveState RefillByBoxScans(const Grid& solution, const GivenMask& givens) {
  SolveState s;
  // Cells that are not given start at 0, so the solve has only the givens' digits to work from.
  for (CellIndex c = 0; c < kCellCount; ++c) s.grid[c] = givens[c] ? solution[c] : 0;
  // The count is taken from the same mask as the placed digits, so it matches the nonzero cells
  // the solve starts with.
  s.filledCount = CountGivens(givens);
  s.logicOnly = true;
  Solve(s);
  return s;
}

// givenCount is the exact number of givens a puzzle of this level and symmetry must keep.
struct LevelCase {
  bool symmetrical;
  Level level;
  int givenCount;
};

// Lets gtest show a failing case as text, such as "symmetrical level 2", instead of raw bytes.
void PrintTo(const LevelCase& lc, std::ostream* os) {
  *os << (lc.symmetrical ? "symmetrical" : "plain") << " level " << static_cast<int>(lc.level);
}

class MadePuzzleTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(MadePuzzleTest, KeepsEveryPromiseOfItsLevel) {
  const LevelCase& lc = GetParam();
  // Four seeds per case; the trace tags each failure with the seed that caused it.
  for (std::uint64_t seed : {11u, 12u, 13u, 14u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const MadePuzzle made = Make(lc.symmetrical, lc.level, seed);
    const SolveState& s = made.state;

    EXPECT_EQ(CountGivens(made.givens), lc.givenCount);
    EXPECT_TRUE(IsCompleteValidGrid(s.grid));
    EXPECT_EQ(s.filledCount, 81);
    EXPECT_TRUE(s.logicOnly);
    // ASSERT ends the whole test at the first nonzero candidate, so any remaining seeds go
    // unchecked.
    for (CellIndex c = 0; c < kCellCount; ++c) ASSERT_EQ(s.candidates[c], 0) << "cell " << c;

    if (lc.symmetrical) {
      for (CellIndex c = 0; c < kCellCount; ++c) {
        // Cells c and 80 - c mirror through the centre, for example 0 and 80 or 10 and 70; cell 40
        // is its own mirror.
        EXPECT_EQ(made.givens[c], made.givens[80 - c]) << "cell " << c;
      }
      // Kept givens come in mirror pairs plus the centre, which explains the odd counts: 29 is 14
      // pairs and the centre, and Difficult's 26 is 13 pairs with no centre.
      EXPECT_EQ(made.givens[40], lc.level != Level::kDifficult);
    } else {
      // Plain puzzles always keep cell 80.
      EXPECT_TRUE(made.givens[80]);
    }

    // The givens, with their digits from Grid, lead back to Grid.
    const SolveState refilled = RefillByBoxScans(s.grid, made.givens);
    // The givens alone must let box scans rebuild exactly this solution, not merely some complete
    // grid.
    EXPECT_EQ(refilled.filledCount, 81);
    EXPECT_EQ(refilled.grid, s.grid);
  }
}

// Level values index this array: Difficult is 1, Moderate 2 and Easy 3, and slot 0 is unused. This
// gives names such as "PlainEasy".
std::string LevelCaseName(const ::testing::TestParamInfo<LevelCase>& info) {
  const char* const names[] = {"", "Difficult", "Moderate", "Easy"};
  return std::string(info.param.symmetrical ? "Symmetrical" : "Plain") +
         names[static_cast<int>(info.param.level)];
}

// Plain counts fall by two per level (29, 27, 25); symmetrical Difficult is 26 because its givens
// are pairs only.
INSTANTIATE_TEST_SUITE_P(Levels, MadePuzzleTest,
                         ::testing::Values(LevelCase{false, Level::kEasy, 29},
                                           LevelCase{false, Level::kModerate, 27},
                                           LevelCase{false, Level::kDifficult, 25},
                                           LevelCase{true, Level::kEasy, 29},
                                           LevelCase{true, Level::kModerate, 27},
                                           LevelCase{true, Level::kDifficult, 26}),
                         LevelCaseName);

// What an earlier solve left in the state (candidates set by grading, a
// stale count, trials allowed) does not change the puzzle made.
TEST(Makers, LeftoverStateHasNoEffect) {
  for (bool symmetrical : {false, true}) {
    SCOPED_TRACE(symmetrical ? "symmetrical" : "plain");
    const MadePuzzle clean = Make(symmetrical, Level::kModerate, 21);

    // The state is filled with a complete grid, full candidates, a wrong count, trials allowed and
    // a used trial mark, to show that MakePuzzle resets all of them.
    MadePuzzle dirty;
    dirty.state.grid = GridFromText(kCompleteGrid);
    dirty.state.candidates.fill(kAllCandidates);
    dirty.state.filledCount = 3;
    dirty.state.logicOnly = false;
    dirty.state.trialMark = kTrialMarkUsed;
    // The same seed as the clean run, so any difference can only come from the leftover state.
    RandomSource random = RandomSource::Replay(21);
    dirty.givens = MakePuzzle(Options(symmetrical, Level::kModerate), dirty.state, random);

    EXPECT_EQ(dirty.state.grid, clean.state.grid);
    EXPECT_EQ(dirty.givens, clean.givens);
    // MakePuzzle leaves every candidate at zero even though it started with all of them set.
    EXPECT_EQ(dirty.state.candidates, CandidateTable{});
  }
}

// Over a run of puzzles every cell that may be removed is removed somewhere:
// cells 0..79 in plain puzzles (cell 80 is never drawn), every mirror pair
// in symmetrical ones, the pair (0, 80) included.
TEST(Makers, EveryRemovableCellIsRemovedSomewhere) {
  for (bool symmetrical : {false, true}) {
    SCOPED_TRACE(symmetrical ? "symmetrical" : "plain");
    // Collects across 20 Easy puzzles (seeds 300 to 319) every cell that was left empty at least
    // once.
    GivenMask everRemoved{};
    for (std::uint64_t seed = 300; seed < 320; ++seed) {
      const MadePuzzle made = Make(symmetrical, Level::kEasy, seed);
      for (CellIndex c = 0; c < kCellCount; ++c) {
        if (!made.givens[c]) everRemoved[c] = true;
      }
    }
    for (CellIndex c = 0; c < kCellCount; ++c) {
      const bool neverRemoved = symmetrical ? c == 40 : c == 80;
      EXPECT_EQ(everRemoved[c], !neverRemoved) << "cell " << c;
    }
  }
}

TEST(Makers, ReplayedSourceMakesTheSamePuzzle) {
  for (bool symmetrical : {false, true}) {
    const MadePuzzle a = Make(symmetrical, Level::kDifficult, 77);
    const MadePuzzle b = Make(symmetrical, Level::kDifficult, 77);
    EXPECT_EQ(a.state.grid, b.state.grid);
    EXPECT_EQ(a.givens, b.givens);
  }
}

TEST(TrialSolve, SavesThePuzzleAndReportsAFilledGrid) {
  const Grid complete = GridFromText(kCompleteGrid);
  SolveState s;
  s.grid = complete;
  for (CellIndex c : {0, 10, 40, 44, 80}) s.grid[c] = 0;
  // 76 is 81 minus the five cells cleared above.
  s.filledCount = 76;
  s.logicOnly = true;
  const Grid puzzle = s.grid;
  // TrialSolve is expected to copy the unsolved puzzle into `saved` and fill `s.grid` in place.
  Grid saved{};

  EXPECT_TRUE(TrialSolve(s, saved));
  EXPECT_EQ(saved, puzzle);
  EXPECT_EQ(s.grid, complete);
}

TEST(TrialSolve, ReportsAGridBoxScansCannotFill) {
  SolveState s;
  s.grid = GridFromText(
      "1................................................................................");
  s.filledCount = 1;
  s.logicOnly = true;
  const Grid puzzle = s.grid;
  // `saved` starts as a different grid, so matching the puzzle afterwards proves it is overwritten
  // even when TrialSolve fails.
  Grid saved = GridFromText(kCompleteGrid);

  EXPECT_FALSE(TrialSolve(s, saved));
  EXPECT_EQ(saved, puzzle);
  EXPECT_LT(s.filledCount, 81);
}

}  // namespace
}  // namespace gridwright
