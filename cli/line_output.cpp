/*
 * Buffers whole lines and writes them to a descriptor with write, retrying partial and interrupted
 * writes; the first failure's errno is kept, and every later Add or Flush returns false.
 */
#include "cli/line_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace gridwright::cli {

LineOutput::LineOutput(int fd, bool lineBuffered)
    : fd_(fd), lineBuffered_(lineBuffered), buffer_(kBufferBytes) {}

bool LineOutput::Add(std::string_view line) {
  if (failed()) return false;
  if (used_ + line.size() > buffer_.size() && !Flush()) return false;
  if (line.size() > buffer_.size()) return WriteAll(line.data(), line.size());
  std::memcpy(buffer_.data() + used_, line.data(), line.size());
  used_ += line.size();
  return !lineBuffered_ || Flush();
}

bool LineOutput::Flush() {
  if (failed()) return false;
  const std::size_t size = used_;
  // used_ is cleared before writing, so lines held when a write fails are dropped, not retried.
  used_ = 0;
  return WriteAll(buffer_.data(), size);
}

// A signal arriving during a write interrupts it at most; the lines held
// are still written out whole.
bool LineOutput::WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd_, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A zero-byte write, or a failure that leaves errno at 0, is recorded as EIO, so failed()
      // still turns true.
      writeErrno_ = written < 0 && errno != 0 ? errno : EIO;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

void ReportWriteFault(const LineOutput& out, std::FILE* err) {
  std::fprintf(err, "gridwright-cli: cannot write the output: %s\n",
               std::strerror(out.writeErrno()));
}

}  // namespace gridwright::cli
