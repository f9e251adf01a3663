/*
 * Makes a run of puzzles, optionally of one grade, and hands them to a take callback in index
 * order. GradedMaking retries MakePuzzle from one random source until the grade matches or
 * maxAttempts runs out; MakeInOrder runs it on this thread or, for more than one job, runs one
 * GradedMaking per worker in an OrderedJobs pool. The first result that is not kMade ends the run.
 */
#include "cli/graded_making.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "cli/ordered_jobs.h"
#include "cli/puzzle_seed.h"
#include "making/makers.h"

namespace gridwright::cli {
namespace {

// Grades only the givens: the solution digits of given cells go into the typed grid, and every
// other cell stays as TypedGrid::Empty leaves it.
Grade GradeOf(const Grid& solution, const GivenMask& givens) {
  TypedGrid typed = TypedGrid::Empty();
  for (CellIndex c = 0; c < kCellCount; ++c) {
    if (givens[c]) typed.cells[c] = static_cast<char>('0' + solution[c]);
  }
  SolveState state;
  return GradeTypedGrid(typed, state).grade;
}

std::string_view LevelName(Level level) {
  switch (level) {
    case Level::kEasy:
      return "easy";
    case Level::kModerate:
      return "moderate";
    case Level::kDifficult:
      return "difficult";
  }
  return "?";
}

using Outcome = GradedMaking::Outcome;

// --jobs 1: the puzzles one after another on this thread; an unseeded run
// draws them all from one clock-seeded source.
Outcome MakeOneByOne(const MakeRequest& request, bool gradeAlways, const StopSignals& stop,
                     ProgressLine& progress, const std::function<bool(const MadePuzzle&)>& take) {
  GradedMaking making(request, gradeAlways);
  MadePuzzle puzzle;
  std::int64_t attempts = 0;
  for (std::int64_t made = 0; made < request.count; ++made) {
    if (stop.stopRequested()) return Outcome::kStopped;
    // Only a graded run shows its attempts, which then exceed the puzzles.
    const auto outcome = making.Make(made, puzzle, stop, [&] {
      ++attempts;
      progress.Update(made, request.count, request.grade ? attempts : 0);
    });
    if (outcome != Outcome::kMade) return outcome;
    if (!take(puzzle)) break;
  }
  return Outcome::kMade;
}

struct MadeOrMissed {
  MadePuzzle puzzle;
  // Starts as kStopped, so a worker that returns early on a stop request delivers a stopped
  // result.
  Outcome outcome = Outcome::kStopped;
};

Outcome MakeOnThreads(const MakeRequest& request, bool gradeAlways, int jobs,
                      const StopSignals& stop, ProgressLine& progress,
                      const std::function<bool(const MadePuzzle&)>& take) {
  // One maker a thread, each read from the clock at its own moment.
  std::vector<GradedMaking> makers;
  makers.reserve(static_cast<std::size_t>(jobs));
  // Each job uses the maker at the worker number the pool passes it, so an unseeded run keeps one
  // clock source per worker.
  for (int worker = 0; worker < jobs; ++worker) makers.emplace_back(request, gradeAlways);
  std::mutex progressMutex;  // the progress line is drawn by any thread
  std::atomic<std::int64_t> attempts = 0;
  std::atomic<std::int64_t> taken = 0;
  Outcome ending = Outcome::kMade;

  OrderedJobs<std::int64_t, MadeOrMissed> pool(
      jobs, static_cast<std::size_t>(jobs) * kWindowPerJob,
      [&](int worker, const std::int64_t& index, MadeOrMissed& result) {
        if (stop.stopRequested()) {
          result.outcome = Outcome::kStopped;
          return;
        }
        result.outcome =
            makers[static_cast<std::size_t>(worker)].Make(index, result.puzzle, stop, [&] {
              const std::int64_t all = ++attempts;
              std::lock_guard lock(progressMutex);
              // taken is read without the lock and may lag the puzzles already made; the lock only
              // keeps two threads from drawing the line at once.
              progress.Update(taken, request.count, request.grade ? all : 0);
            });
      },
      [&](const std::int64_t&, MadeOrMissed& result) {
        // Runs one at a time, in index order; the first missed or stopped result records its
        // outcome, and returning false ends the run.
        if (result.outcome != Outcome::kMade) {
          ending = result.outcome;
          return false;
        }
        if (!take(result.puzzle)) return false;
        ++taken;
        return true;
      });
  for (std::int64_t index = 0; index < request.count; ++index) {
    if (stop.stopRequested() || !pool.Submit(index)) break;
  }
  pool.Finish();
  // A stop that only ended submitting, with no stopped result delivered, would leave ending at
  // kMade; this turns such a short run into kStopped.
  if (ending == Outcome::kMade && stop.stopRequested() && taken < request.count) {
    return Outcome::kStopped;
  }
  return ending;
}

}  // namespace

GradedMaking::GradedMaking(const MakeRequest& request, bool gradeAlways)
    : request_(request), gradeAlways_(gradeAlways), clockSource_(RandomSource::FromClock()) {
  options_.level = request.level;
  options_.symmetrical = request.symmetrical;
}

Outcome GradedMaking::Make(std::int64_t index, MadePuzzle& puzzle, const StopSignals& stop,
                           const std::function<void()>& afterAttempt) {
  // Unseeded, each call continues this maker's clock source; seeded, puzzle `index` always starts
  // from PuzzleSeed(seed, index), whichever thread makes it.
  if (!request_.seed) return MakeFrom(clockSource_, puzzle, stop, afterAttempt);
  RandomSource own = RandomSource::Replay(PuzzleSeed(*request_.seed, index));
  return MakeFrom(own, puzzle, stop, afterAttempt);
}

Outcome GradedMaking::MakeFrom(RandomSource& random, MadePuzzle& puzzle, const StopSignals& stop,
                               const std::function<void()>& afterAttempt) {
  for (std::int64_t tries = 0; tries < request_.maxAttempts; ++tries) {
    // Never checked before the first attempt, so each call makes at least one puzzle when
    // maxAttempts is above 0; with maxAttempts 0 it returns kNotReached at once.
    if (tries > 0 && stop.stopRequested()) return Outcome::kStopped;
    SolveState state;
    puzzle.givens = MakePuzzle(options_, state, random);
    puzzle.solution = state.grid;
    const bool graded = request_.grade || gradeAlways_;
    if (graded) puzzle.grade = GradeOf(puzzle.solution, puzzle.givens);
    if (afterAttempt) afterAttempt();
    // With a grade asked, a miss loops to another attempt from the same source.
    if (!request_.grade || puzzle.grade == *request_.grade) return Outcome::kMade;
  }
  return Outcome::kNotReached;
}

std::string NotReachedMessage(const MakeRequest& request) {
  std::string message = "none of ";
  message += std::to_string(request.maxAttempts);
  message += request.symmetrical ? " symmetrical " : " ";
  message += LevelName(request.level);
  message += " puzzles in a row graded \"";
  message += GradeMessage(request.grade.value_or(Grade::kNotPossible));
  message += "\"; another --level or a larger --max-attempts may reach it";
  return message;
}

Outcome MakeInOrder(const MakeRequest& request, bool gradeAlways, const StopSignals& stop,
                    ProgressLine& progress, const std::function<bool(const MadePuzzle&)>& take) {
  // Never more threads than puzzles: with JobsFor giving 8 and a count of 3, 3 workers run.
  const std::int64_t jobs = std::min<std::int64_t>(JobsFor(request.jobs), request.count);
  if (jobs <= 1) return MakeOneByOne(request, gradeAlways, stop, progress, take);
  return MakeOnThreads(request, gradeAlways, static_cast<int>(jobs), stop, progress, take);
}

}  // namespace gridwright::cli
