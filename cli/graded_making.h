// Making puzzles as a MakeRequest asks, shared by make and book. With a
// seed, each puzzle comes from a random source of its own (PuzzleSeed);
// without one, from the clock-seeded source of the thread that makes it.
// With a grade asked, a puzzle is made again from the same source until the
// grading of one gives that grade.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "cli/arguments.h"
#include "cli/progress_line.h"
#include "cli/stop_signals.h"
#include "engine/grading.h"
#include "engine/solve_state.h"
#include "making/makers.h"
#include "making/random_source.h"

namespace gridwright::cli {

struct MadePuzzle {
  Grid solution{};
  GivenMask givens{};
  Grade grade = Grade::kNotPossible;  // set when asked for or graded anyway
};

// One thread's maker: holds the clock-seeded source of an unseeded run.
class GradedMaking {
 public:
  // `gradeAlways`: grade every puzzle, even with no grade asked, so that
  // MadePuzzle::grade is set.
  GradedMaking(const MakeRequest& request, bool gradeAlways);

  enum class Outcome { kMade, kNotReached, kStopped };

  // Makes puzzle `index` (from 0) of the run into `puzzle`. kNotReached
  // when maxAttempts puzzles in a row missed the grade; kStopped when
  // `stop` caught a signal between attempts. `afterAttempt` runs after
  // every attempt.
  Outcome Make(std::int64_t index, MadePuzzle& puzzle, const StopSignals& stop,
               const std::function<void()>& afterAttempt);

 private:
  Outcome MakeFrom(RandomSource& random, MadePuzzle& puzzle, const StopSignals& stop,
                   const std::function<void()>& afterAttempt);

  MakeRequest request_;
  bool gradeAlways_;
  PuzzleOptions options_;  // the request's level and symmetry, for the makers
  RandomSource clockSource_;
};

// The message for a grade not reached within --max-attempts, without the
// tool's name.
std::string NotReachedMessage(const MakeRequest& request);

// Makes the request's `count` puzzles on JobsFor(request.jobs) threads and
// hands each to `take`, in order, on one thread at a time; `take` returns
// false to end the run (its output failed). `progress` counts the puzzles
// taken, and with a grade asked the attempts in all. Returns kMade when
// every puzzle was taken or `take` ended the run; kNotReached when a
// puzzle missed its grade (the puzzles before it were taken); kStopped
// when `stop` caught a signal (the puzzles finished before were taken).
GradedMaking::Outcome MakeInOrder(const MakeRequest& request, bool gradeAlways,
                                  const StopSignals& stop, ProgressLine& progress,
                                  const std::function<bool(const MadePuzzle&)>& take);

}  // namespace gridwright::cli
