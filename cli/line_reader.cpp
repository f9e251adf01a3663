#include "line_reader.h"

#include <cerrno>
#include <cstring>

namespace gridwright::cli {

namespace {
constexpr std::size_t kBufferBytes = 1 << 16;
}

LineReader::LineReader(std::FILE* in) : in_(in), buffer_(kBufferBytes) {
  kept_.reserve(kMaxKeptBytes);
}

bool LineReader::Fill() {
  if (eof_) return false;
  begin_ = 0;
  end_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
  if (end_ == 0) {
    eof_ = true;
    if (std::ferror(in_)) {
      readFailed_ = true;
      readErrno_ = errno;
    }
    return false;
  }
  return true;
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
  if (!any || readFailed_) return false;
  if (lastByte_ == '\r') {
    if (kept_.size() == length_) kept_.pop_back();
    --length_;
  }
  ++lineNumber_;
  return true;
}

}  // namespace gridwright::cli
