// The command line of gridwright-cli, validated into one request before any
// work starts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/parse_result.h"
#include "making/makers.h"

namespace gridwright::cli {

enum class OutputFormat { kGrid, kRecord };

// `make`: `count` puzzles of one level, from one random source for the run.
struct MakeRequest {
  Level level = Level::kEasy;
  bool symmetrical = false;
  std::int64_t count = 1;             // 1..kMaxCount
  std::optional<std::uint64_t> seed;  // none: seeded from the clock
  OutputFormat format = OutputFormat::kGrid;
  bool lineBuffered = false;  // each line written as soon as it is made
};

// `grade`: one puzzle a line from `file`, or standard input when empty.
struct GradeRequest {
  std::string file;
  bool lineBuffered = false;  // each result line written as soon as it is made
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

using Request =
    std::variant<HelpRequest, VersionRequest, MakeRequest, GradeRequest, ExplainRequest>;

inline constexpr std::int64_t kMaxCount = 1'000'000'000;

// `args` excludes the program name. A fault gets a one-line message naming
// the offending argument (escaped, so junk is never echoed raw).
ParseResult<Request> ParseArguments(std::span<const std::string_view> args);

// The short usage lines shown after an argument fault, and the full help.
std::string_view UsageText();
std::string_view HelpText();

}  // namespace gridwright::cli
