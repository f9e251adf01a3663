// Result lines to a file descriptor through a buffer that only ever holds
// whole lines.
//
// The buffer (64 KiB) is written out before a line that would not fit, so
// every write ends at a line end: however the run stops, the output never
// ends inside a line (short of SIGKILL during a write). Line-buffered output
// writes each line as soon as it is added.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <vector>

namespace gridwright::cli {

class LineOutput {
 public:
  static constexpr std::size_t kBufferBytes = 1 << 16;

  // Writes to `fd`, which stays open and owned by the caller.
  LineOutput(int fd, bool lineBuffered);

  // Adds whole lines, each with its '\n' (a puzzle's output may be several).
  // False once writing has failed.
  bool Add(std::string_view line);
  // Writes out every line held. False when this or an earlier write failed.
  bool Flush();

  bool failed() const { return writeErrno_ != 0; }
  // The errno of the failed write.
  int writeErrno() const { return writeErrno_; }

 private:
  bool WriteAll(const char* data, std::size_t size);

  int fd_;
  bool lineBuffered_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  int writeErrno_ = 0;
};

// The message for a failed write of `out`, on `err`.
void ReportWriteFault(const LineOutput& out, std::FILE* err);

}  // namespace gridwright::cli
