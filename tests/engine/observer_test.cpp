// The solve observer: watching a solve changes nothing in its outcome, and
// the steps come in the shape the observer's readers rely on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/solve_observer.h"
#include "tests/engine/engine_fixtures.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

class Recorder : public SolveObserver {
 public:
  void OnStep(const SolveStep& step) override { steps.push_back(step); }
  std::vector<SolveStep> steps;
};

class ObservedGrading : public ::testing::TestWithParam<const char*> {};

// Every field a caller reads after grading, and the table beside them.
TEST_P(ObservedGrading, GivesTheSameOutcomeAsAPlainOne) {
  int puzzles = 0;
  for (const SetEntry& e : LoadSet(GetParam())) {
    SolveState plain, watched;
    Recorder recorder;
    const GradeOutcome a = GradeTypedGrid(Typed(e.puzzle), plain);
    const GradeOutcome b = GradeTypedGrid(Typed(e.puzzle), watched, &recorder);
    EXPECT_EQ(a.grade, b.grade) << e.puzzle;
    EXPECT_EQ(a.typedCount, b.typedCount) << e.puzzle;
    EXPECT_EQ(LineFromGrid(plain.grid), LineFromGrid(watched.grid)) << e.puzzle;
    EXPECT_EQ(plain.filledCount, watched.filledCount) << e.puzzle;
    EXPECT_EQ(plain.effortCount, watched.effortCount) << e.puzzle;
    EXPECT_EQ(plain.trialMark, watched.trialMark) << e.puzzle;
    EXPECT_TRUE(SameTable(plain.candidates, watched.candidates)) << e.puzzle;
    EXPECT_FALSE(recorder.steps.empty()) << e.puzzle;
    ++puzzles;
  }
  EXPECT_GT(puzzles, 0);
}

INSTANTIATE_TEST_SUITE_P(CorpusSets, ObservedGrading,
                         ::testing::Values("euler96", "sudoku_exchange_easy",
                                           "sudoku_exchange_medium", "top95", "tdoku_tests"),
                         [](const auto& info) { return std::string(info.param); });

// Making mode: the observed build of the engine also runs with an empty
// table, where only box singles place, and reports exactly those.
TEST(ObservedSolve, MakingModeReportsBoxSinglesOnly) {
  constexpr std::string_view kEuler1 =
      "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
  SolveState plain = MakingState(kEuler1), watched = MakingState(kEuler1);
  Recorder recorder;
  Solve(plain);
  Solve(watched, &recorder);
  EXPECT_EQ(LineFromGrid(plain.grid), LineFromGrid(watched.grid));
  EXPECT_EQ(plain.effortCount, watched.effortCount);
  EXPECT_EQ(static_cast<int>(recorder.steps.size()),
            watched.filledCount - MakingState(kEuler1).filledCount);
  for (const SolveStep& step : recorder.steps) {
    EXPECT_EQ(step.rule, StepRule::kBoxSingle);
    EXPECT_EQ(watched.grid[step.cell], step.digit);
  }
}

// A guess is followed by its undoing, or stands at the end; the trial's
// steps in between are all that separate a guess from its undoing.
TEST(ObservedSolve, EveryGuessIsUndoneOrIsTheLast) {
  for (const SetEntry& e : LoadSet("top95")) {
    SolveState s;
    Recorder recorder;
    GradeTypedGrid(Typed(e.puzzle), s, &recorder);
    const SolveStep* open = nullptr;
    for (const SolveStep& step : recorder.steps) {
      if (step.rule == StepRule::kGuess) {
        ASSERT_EQ(open, nullptr) << e.puzzle;
        const int choices = CountBits(step.digits);
        EXPECT_TRUE(choices == 2 || choices == 3) << e.puzzle;
        EXPECT_TRUE(step.digits & (1u << step.digit)) << e.puzzle;
        open = &step;
      } else if (step.rule == StepRule::kGuessUndone) {
        ASSERT_NE(open, nullptr) << e.puzzle;
        EXPECT_EQ(step.cell, open->cell);
        EXPECT_EQ(step.digit, open->digit);
        open = nullptr;
      }
    }
    if (open != nullptr) {
      EXPECT_EQ(s.grid[open->cell], open->digit) << e.puzzle;
      EXPECT_NE(recorder.steps.back().rule, StepRule::kSearch) << e.puzzle;
    }
  }
}

}  // namespace
}  // namespace gridwright
