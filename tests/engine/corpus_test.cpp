// Grading whole public puzzle sets: every solved grid is the set's answer,
// every table ends empty, and the grades and effort of each set are pinned.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "engine/grading.h"
#include "tests/engine/engine_fixtures.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

bool IsCompletionOf(const Grid& grid, std::string_view puzzle) {
  for (CellIndex c = 0; c < kCellCount; ++c) {
    if (grid[c] < 1 || grid[c] > 9) return false;
    if (puzzle[c] >= '1' && puzzle[c] <= '9' && grid[c] != puzzle[c] - '0') return false;
    for (CellIndex x : PeersOf(c)) {
      if (grid[c] == grid[x]) return false;
    }
  }
  return true;
}

struct SetFigures {
  std::array<int, 5>
      grades;  // counts of kEasy, kModerate, kDifficult, kVeryDifficult, kNotPossible
  long effortSum;
};

// Grades every puzzle of a set with one solution each.
SetFigures GradeUniqueSet(const std::string& name, std::vector<EffortCount>* efforts = nullptr) {
  SetFigures f{{0, 0, 0, 0, 0}, 0};
  SolveState s;
  for (const SetEntry& e : LoadSet(name)) {
    const GradeOutcome o = GradeTypedGrid(Typed(e.puzzle), s);
    ++f.grades[static_cast<int>(o.grade)];
    f.effortSum += s.effortCount;
    if (efforts) efforts->push_back(s.effortCount);
    EXPECT_TRUE(o.solved()) << name << ": " << e.puzzle;
    EXPECT_EQ(LineFromGrid(s.grid), e.answer) << name << ": " << e.puzzle;
    EXPECT_EQ(s.filledCount, 81) << name << ": " << e.puzzle;
    EXPECT_TRUE(AllStruck(s.candidates)) << name << ": " << e.puzzle;
    EXPECT_EQ(s.trialMark == kTrialMarkUsed, o.grade == Grade::kVeryDifficult) << e.puzzle;
  }
  return f;
}

TEST(CorpusGrading, Euler96) {
  std::vector<EffortCount> efforts;
  const SetFigures f = GradeUniqueSet("euler96", &efforts);
  const std::vector<EffortCount> expected = {6,  11, 22, 12, 4,  41, 33, 3,  22, 61, 16, 8,  16,
                                             11, 11, 3,  3,  10, 5,  4,  16, 21, 11, 11, 21, 28,
                                             14, 11, 19, 23, 16, 19, 5,  5,  5,  5,  6,  7,  6,
                                             6,  22, 47, 30, 22, 23, 22, 30, 46, 54, 50};
  EXPECT_EQ(efforts, expected);
  EXPECT_EQ(f.grades, (std::array<int, 5>{16, 9, 15, 10, 0}));
  EXPECT_EQ(f.effortSum, 903);
}

TEST(CorpusGrading, SudokuExchangeEasy) {
  const SetFigures f = GradeUniqueSet("sudoku_exchange_easy");
  EXPECT_EQ(f.grades, (std::array<int, 5>{243, 215, 42, 0, 0}));
  EXPECT_EQ(f.effortSum, 4606);
}

TEST(CorpusGrading, SudokuExchangeMedium) {
  const SetFigures f = GradeUniqueSet("sudoku_exchange_medium");
  EXPECT_EQ(f.grades, (std::array<int, 5>{17, 103, 234, 146, 0}));
  EXPECT_EQ(f.effortSum, 11579);
}

// Hard puzzles: all need the trials, and 24 of them the search after the
// trials as well.
TEST(CorpusGrading, Top95) {
  const SetFigures f = GradeUniqueSet("top95");
  EXPECT_EQ(f.grades, (std::array<int, 5>{0, 0, 0, 95, 0}));
  EXPECT_EQ(f.effortSum, 38681);
}

// tdoku's test set: puzzles with one solution are solved to it; those with
// none are "Not possible !"; those with several are either finished by a
// trial (a valid completion of the givens) or "Not possible !".
TEST(CorpusGrading, TdokuTestsWithNoneOneOrSeveralSolutions) {
  std::map<std::string, std::array<int, 5>> tally;
  SolveState s;
  for (const SetEntry& e : LoadSet("tdoku_tests")) {
    const GradeOutcome o = GradeTypedGrid(Typed(e.puzzle), s);
    const std::string kind = e.answer.size() == 81 ? "unique" : e.answer;
    ++tally[kind][static_cast<int>(o.grade)];
    if (kind == "unique") {
      EXPECT_EQ(LineFromGrid(s.grid), e.answer) << e.puzzle;
    } else if (o.solved()) {
      EXPECT_EQ(kind, "multiple") << e.puzzle;
      EXPECT_TRUE(IsCompletionOf(s.grid, e.puzzle)) << e.puzzle;
      EXPECT_EQ(s.trialMark, kTrialMarkUsed) << e.puzzle;
    } else {
      EXPECT_LE(s.filledCount, 80) << e.puzzle;
      EXPECT_EQ(s.trialMark, kTrialMarkUsed) << e.puzzle;
    }
  }
  EXPECT_EQ(tally["unique"], (std::array<int, 5>{9, 0, 0, 9, 0}));
  EXPECT_EQ(tally["none"], (std::array<int, 5>{0, 0, 0, 0, 10}));
  EXPECT_EQ(tally["multiple"], (std::array<int, 5>{0, 0, 0, 3, 12}));
}

}  // namespace
}  // namespace gridwright
