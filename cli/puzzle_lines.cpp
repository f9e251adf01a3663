#include "cli/puzzle_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "cli/diagnostics.h"
#include "making/puzzle_record.h"

namespace gridwright::cli {
namespace {

constexpr std::size_t kExcerptBytes = 32;
constexpr std::size_t kFaultBytes = 160;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(const LineReader& reader) {
  // A truncated line never counts as blank, even when its kept part is all blanks, so it reaches
  // the "line too long" fault.
  if (reader.truncated()) return false;
  for (const char ch : reader.text()) {
    if (ch != ' ' && ch != '\t') return false;
  }
  return true;
}

// A record's givens as typed cells; the other cells empty.
TypedGrid TypedFromRecord(const PuzzleRecord& record) {
  TypedGrid typed = TypedGrid::Empty();
  for (CellIndex c = 0; c < kCellCount; ++c) {
    if (record.givens[c]) typed.cells[c] = static_cast<char>('0' + record.grid[c]);
  }
  return typed;
}

ParseResult<TypedGrid> ParsePuzzleLine(const LineReader& reader, std::string_view text) {
  if (reader.truncated()) {
    return ParseResult<TypedGrid>::Fail("line too long: " + std::to_string(reader.length()) +
                                        " characters");
  }
  // Any comma picks the record format; every other line goes to the grid-line parser.
  if (text.find(',') != std::string_view::npos) {
    const auto record = ReadPuzzleRecord(text);
    if (!record) return ParseResult<TypedGrid>::Fail("bad puzzle record: " + record.error());
    return ParseResult<TypedGrid>::Ok(TypedFromRecord(record.value()));
  }
  return ParseGridLine(text);
}

}  // namespace

Input::Input(const std::string& file)
    : fd_(file.empty() ? STDIN_FILENO : open(file.c_str(), O_RDONLY | O_CLOEXEC)),
      owned_(!file.empty()),
      openErrno_(fd_ < 0 ? errno : 0) {}

Input::~Input() {
  if (owned_ && fd_ >= 0) close(fd_);
}

PuzzleLines::PuzzleLines(int fd, const StopSignals& stop, std::string shownName, std::FILE* err,
                         std::function<bool()> beforeMessage)
    : reader_(fd, stop.wakeFd()),
      stop_(stop),
      shownName_(std::move(shownName)),
      err_(err),
      beforeMessage_(std::move(beforeMessage)) {}

bool PuzzleLines::Next() {
  while (!stop_.stopRequested() && reader_.Next()) {
    std::string_view text = reader_.text();
    if (reader_.lineNumber() == 1 && text.starts_with(kByteOrderMark)) {
      text.remove_prefix(kByteOrderMark.size());
    }
    if (IsBlank(reader_) || text.starts_with('#')) continue;

    const ParseResult<TypedGrid> typed = ParsePuzzleLine(reader_, text);
    if (typed) {
      puzzle_ = typed.value();
      return true;
    }
    if (++malformed_ > kShownMalformed + 1) continue;
    if (beforeMessage_ && !beforeMessage_()) return false;
    if (malformed_ > kShownMalformed) {
      std::fprintf(err_,
                   "gridwright-cli: %s: more than %lld malformed lines; further ones are "
                   "only counted\n",
                   shownName_.c_str(), static_cast<long long>(kShownMalformed));
      continue;
    }
    std::fprintf(err_, "gridwright-cli: %s:%lld: %s: %s\n", shownName_.c_str(),
                 static_cast<long long>(reader_.lineNumber()),
                 Escaped(typed.error(), kFaultBytes).c_str(), Excerpt(text, kExcerptBytes).c_str());
  }
  return false;
}

bool PuzzleLines::Finish() {
  if (malformed_ > kShownMalformed) {
    std::fprintf(err_, "gridwright-cli: %s: %lld malformed lines in all\n", shownName_.c_str(),
                 static_cast<long long>(malformed_));
  }
  if (reader_.readFailed()) {
    std::fprintf(err_, "gridwright-cli: cannot read %s: %s\n", shownName_.c_str(),
                 std::strerror(reader_.readErrno()));
    return false;
  }
  return true;
}

}  // namespace gridwright::cli
