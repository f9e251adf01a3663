// grade: reads puzzle lines, grades each with GradeTypedGrid, and writes one
// tab-separated result line per puzzle. Malformed lines are reported on the
// error stream and skipped; the run goes on to the end.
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

// Owns the input stream when it was opened from a file name.
class Input {
 public:
  explicit Input(const std::string& file)
      : stream_(file.empty() ? stdin : std::fopen(file.c_str(), "rb")),
        owned_(!file.empty()),
        openErrno_(stream_ == nullptr ? errno : 0) {}
  ~Input() {
    if (owned_ && stream_ != nullptr) std::fclose(stream_);
  }
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  std::FILE* stream() const { return stream_; }
  int openErrno() const { return openErrno_; }

 private:
  std::FILE* stream_;
  bool owned_;
  int openErrno_;
};

}  // namespace

int RunGrade(const GradeRequest& request, std::FILE* out, std::FILE* err) {
  const std::string name = request.file.empty() ? "<stdin>" : request.file;
  const std::string shownName = Escaped(name, 200);
  Input input(request.file);
  if (input.stream() == nullptr) {
    std::fprintf(err, "gridwright-cli: cannot open %s: %s\n", shownName.c_str(),
                 std::strerror(input.openErrno()));
    return kExitUsage;
  }

  LineReader reader(input.stream());
  ProgressLine progress("graded");
  std::string line;
  std::int64_t graded = 0;
  bool malformed = false;
  while (reader.Next()) {
    std::string_view text = reader.text();
    if (reader.lineNumber() == 1 && text.starts_with(kByteOrderMark)) {
      text.remove_prefix(kByteOrderMark.size());
    }
    if (IsBlank(reader) || text.starts_with('#')) continue;

    const ParseResult<TypedGrid> typed = ParsePuzzleLine(reader, text);
    if (!typed) {
      malformed = true;
      progress.Clear();
      std::fflush(out);  // keeps results and messages in order on a shared terminal
      std::fprintf(err, "gridwright-cli: %s:%lld: %s: %s\n", shownName.c_str(),
                   static_cast<long long>(reader.lineNumber()),
                   Escaped(typed.error(), kFaultBytes).c_str(),
                   Excerpt(text, kExcerptBytes).c_str());
      continue;
    }

    SolveState state;
    const GradeOutcome outcome = GradeTypedGrid(typed.value(), state);
    line.clear();
    AppendResultLine(line, typed.value(), outcome, state);
    if (std::fwrite(line.data(), 1, line.size(), out) != line.size()) break;
    progress.Update(++graded);
  }
  progress.Clear();

  if (reader.readFailed()) {
    std::fflush(out);
    std::fprintf(err, "gridwright-cli: cannot read %s: %s\n", shownName.c_str(),
                 std::strerror(reader.readErrno()));
    return kExitUsage;
  }
  if (std::fflush(out) != 0 || std::ferror(out)) {
    std::fputs("gridwright-cli: cannot write the output\n", err);
    return kExitBadInput;
  }
  return malformed ? kExitBadInput : kExitOk;
}

}  // namespace gridwright::cli
