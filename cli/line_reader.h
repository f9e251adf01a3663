// Reads input one line at a time, however long a line is, in bounded
// memory: of each line only the first kMaxKeptBytes are kept, but its full
// length is counted. A well-formed input line is far shorter than that (a
// puzzle record has at most about 400 characters), so a line that does not
// fit is malformed anyway and only its length and start are needed.
//
// Reads go straight to the file descriptor and return what is there, so a
// line is seen as soon as it arrives on a pipe. A wait for input also
// watches a wake-up descriptor (see StopSignals): once that is readable,
// reading ends as at the end of the input, the line in hand dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gridwright::cli {

class LineReader {
 public:
  static constexpr std::size_t kMaxKeptBytes = 1024;

  // Reads from `fd`, which stays open and owned by the caller; `wakeFd`
  // is -1 or a descriptor that becomes readable when reading must stop.
  explicit LineReader(int fd, int wakeFd = -1);

  // Moves to the next line. A final line without '\n' still counts; one
  // trailing '\r' is dropped (CR LF line ends). False at the end of the
  // input, on a read error (see readFailed()) or when woken (stopped()).
  bool Next();

  // The line's first bytes (all of it unless truncated()).
  std::string_view text() const { return kept_; }
  // Full length of the line in bytes, without its line end.
  std::size_t length() const { return length_; }
  bool truncated() const { return length_ > kept_.size(); }
  // 1 for the first line.
  std::int64_t lineNumber() const { return lineNumber_; }
  bool readFailed() const { return readFailed_; }
  // Reading ended through the wake-up descriptor.
  bool stopped() const { return stopped_; }
  // The errno of the failed read.
  int readErrno() const { return readErrno_; }

 private:
  bool Fill();
  bool WaitForInput();
  void Append(const char* data, std::size_t n);

  int fd_;
  int wakeFd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  bool readFailed_ = false;
  bool stopped_ = false;
  int readErrno_ = 0;

  std::string kept_;
  std::size_t length_ = 0;
  char lastByte_ = 0;
  std::int64_t lineNumber_ = 0;
};

}  // namespace gridwright::cli
