// grade: reads puzzle lines, grades each with GradeTypedGrid, and writes one
// tab-separated result line per puzzle. Malformed lines are reported on the
// error stream and skipped; the run goes on to the end. explain reads its
// puzzles the same way (ForEachPuzzle).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "commands.h"
#include "diagnostics.h"
#include "engine/grading.h"
#include "line_reader.h"
#include "making/puzzle_record.h"
#include "progress_line.h"

namespace gridwright::cli {
namespace {

constexpr std::size_t kExcerptBytes = 32;
constexpr std::size_t kFaultBytes = 160;
// Malformed lines get a message each up to this many; the rest are counted.
constexpr std::int64_t kShownMalformed = 100;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(const LineReader& reader) {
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
  if (text.find(',') != std::string_view::npos) {
    const auto record = ReadPuzzleRecord(text);
    if (!record) return ParseResult<TypedGrid>::Fail("bad puzzle record: " + record.error());
    return ParseResult<TypedGrid>::Ok(TypedFromRecord(record.value()));
  }
  return ParseGridLine(text);
}

void AppendNumber(std::string& line, long long value) {
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  (void)ec;
  line.append(digits, end);
}

}  // namespace

// puzzle, solved|stuck, FilledCount, EffortCount, TrialMark, message, grid.
void AppendResultLine(std::string& line, const TypedGrid& typed, const GradeOutcome& outcome,
                      const SolveState& state) {
  for (const char cell : typed.cells) line += (cell >= '1' && cell <= '9') ? cell : '.';
  line += '\t';
  line += outcome.solved() ? "solved" : "stuck";
  line += '\t';
  AppendNumber(line, state.filledCount);
  line += '\t';
  AppendNumber(line, state.effortCount);
  line += '\t';
  AppendNumber(line, state.trialMark);
  line += '\t';
  line += GradeMessage(outcome.grade);
  line += '\t';
  for (const Digit d : state.grid) line += (d >= 0 && d <= 9) ? static_cast<char>('0' + d) : '?';
  line += '\n';
}

namespace {

// Owns the input descriptor when it was opened from a file name.
class Input {
 public:
  explicit Input(const std::string& file)
      : fd_(file.empty() ? STDIN_FILENO : open(file.c_str(), O_RDONLY | O_CLOEXEC)),
        owned_(!file.empty()),
        openErrno_(fd_ < 0 ? errno : 0) {}
  ~Input() {
    if (owned_ && fd_ >= 0) close(fd_);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  int fd() const { return fd_; }
  int openErrno() const { return openErrno_; }

 private:
  int fd_;
  bool owned_;
  int openErrno_;
};

}  // namespace

int ForEachPuzzle(const GradeRequest& request, LineOutput& out, std::FILE* err,
                  const StopSignals& stop, const PuzzleHandler& handle) {
  const std::string name = request.file.empty() ? "<stdin>" : request.file;
  const std::string shownName = Escaped(name, 200);
  Input input(request.file);
  if (input.fd() < 0) {
    std::fprintf(err, "gridwright-cli: cannot open %s: %s\n", shownName.c_str(),
                 std::strerror(input.openErrno()));
    return kExitUsage;
  }

  LineReader reader(input.fd(), stop.wakeFd());
  ProgressLine progress("graded");
  std::int64_t graded = 0;
  std::int64_t malformed = 0;
  while (!stop.stopRequested() && reader.Next()) {
    std::string_view text = reader.text();
    if (reader.lineNumber() == 1 && text.starts_with(kByteOrderMark)) {
      text.remove_prefix(kByteOrderMark.size());
    }
    if (IsBlank(reader) || text.starts_with('#')) continue;

    const ParseResult<TypedGrid> typed = ParsePuzzleLine(reader, text);
    if (!typed) {
      if (++malformed > kShownMalformed + 1) continue;
      progress.Clear();
      out.Flush();  // keeps results and messages in order on a shared terminal
      if (malformed > kShownMalformed) {
        std::fprintf(err,
                     "gridwright-cli: %s: more than %lld malformed lines; further ones are "
                     "only counted\n",
                     shownName.c_str(), static_cast<long long>(kShownMalformed));
        continue;
      }
      std::fprintf(err, "gridwright-cli: %s:%lld: %s: %s\n", shownName.c_str(),
                   static_cast<long long>(reader.lineNumber()),
                   Escaped(typed.error(), kFaultBytes).c_str(),
                   Excerpt(text, kExcerptBytes).c_str());
      continue;
    }

    if (!handle(typed.value(), reader.lineNumber())) break;
    progress.Update(++graded);
  }
  progress.Clear();

  const bool written = out.Flush();
  if (malformed > kShownMalformed) {
    std::fprintf(err, "gridwright-cli: %s: %lld malformed lines in all\n", shownName.c_str(),
                 static_cast<long long>(malformed));
  }
  if (reader.readFailed()) {
    std::fprintf(err, "gridwright-cli: cannot read %s: %s\n", shownName.c_str(),
                 std::strerror(reader.readErrno()));
    return kExitUsage;
  }
  if (!written) {
    ReportWriteFault(out, err);
    return kExitBadInput;
  }
  return malformed > 0 ? kExitBadInput : kExitOk;
}

int RunGrade(const GradeRequest& request, LineOutput& out, std::FILE* err,
             const StopSignals& stop) {
  std::string line;
  return ForEachPuzzle(request, out, err, stop, [&](const TypedGrid& typed, std::int64_t) {
    SolveState state;
    const GradeOutcome outcome = GradeTypedGrid(typed, state);
    line.clear();
    AppendResultLine(line, typed, outcome, state);
    return out.Add(line);
  });
}

}  // namespace gridwright::cli
