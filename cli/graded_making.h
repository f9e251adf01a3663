// Making puzzles as a MakeRequest asks, shared by make and book: one random
// source for the whole run, and with a grade asked, puzzles made again
// until the grading of one gives that grade.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "arguments.h"
#include "engine/grading.h"
#include "engine/solve_state.h"
#include "making/makers.h"
#include "making/random_source.h"
#include "stop_signals.h"

namespace gridwright::cli {

struct MadePuzzle {
  Grid solution{};
  GivenMask givens{};
  Grade grade = Grade::kNotPossible;  // set when asked for or graded anyway
};

class GradedMaking {
 public:
  // `gradeAlways`: grade every puzzle, even with no grade asked, so that
  // MadePuzzle::grade is set.
  GradedMaking(const MakeRequest& request, bool gradeAlways);

  enum class Outcome { kMade, kNotReached, kStopped };

  // Makes the next puzzle into `puzzle`. kNotReached when maxAttempts
  // puzzles in a row missed the grade; kStopped when `stop` caught a signal
  // between attempts. `afterAttempt` runs after every attempt.
  Outcome Next(MadePuzzle& puzzle, const StopSignals& stop,
               const std::function<void()>& afterAttempt);

  // Every puzzle made so far, kept or not.
  std::int64_t attempts() const { return attempts_; }

  // The message for kNotReached, without the tool's name.
  std::string NotReachedMessage() const;

 private:
  MakeRequest request_;
  bool gradeAlways_;
  PuzzleOptions options_;  // the request's level and symmetry, for the makers
  RandomSource random_;
  std::int64_t attempts_ = 0;
};

}  // namespace gridwright::cli
