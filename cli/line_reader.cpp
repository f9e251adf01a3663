#include "cli/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gridwright::cli {

namespace {
constexpr std::size_t kBufferBytes = 1 << 16;
}

LineReader::LineReader(int fd, int wakeFd) : fd_(fd), wakeFd_(wakeFd), buffer_(kBufferBytes) {
  kept_.reserve(kMaxKeptBytes);
}

// True when the input has something to read (data, its end or an error),
// false when the wake-up descriptor became readable first. Polling first
// also makes input opened non-blocking wait rather than spin.
bool LineReader::WaitForInput() {
  pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  const nfds_t count = wakeFd_ >= 0 ? 2 : 1;
  for (;;) {
    if (poll(fds, count, -1) < 0) {
      if (errno == EINTR) continue;
      return true;  // the read that follows reports the fault, if any
    }
    return count == 1 || fds[1].revents == 0;
  }
}

bool LineReader::Fill() {
  if (eof_) return false;
  begin_ = 0;
  end_ = 0;
  for (;;) {
    if (!WaitForInput()) {
      stopped_ = eof_ = true;
      return false;
    }
    const ssize_t n = read(fd_, buffer_.data(), buffer_.size());
    if (n > 0) {
      end_ = static_cast<std::size_t>(n);
      return true;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    eof_ = true;
    if (n < 0) {
      readFailed_ = true;
      readErrno_ = errno;
    }
    return false;
  }
}

void LineReader::Append(const char* data, std::size_t n) {
  if (n == 0) return;
  if (kept_.size() < kMaxKeptBytes) {
    const std::size_t room = kMaxKeptBytes - kept_.size();
    kept_.append(data, n < room ? n : room);
  }
  length_ += n;
  lastByte_ = data[n - 1];
}

bool LineReader::Next() {
  kept_.clear();
  length_ = 0;
  lastByte_ = 0;
  bool any = false;  // something of this line was read, if only its '\n'
  for (;;) {
    if (begin_ == end_ && !Fill()) break;
    any = true;
    const char* start = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const void* newline = std::memchr(start, '\n', available);
    if (newline != nullptr) {
      const auto n = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
      Append(start, n);
      begin_ += n + 1;
      break;
    }
    Append(start, available);
    begin_ = end_;
  }
  if (!any || readFailed_ || stopped_) return false;
  if (lastByte_ == '\r') {
    if (kept_.size() == length_) kept_.pop_back();
    --length_;
  }
  ++lineNumber_;
  return true;
}

}  // namespace gridwright::cli
