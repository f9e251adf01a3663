// The puzzle lines of an input, as grade and book read them: one puzzle a
// line, 81 characters or a puzzle record; blank lines, lines starting with
// '#' and a byte-order mark skipped. Each malformed line gets a message on
// the error stream, up to a limit; further ones are only counted.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "cli/line_reader.h"
#include "cli/stop_signals.h"
#include "engine/grading.h"

namespace gridwright::cli {

// Owns the input descriptor when it was opened from a file name; standard
// input for an empty name.
class Input {
 public:
  explicit Input(const std::string& file);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  int fd() const { return fd_; }
  int openErrno() const { return openErrno_; }

 private:
  int fd_;
  bool owned_;
  int openErrno_;
};

class PuzzleLines {
 public:
  // Malformed lines get a message each up to this many; the rest are counted.
  static constexpr std::int64_t kShownMalformed = 100;

  // Reads `fd` (see LineReader) and names it `shownName` in messages on
  // `err`. `beforeMessage` runs before each message, to clear a progress
  // line or write out results that came first; when it returns false (the
  // output failed) the message is not written and reading ends.
  PuzzleLines(int fd, const StopSignals& stop, std::string shownName, std::FILE* err,
              std::function<bool()> beforeMessage);

  // Moves to the next well-formed puzzle line. False at the end of the
  // input, on a read error, once `stop` has caught a signal, or when
  // `beforeMessage` ended reading.
  bool Next();
  const TypedGrid& puzzle() const { return puzzle_; }
  std::int64_t lineNumber() const { return reader_.lineNumber(); }
  std::int64_t malformed() const { return malformed_; }

  // After the last line: the total of malformed lines when some went
  // unreported, and the read error if any. False after a read error.
  bool Finish();

 private:
  LineReader reader_;
  const StopSignals& stop_;
  std::string shownName_;
  std::FILE* err_;
  std::function<bool()> beforeMessage_;
  TypedGrid puzzle_{};
  std::int64_t malformed_ = 0;
};

}  // namespace gridwright::cli
