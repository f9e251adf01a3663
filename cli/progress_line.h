// A one-line progress report on standard error for long runs, redrawn in
// place. Shown only when standard error is a terminal and standard output
// is not (output lines on the terminal show the progress themselves; a
// command that writes nothing there shows it whenever standard error is a
// terminal), and only once a run has lasted a second.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace gridwright::cli {

class ProgressLine {
 public:
  // `verb` names the work done, e.g. "graded". `outputOnStdout`: the
  // command writes its results to standard output.
  explicit ProgressLine(std::string_view verb, bool outputOnStdout = true);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // Reports `done` puzzles so far, of `total` when total > 0, and the
  // puzzles made in all when `attempts` > 0. Cheap enough to call for every
  // puzzle: it redraws at most four times a second.
  void Update(std::int64_t done, std::int64_t total = 0, std::int64_t attempts = 0);
  // Removes the line, e.g. before another message goes to standard error.
  void Clear();

 private:
  using Clock = std::chrono::steady_clock;
  bool enabled_;
  bool shown_ = false;
  std::string_view verb_;
  Clock::time_point start_;
  Clock::time_point nextDraw_;
};

}  // namespace gridwright::cli
