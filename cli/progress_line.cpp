/*
 * Update draws only once the clock has passed nextDraw_, which starts one second after
 * construction and then moves 250 ms past each draw. Each draw begins with a carriage return and
 * an erase to the end of the line, so the new text replaces the old one in place. Clear erases
 * only while shown_ says a line is up, so calling it again, or from the destructor, writes
 * nothing.
 */
#include "cli/progress_line.h"

#include <unistd.h>

#include <cstdio>

namespace gridwright::cli {

namespace {
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kRedrawEvery = std::chrono::milliseconds(250);
}  // namespace

ProgressLine::ProgressLine(std::string_view verb, bool outputOnStdout)
    : enabled_(isatty(STDERR_FILENO) == 1 && (!outputOnStdout || isatty(STDOUT_FILENO) != 1)),
      verb_(verb),
      start_(Clock::now()),
      nextDraw_(start_ + kQuietStart) {}

ProgressLine::~ProgressLine() { Clear(); }

void ProgressLine::Update(std::int64_t done, std::int64_t total, std::int64_t attempts) {
  if (!enabled_) return;
  const auto now = Clock::now();
  if (now < nextDraw_) return;
  nextDraw_ = now + kRedrawEvery;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  // Puzzles per second since construction: for example, 500 done after 2.0 s shows "(500/s)"...
  // no, "(250/s)". The guard keeps a zero elapsed time from dividing.
  const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0.0;
  if (total > 0) {
    std::fprintf(stderr, "\r\033[Kgridwright-cli: %.*s %lld of %lld puzzles (%.0f/s)",
                 static_cast<int>(verb_.size()), verb_.data(), static_cast<long long>(done),
                 static_cast<long long>(total), rate);
  } else {
    std::fprintf(stderr, "\r\033[Kgridwright-cli: %.*s %lld puzzles (%.0f/s)",
                 static_cast<int>(verb_.size()), verb_.data(), static_cast<long long>(done), rate);
  }
  if (attempts > 0) {
    std::fprintf(stderr, ", %lld attempts", static_cast<long long>(attempts));
  }
  std::fflush(stderr);
  shown_ = true;
}

void ProgressLine::Clear() {
  if (!shown_) return;
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
  shown_ = false;
}

}  // namespace gridwright::cli
