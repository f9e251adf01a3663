#include "arguments.h"

#include <charconv>
#include <vector>

#include "diagnostics.h"

namespace gridwright::cli {
namespace {

constexpr std::string_view kUsage =
    "Usage: gridwright-cli make --level easy|moderate|difficult [--symmetrical]\n"
    "                           [--count N] [--seed S] [--format grid|record]\n"
    "                           [--line-buffered]\n"
    "       gridwright-cli grade [--line-buffered] [--] [FILE]\n"
    "       gridwright-cli explain [--format text|jsonl] [--line-buffered]\n"
    "                              [--] [FILE]\n"
    "       gridwright-cli --help | --version\n";

constexpr std::string_view kHelp =
    "gridwright-cli: makes Sudoku puzzles, or grades puzzles and shows how the\n"
    "grader solves them, many at a time, with the same puzzle makers and the\n"
    "same grading as the Gridwright program.\n"
    "\n"
    "Usage: gridwright-cli make --level easy|moderate|difficult [--symmetrical]\n"
    "                           [--count N] [--seed S] [--format grid|record]\n"
    "                           [--line-buffered]\n"
    "       gridwright-cli grade [--line-buffered] [--] [FILE]\n"
    "       gridwright-cli explain [--format text|jsonl] [--line-buffered]\n"
    "                              [--] [FILE]\n"
    "       gridwright-cli --help | --version\n"
    "\n"
    "Options take their value as --name VALUE or --name=VALUE; an option\n"
    "given twice counts with its last value. -h, --help and -V, --version\n"
    "work anywhere among the arguments before \"--\".\n"
    "\n"
    "make  writes N new puzzles to standard output, one a line.\n"
    "  --level LEVEL    required: easy (29 givens), moderate (27 givens) or\n"
    "                   difficult (25 givens; 26 when symmetrical).\n"
    "  --symmetrical    givens symmetrical under a half turn about the centre:\n"
    "                   cell c is a given exactly when cell 80 - c is.\n"
    "  --count N        how many puzzles, 1 to 1000000000 (default 1).\n"
    "  --seed S         a whole number 0 to 18446744073709551615. The same seed\n"
    "                   with the same options gives the same puzzles every time;\n"
    "                   --seed S --count 1 gives the first puzzle of\n"
    "                   --seed S --count N. Without a seed the puzzles come\n"
    "                   from the clock and differ from run to run.\n"
    "  --format grid    (default) 81 characters, row by row from the top left:\n"
    "                   '1'..'9' a given, '.' an empty cell.\n"
    "  --format record  a puzzle record: the 81 digits of the solution, then the\n"
    "                   number of givens N, then the N given cells (0..80, row by\n"
    "                   row from the top left) in ascending order, all separated\n"
    "                   by single commas.\n"
    "\n"
    "grade  grades the puzzles of FILE, or of standard input when FILE is\n"
    "       missing or \"-\", with the solver of the program's blank-grid entry\n"
    "       (rules first, trial placements when they get stuck). After \"--\"\n"
    "       FILE may start with '-'.\n"
    "  Input: one puzzle a line, either 81 characters ('1'..'9' a given, '.'\n"
    "  or '0' an empty cell) or a puzzle record as written by make (a line with\n"
    "  a comma is read as a record; its givens are graded). Blank lines and\n"
    "  lines starting with '#' are skipped; lines may end in CR LF.\n"
    "  Output: for each puzzle one line of seven tab-separated columns:\n"
    "    1  the puzzle: 81 characters, '.' for an empty cell\n"
    "    2  solved or stuck\n"
    "    3  FilledCount: cells filled at the end, 0..81\n"
    "    4  EffortCount: the rule passes the solver made\n"
    "    5  TrialMark: 4 when the solver fell back to trial placements, else 0\n"
    "    6  the grade, as the program's window shows it:\n"
    "         Easy puzzle              solved with 8 passes or fewer\n"
    "         Moderate difficulty      solved with 9 to 15 passes\n"
    "         Difficult puzzle         solved with 16 passes or more\n"
    "         Very difficult puzzle !  solved, but trial placements were needed\n"
    "         Not possible !           stuck; also for givens that clash\n"
    "    7  the final grid: 81 digits, '0' for an empty cell: the solution when\n"
    "       solved, else what the solver left (the givens alone if they clash)\n"
    "  A malformed line (wrong length, a bad character, a bad record, more\n"
    "  than 1024 characters) gets one message on standard error,\n"
    "    gridwright-cli: FILE:LINE: FAULT: \"START OF THE LINE\"\n"
    "  (FILE is <stdin> for standard input; bytes that are not printable\n"
    "  ASCII are shown as \\xNN), and grading goes on with the next line.\n"
    "  After 100 such messages further malformed lines are only counted, and\n"
    "  a last message gives their total.\n"
    "\n"
    "explain  reads puzzles as grade does (same input, messages and exit\n"
    "         status) and writes, for each puzzle, the grader's steps and then\n"
    "         its grade. Cells are r1c1 to r9c9 (row, then column, from 1);\n"
    "         boxes 1 to 9 row by row from the top left. The steps: placements\n"
    "         by naked single (the cell's only candidate), box, row or column\n"
    "         single (the digit's only place in that unit); strikes by locked\n"
    "         candidates, hidden pair and hidden triple; trial guesses, each\n"
    "         standing or undone; and the search that decides a puzzle the\n"
    "         trials cannot. Strikes of digits that already stand in a cell's\n"
    "         row, column or box are not listed.\n"
    "  --format text    (default) one step a line, for example\n"
    "      r3c5 = 7   row single: 7 has one place left in row 3\n"
    "      locked candidates: 4 in box 5 lies in row 4; 4 struck from r4c1 r4c8\n"
    "      guess r2c7 = 5 (one of 5 9): stands\n"
    "                   with the steps inside a guess indented, and last the\n"
    "                   seven columns of grade.\n"
    "  --format jsonl   one JSON object a line; for each step\n"
    "      {\"line\": L, \"step\": K, \"rule\": R, \"place\": [CELL, DIGIT],\n"
    "       \"strikes\": [[CELL, DIGIT], ...], \"unit\": \"row 3\", \"depth\": D,\n"
    "       \"stands\": B}\n"
    "                   L the input line, K the step from 1, CELL 0 to 80 row\n"
    "                   by row; R one of \"naked single\", \"box single\",\n"
    "                   \"row single\", \"column single\", \"locked candidates\",\n"
    "                   \"hidden pair\", \"hidden triple\", \"guess\", \"guess undone\",\n"
    "                   \"search\". place: the placement, the guess, or the guess\n"
    "                   taken back, else null; strikes: the candidates struck;\n"
    "                   unit: \"row N\", \"column N\" or \"box N\" (the single's\n"
    "                   unit, the unit a locked digit's places lie in, the\n"
    "                   hidden subset's unit), else null; depth: 1 for a guess\n"
    "                   and the steps it leads to, up to its undoing, else 0;\n"
    "                   stands: whether the step is part of the final grid\n"
    "                   (false for every step of an undone guess, and for a\n"
    "                   search that finds no single solution). Then for the\n"
    "                   puzzle\n"
    "      {\"line\": L, \"solved\": B, \"filled\": F, \"effort\": E, \"trialMark\": T,\n"
    "       \"grade\": G, \"grid\": \"81 digits\"}\n"
    "                   with the values of grade's columns 2 to 7.\n"
    "\n"
    "Output is written in blocks of 64 KiB, or line by line to a terminal.\n"
    "  --line-buffered  (every command) writes each line as soon as it is\n"
    "                   made, for a program that waits for each answer.\n"
    "\n"
    "SIGINT, SIGTERM or SIGHUP stop a run: the puzzle in hand is finished (an\n"
    "input line still arriving is dropped), every whole output line is written\n"
    "out, never a part of one, and the tool then ends by that signal (a shell\n"
    "shows the status 128 + its number).\n"
    "\n"
    "When standard error is a terminal and standard output is not, a progress\n"
    "line on standard error follows runs that last longer than a second.\n"
    "\n"
    "Exit status:\n"
    "  0  everything was made, graded or explained\n"
    "  1  some input line was malformed (the other lines were graded), or the\n"
    "     output could not be written\n"
    "  2  bad arguments, or FILE could not be opened or read\n";

constexpr std::size_t kArgExcerpt = 40;

std::string Quoted(std::string_view arg) { return Excerpt(arg, kArgExcerpt); }

ParseResult<Request> Fail(std::string message) {
  return ParseResult<Request>::Fail(std::move(message));
}

// Decimal digits only, no sign; the whole text must be the number.
template <class T>
std::optional<T> ReadWholeNumber(std::string_view text) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits "--name=value" into name and value; other arguments stay whole.
struct Option {
  std::string_view name;
  std::optional<std::string_view> inlineValue;
};

Option SplitOption(std::string_view arg) {
  if (arg.starts_with("--")) {
    const auto eq = arg.find('=');
    if (eq != std::string_view::npos) return {arg.substr(0, eq), arg.substr(eq + 1)};
  }
  return {arg, std::nullopt};
}

constexpr std::string_view kLineBuffered = "--line-buffered";

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }
bool IsVersion(std::string_view arg) { return arg == "--version" || arg == "-V"; }

ParseResult<Request> ParseMake(std::span<const std::string_view> args) {
  MakeRequest request;
  bool levelSeen = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Option option = SplitOption(args[i]);
    // Takes the option's value from "--name=value" or from the next argument.
    auto value = [&]() -> std::optional<std::string_view> {
      if (option.inlineValue) return option.inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    if (option.name == "--symmetrical") {
      if (option.inlineValue) return Fail("--symmetrical takes no value");
      request.symmetrical = true;
    } else if (option.name == kLineBuffered) {
      if (option.inlineValue) return Fail("--line-buffered takes no value");
      request.lineBuffered = true;
    } else if (option.name == "--level") {
      const auto text = value();
      if (!text) return Fail("--level needs a value: easy, moderate or difficult");
      if (*text == "easy") {
        request.level = Level::kEasy;
      } else if (*text == "moderate") {
        request.level = Level::kModerate;
      } else if (*text == "difficult") {
        request.level = Level::kDifficult;
      } else {
        return Fail("unknown level " + Quoted(*text) + " (easy, moderate or difficult)");
      }
      levelSeen = true;
    } else if (option.name == "--count") {
      const auto text = value();
      if (!text) return Fail("--count needs a value");
      const auto count = ReadWholeNumber<std::int64_t>(*text);
      if (!count || *count < 1 || *count > kMaxCount) {
        return Fail("--count must be a whole number from 1 to 1000000000, not " + Quoted(*text));
      }
      request.count = *count;
    } else if (option.name == "--seed") {
      const auto text = value();
      if (!text) return Fail("--seed needs a value");
      const auto seed = ReadWholeNumber<std::uint64_t>(*text);
      if (!seed) {
        return Fail("--seed must be a whole number from 0 to 18446744073709551615, not " +
                    Quoted(*text));
      }
      request.seed = *seed;
    } else if (option.name == "--format") {
      const auto text = value();
      if (!text) return Fail("--format needs a value: grid or record");
      if (*text == "grid") {
        request.format = OutputFormat::kGrid;
      } else if (*text == "record") {
        request.format = OutputFormat::kRecord;
      } else {
        return Fail("unknown format " + Quoted(*text) + " (grid or record)");
      }
    } else {
      return Fail("make: unknown argument " + Quoted(args[i]));
    }
  }
  if (!levelSeen) return Fail("make needs --level easy, moderate or difficult");
  return ParseResult<Request>::Ok(request);
}

// The input arguments of grade and explain: --line-buffered, "--", FILE.
ParseResult<Request> ParseGrade(std::span<const std::string_view> args,
                                std::string_view command = "grade") {
  GradeRequest request;
  bool fileSeen = false;
  bool optionsEnded = false;
  for (const std::string_view arg : args) {
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!optionsEnded && arg == kLineBuffered) {
      request.lineBuffered = true;
      continue;
    }
    if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      return Fail(std::string(command) + ": unknown option " + Quoted(arg));
    }
    if (fileSeen) {
      return Fail(std::string(command) + " takes at most one FILE, not also " + Quoted(arg));
    }
    if (arg.empty()) return Fail(std::string(command) + ": FILE must not be empty");
    fileSeen = true;
    if (arg != "-") request.file = std::string(arg);
  }
  return ParseResult<Request>::Ok(request);
}

// explain takes grade's arguments and --format text|jsonl before "--".
ParseResult<Request> ParseExplain(std::span<const std::string_view> args) {
  ExplainRequest request;
  std::vector<std::string_view> inputArgs;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Option option = SplitOption(args[i]);
    optionsEnded = optionsEnded || args[i] == "--";
    if (optionsEnded || option.name != "--format") {
      inputArgs.push_back(args[i]);
      continue;
    }
    std::optional<std::string_view> text = option.inlineValue;
    if (!text && i + 1 < args.size()) text = args[++i];
    if (!text) return Fail("--format needs a value: text or jsonl");
    if (*text == "text") {
      request.format = ExplainFormat::kText;
    } else if (*text == "jsonl") {
      request.format = ExplainFormat::kJsonLines;
    } else {
      return Fail("unknown format " + Quoted(*text) + " (text or jsonl)");
    }
  }
  const auto input = ParseGrade(inputArgs, "explain");
  if (!input) return input;
  request.input = std::get<GradeRequest>(input.value());
  return ParseResult<Request>::Ok(request);
}

}  // namespace

ParseResult<Request> ParseArguments(std::span<const std::string_view> args) {
  if (args.empty()) return Fail("a command is needed: make, grade or explain");
  // Help or version anywhere before "--" wins over every other argument, so
  // "make --help" and "grade -V" work; the first of the two counts.
  for (const std::string_view arg : args) {
    if (arg == "--") break;
    if (IsHelp(arg)) return ParseResult<Request>::Ok(HelpRequest{});
    if (IsVersion(arg)) return ParseResult<Request>::Ok(VersionRequest{});
  }
  const std::string_view command = args.front();
  const auto rest = args.subspan(1);
  if (command == "help") return ParseResult<Request>::Ok(HelpRequest{});
  if (command == "make") return ParseMake(rest);
  if (command == "grade") return ParseGrade(rest);
  if (command == "explain") return ParseExplain(rest);
  return Fail("unknown command " + Quoted(command) + " (make, grade or explain)");
}

std::string_view UsageText() { return kUsage; }
std::string_view HelpText() { return kHelp; }

}  // namespace gridwright::cli
