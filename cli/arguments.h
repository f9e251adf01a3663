// The command line of gridwright-cli, validated into one request before any
// work starts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/grading.h"
#include "engine/parse_result.h"
#include "making/makers.h"

namespace gridwright::cli {

enum class OutputFormat { kGrid, kRecord };

// `make`: `count` puzzles of one level. With a seed, puzzle i (from 0) comes
// from its own random source, seeded by PuzzleSeed(seed, i), so the puzzles
// are the same whatever `jobs`; without one, each thread draws from its own
// clock-seeded source. With a grade, each puzzle is made again until its
// grading gives that grade, at most `maxAttempts` times, from the same
// source.
struct MakeRequest {
  Level level = Level::kEasy;
  bool symmetrical = false;
  std::int64_t count = 1;             // 1..kMaxCount
  std::optional<std::uint64_t> seed;  // none: seeded from the clock
  OutputFormat format = OutputFormat::kGrid;
  bool lineBuffered = false;        // each line written as soon as it is made
  std::optional<Grade> grade;       // kEasy, kModerate or kDifficult
  std::int64_t maxAttempts = 1000;  // 1..kMaxAttempts
  int jobs = 0;                     // threads, 1..kMaxJobs; 0: every CPU available
};

// `grade`: one puzzle a line from `file`, or standard input when empty.
struct GradeRequest {
  std::string file;
  bool lineBuffered = false;  // each result line written as soon as it is made
  int jobs = 0;               // threads, 1..kMaxJobs; 0: every CPU available
};

enum class Paper { kA4, kLetter };

// `book`: a PDF booklet of puzzles, then their solutions. The puzzles are
// made as `make` makes them, or read from `fromFile` when it is set.
struct BookRequest {
  std::string output;
  bool force = false;                   // an existing `output` is replaced
  MakeRequest making;                   // count, level, symmetry, grade, seed, jobs; format unused
  std::optional<std::string> fromFile;  // empty string: standard input
  int perPage = 4;                      // 1, 2, 4 or 6
  std::optional<Paper> paper;           // none: from the locale
  std::string title;                    // UTF-8, one line; empty for none
};

// `explain`: the input of `grade`, and each puzzle's solving steps before
// its grade line.
enum class ExplainFormat { kText, kJsonLines };
struct ExplainRequest {
  GradeRequest input;
  ExplainFormat format = ExplainFormat::kText;
};

struct HelpRequest {};
struct VersionRequest {};

using Request = std::variant<HelpRequest, VersionRequest, MakeRequest, GradeRequest, BookRequest,
                             ExplainRequest>;

inline constexpr std::int64_t kMaxCount = 1'000'000'000;
inline constexpr std::int64_t kMaxAttempts = 1'000'000;
inline constexpr int kMaxJobs = 1024;
// A booklet holds at most this many puzzles, made or read.
inline constexpr std::int64_t kMaxBookPuzzles = 10'000;
inline constexpr std::size_t kMaxTitleBytes = 200;

// `args` excludes the program name. A fault gets a one-line message naming
// the offending argument (escaped, so junk is never echoed raw).
ParseResult<Request> ParseArguments(std::span<const std::string_view> args);

// The short usage lines shown after an argument fault, and the full help.
std::string_view UsageText();
std::string_view HelpText();

}  // namespace gridwright::cli
