#include "graded_making.h"

#include "making/makers.h"

namespace gridwright::cli {
namespace {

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

}  // namespace

GradedMaking::GradedMaking(const MakeRequest& request, bool gradeAlways)
    : request_(request),
      gradeAlways_(gradeAlways),
      random_(request.seed ? RandomSource::Replay(*request.seed) : RandomSource::FromClock()) {
  options_.level = request.level;
  options_.symmetrical = request.symmetrical;
}

GradedMaking::Outcome GradedMaking::Next(MadePuzzle& puzzle, const StopSignals& stop,
                                         const std::function<void()>& afterAttempt) {
  for (std::int64_t tries = 0; tries < request_.maxAttempts; ++tries) {
    if (tries > 0 && stop.stopRequested()) return Outcome::kStopped;
    SolveState state;
    puzzle.givens = MakePuzzle(options_, state, random_);
    puzzle.solution = state.grid;
    ++attempts_;
    const bool graded = request_.grade || gradeAlways_;
    if (graded) puzzle.grade = GradeOf(puzzle.solution, puzzle.givens);
    if (afterAttempt) afterAttempt();
    if (!request_.grade || puzzle.grade == *request_.grade) return Outcome::kMade;
  }
  return Outcome::kNotReached;
}

std::string GradedMaking::NotReachedMessage() const {
  std::string message = "none of ";
  message += std::to_string(request_.maxAttempts);
  message += request_.symmetrical ? " symmetrical " : " ";
  message += LevelName(request_.level);
  message += " puzzles in a row graded \"";
  message += GradeMessage(request_.grade.value_or(Grade::kNotPossible));
  message += "\"; another --level or a larger --max-attempts may reach it";
  return message;
}

}  // namespace gridwright::cli
