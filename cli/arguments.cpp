/*
 * Turns the command-line words, starting with the command word, into one Request (help, version,
 * or a make, grade, explain or book request) or into the message of the first fault found.
 * ParseArguments scans for help and version before "--", then hands the remaining words to one
 * parser per command. make and book share ReadMakingOption, which pulls each option through an
 * ArgCursor that splits "--name=value" and otherwise takes the value from the next word. explain
 * removes its own --format and passes everything else to the grade parser. Every parser returns at
 * the first fault, so later faults in the same command line are not reported.
 */
#include "cli/arguments.h"

#include <charconv>
#include <string>
#include <vector>

#include "cli/diagnostics.h"

namespace gridwright::cli {
namespace {

// Returned by UsageText. The same usage lines open kHelp, so a change to one needs the same change
// in the other.
constexpr std::string_view kUsage =
    "Usage: gridwright-cli make --level easy|moderate|difficult [--symmetrical]\n"
    "                           [--grade easy|moderate|difficult] [--max-attempts N]\n"
    "                           [--count N] [--seed S] [--format grid|record]\n"
    "                           [--jobs N] [--line-buffered]\n"
    "       gridwright-cli grade [--jobs N] [--line-buffered] [--] [FILE]\n"
    "       gridwright-cli explain [--format text|jsonl] [--jobs N]\n"
    "                              [--line-buffered] [--] [FILE]\n"
    "       gridwright-cli book -o FILE.pdf [--force] [MAKE OPTIONS | --from FILE]\n"
    "                           [--per-page 1|2|4|6] [--paper a4|letter] [--title TEXT]\n"
    "       gridwright-cli --help | --version\n";

// Returned by HelpText. The limits it states (counts, attempts, jobs, title bytes, booklet size)
// are checked by the parsers below through named constants and fixed messages, and must be kept in
// step with them.
constexpr std::string_view kHelp =
    "gridwright-cli: makes Sudoku puzzles, grades puzzles and shows how the\n"
    "grader solves them, or prints booklets of puzzles, many at a time, with\n"
    "the same puzzle makers, the same grading and the same printed grid as\n"
    "the Gridwright program.\n"
    "\n"
    "Usage: gridwright-cli make --level easy|moderate|difficult [--symmetrical]\n"
    "                           [--grade easy|moderate|difficult] [--max-attempts N]\n"
    "                           [--count N] [--seed S] [--format grid|record]\n"
    "                           [--jobs N] [--line-buffered]\n"
    "       gridwright-cli grade [--jobs N] [--line-buffered] [--] [FILE]\n"
    "       gridwright-cli explain [--format text|jsonl] [--jobs N]\n"
    "                              [--line-buffered] [--] [FILE]\n"
    "       gridwright-cli book -o FILE.pdf [--force] [MAKE OPTIONS | --from FILE]\n"
    "                           [--per-page 1|2|4|6] [--paper a4|letter] [--title TEXT]\n"
    "       gridwright-cli --help | --version\n"
    "\n"
    "Options take their value as --name VALUE or --name=VALUE; an option\n"
    "given twice counts with its last value. -h, --help and -V, --version\n"
    "work anywhere among the arguments before \"--\".\n"
    "\n"
    "make  writes N new puzzles to standard output, one a line.\n"
    "  --level LEVEL    easy (29 givens), moderate (27 givens) or difficult\n"
    "                   (25 givens; 26 when symmetrical). Required unless\n"
    "                   --grade is given, which sets the level of its own name.\n"
    "  --symmetrical    givens symmetrical under a half turn about the centre:\n"
    "                   cell c is a given exactly when cell 80 - c is.\n"
    "  --grade GRADE    easy, moderate or difficult: each puzzle is made again\n"
    "                   until grading it (as grade does) gives \"Easy puzzle\",\n"
    "                   \"Moderate difficulty\" or \"Difficult puzzle\". Every\n"
    "                   level reaches every grade, some only about once in 20.\n"
    "  --max-attempts N with --grade, how many puzzles to make at most for each\n"
    "                   one written, 1 to 1000000 (default 1000). When none of\n"
    "                   them has the grade, the run ends with a message and\n"
    "                   status 1, after the puzzles made so far.\n"
    "  --count N        how many puzzles, 1 to 1000000000 (default 1).\n"
    "  --seed S         a whole number 0 to 18446744073709551615. The same seed\n"
    "                   with the same options gives the same puzzles every time,\n"
    "                   whatever --jobs: each puzzle has a seed of its own,\n"
    "                   drawn from S and its place in the run, so\n"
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
    "book  writes a PDF booklet: the puzzles, each titled \"Puzzle N\" with its\n"
    "      grade, then on new pages their solutions, each titled \"Solution N\",\n"
    "      six to a page. Grids are drawn as the program prints them, scaled\n"
    "      to their place on the page. Works without a display.\n"
    "  -o, --output FILE  the PDF file to write. It is written beside under a\n"
    "                   hidden name and renamed when whole, so FILE is either\n"
    "                   complete or not there at all.\n"
    "  --force          replace FILE if it exists; without it an existing FILE\n"
    "                   is left as it is and the tool ends with status 1.\n"
    "  MAKE OPTIONS     --level, --symmetrical, --grade, --max-attempts, --count\n"
    "                   (at most 10000), --seed and --jobs make the puzzles as\n"
    "                   make does: the same options give the same puzzles.\n"
    "  --from FILE      the puzzles of FILE instead (\"-\": standard input), in\n"
    "                   any form grade reads, at most 10000. Puzzles that\n"
    "                   cannot be solved are reported and left out; malformed\n"
    "                   lines are reported as by grade and give status 1.\n"
    "  --per-page N     puzzles on a page: 1, 2, 4 (default) or 6.\n"
    "  --paper PAPER    a4 or letter; by default the paper of the locale's\n"
    "                   LC_PAPER, and a4 when the locale names none.\n"
    "  --title TEXT     a heading on every page (one line, at most 200 bytes).\n"
    "\n"
    "Output is written in blocks of 64 KiB, or line by line to a terminal.\n"
    "  --line-buffered  (make, grade, explain) writes each line as soon as it is\n"
    "                   made, for a program that waits for each answer.\n"
    "  --jobs N         (make, grade, explain; book when it makes its puzzles)\n"
    "                   works on up to N puzzles at once, on N threads, 1 to\n"
    "                   1024 (default: the number of CPUs the tool may run on).\n"
    "                   The output, its order and the messages are the same\n"
    "                   whatever N; --jobs 1 works on one puzzle at a time.\n"
    "\n"
    "SIGINT, SIGTERM or SIGHUP stop a run: the puzzle in hand is finished (an\n"
    "input line still arriving is dropped), every whole output line is written\n"
    "out, never a part of one, and the tool then ends by that signal (a shell\n"
    "shows the status 128 + its number). A stopped book writes no file.\n"
    "\n"
    "When standard error is a terminal and standard output is not (for book:\n"
    "whenever standard error is a terminal), a progress line on standard error\n"
    "follows runs that last longer than a second; with --grade it counts the\n"
    "puzzles made in all.\n"
    "\n"
    "Exit status:\n"
    "  0  everything was made, graded, explained or printed\n"
    "  1  some input line was malformed (the other lines were graded), the\n"
    "     output could not be written, a grade was not reached within\n"
    "     --max-attempts, or book's FILE exists and --force was not given\n"
    "  2  bad arguments, or FILE could not be opened or read\n";

// Length limit for every argument echoed back in a message, applied through Quoted.
constexpr std::size_t kArgExcerpt = 40;

std::string Quoted(std::string_view arg) { return Excerpt(arg, kArgExcerpt); }

// Lets each parser return a message directly as a failed Request.
ParseResult<Request> Fail(std::string message) {
  return ParseResult<Request>::Fail(std::move(message));
}

// Decimal digits only, no sign; the whole text must be the number.
template <class T>
std::optional<T> ReadWholeNumber(std::string_view text) {
  // The first-character test rejects a sign or a leading space before from_chars sees them; for a
  // signed T, from_chars would otherwise read "-3" as a negative number.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // ec catches overflow, for example a seed of 18446744073709551616; the end test rejects trailing
  // text such as "12abc".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Splits "--name=value" into name and value; other arguments stay whole.
struct Option {
  std::string_view name;
  // Absent when the argument has no '='; present but empty for "--name=".
  std::optional<std::string_view> inlineValue;
};

// Only words starting with "--" are split, at the first '=': "--title=a=b" gives "--title" and
// "a=b", while "-o=x" stays whole and matches no option.
Option SplitOption(std::string_view arg) {
  if (arg.starts_with("--")) {
    const auto eq = arg.find('=');
    if (eq != std::string_view::npos) return {arg.substr(0, eq), arg.substr(eq + 1)};
  }
  return {arg, std::nullopt};
}

constexpr std::string_view kLineBuffered = "--line-buffered";
constexpr std::string_view kJobs = "--jobs";

// The value of option `name`: a whole number from 1 to `most`, with the
// message every such option gives when it is missing or out of range.
template <class T>
ParseResult<T> ReadCount(std::string_view name, std::optional<std::string_view> text, T most) {
  // Reached when the option is the last word and has no inline value.
  if (!text) return ParseResult<T>::Fail(std::string(name) + " needs a value");
  const auto value = ReadWholeNumber<T>(*text);
  // "--count=0", "--count=" and "--count abc" all give the same range message, the empty value
  // quoted as it stands.
  if (!value || *value < 1 || *value > most) {
    return ParseResult<T>::Fail(std::string(name) + " must be a whole number from 1 to " +
                                std::to_string(most) + ", not " + Quoted(*text));
  }
  return ParseResult<T>::Ok(*value);
}

// The value of --jobs: a whole number of threads, 1 to kMaxJobs.
ParseResult<int> ReadJobs(std::optional<std::string_view> text) {
  // kJobs doubles as the name in the message, so it reads "--jobs must be a whole number from 1 to
  // ...".
  return ReadCount(kJobs, text, kMaxJobs);
}

// Only exact words count: "--help=1" is not help and falls to the command's own parser.
bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }
bool IsVersion(std::string_view arg) { return arg == "--version" || arg == "-V"; }

// Walks the arguments of one command, one option at a time.
class ArgCursor {
 public:
  // Stores views only, so the argument texts must outlive the cursor.
  explicit ArgCursor(std::span<const std::string_view> args) : args_(args) {}

  bool Done() const { return next_ >= args_.size(); }
  // Moves on to the next argument and splits it.
  const Option& Next() {
    // Callers check Done() first; Next does not.
    arg_ = args_[next_++];
    option_ = SplitOption(arg_);
    return option_;
  }
  // The whole current argument.
  std::string_view arg() const { return arg_; }
  // The current option's value, from "--name=value" or the next argument.
  std::optional<std::string_view> Value() {
    // An inline value wins. Otherwise the next word is consumed whatever it looks like, so
    // "--title --force" takes "--force" as the title.
    if (option_.inlineValue) return option_.inlineValue;
    // Advancing next_ here makes the parser's loop skip the value word.
    if (next_ < args_.size()) return args_[next_++];
    return std::nullopt;
  }

 private:
  std::span<const std::string_view> args_;
  std::size_t next_ = 0;
  std::string_view arg_;
  // Next returns a reference to this member, which the following Next overwrites.
  Option option_;
};

// easy, moderate or difficult, the names shared by levels and grades.
std::optional<int> DifficultyIndex(std::string_view text) {
  // The index selects from kLevels and kGrades, so the three orders must match.
  if (text == "easy") return 0;
  if (text == "moderate") return 1;
  if (text == "difficult") return 2;
  return std::nullopt;
}

constexpr Level kLevels[] = {Level::kEasy, Level::kModerate, Level::kDifficult};
constexpr Grade kGrades[] = {Grade::kEasy, Grade::kModerate, Grade::kDifficult};

// Tells the caller whether ReadMakingOption used the current word.
enum class Taken { kNo, kYes };

// The options that say how puzzles are made, shared by make and book.
// kNo when the current option is none of them; a fault as a message.
ParseResult<Taken> ReadMakingOption(ArgCursor& cursor, MakeRequest& request, bool& levelSeen) {
  using Result = ParseResult<Taken>;
  // This always advances the cursor once, so on kNo the caller inspects cursor.arg(), the same
  // word, and must not call Next again.
  const Option& option = cursor.Next();
  if (option.name == "--symmetrical") {
    // "--symmetrical=yes" is rejected rather than ignored.
    if (option.inlineValue) return Result::Fail("--symmetrical takes no value");
    request.symmetrical = true;
  } else if (option.name == "--level") {
    const auto text = cursor.Value();
    if (!text) return Result::Fail("--level needs a value: easy, moderate or difficult");
    const auto index = DifficultyIndex(*text);
    if (!index) {
      return Result::Fail("unknown level " + Quoted(*text) + " (easy, moderate or difficult)");
    }
    request.level = kLevels[*index];
    // Recorded so that a later --grade no longer changes the level.
    levelSeen = true;
  } else if (option.name == "--grade") {
    const auto text = cursor.Value();
    if (!text) return Result::Fail("--grade needs a value: easy, moderate or difficult");
    const auto index = DifficultyIndex(*text);
    if (!index) {
      return Result::Fail("unknown grade " + Quoted(*text) + " (easy, moderate or difficult)");
    }
    request.grade = kGrades[*index];
    // Order matters: "--level difficult --grade easy" keeps level difficult, and "--grade easy
    // --level difficult" ends with difficult too, because --level always overwrites.
    if (!levelSeen) request.level = kLevels[*index];
  } else if (option.name == "--count") {
    // Passing option.name makes the message name "--count" for "--count=x" as well.
    const auto count = ReadCount(option.name, cursor.Value(), kMaxCount);
    if (!count) return Result::Fail(count.error());
    request.count = count.value();
  } else if (option.name == "--max-attempts") {
    const auto attempts = ReadCount(option.name, cursor.Value(), kMaxAttempts);
    if (!attempts) return Result::Fail(attempts.error());
    request.maxAttempts = attempts.value();
  } else if (option.name == "--seed") {
    const auto text = cursor.Value();
    if (!text) return Result::Fail("--seed needs a value");
    // ReadWholeNumber rather than ReadCount, so 0 is a valid seed and only text beyond the 64-bit
    // range fails.
    const auto seed = ReadWholeNumber<std::uint64_t>(*text);
    if (!seed) {
      return Result::Fail("--seed must be a whole number from 0 to 18446744073709551615, not " +
                          Quoted(*text));
    }
    request.seed = *seed;
  } else if (option.name == kJobs) {
    const auto jobs = ReadJobs(cursor.Value());
    if (!jobs) return Result::Fail(jobs.error());
    request.jobs = jobs.value();
  } else {
    // Nothing beyond the word itself is consumed, so the caller sees the unknown word whole.
    return Result::Ok(Taken::kNo);
  }
  return Result::Ok(Taken::kYes);
}

ParseResult<Request> ParseMake(std::span<const std::string_view> args) {
  MakeRequest request;
  bool levelSeen = false;
  ArgCursor cursor(args);
  while (!cursor.Done()) {
    const auto taken = ReadMakingOption(cursor, request, levelSeen);
    if (!taken) return Fail(taken.error());
    if (taken.value() == Taken::kYes) continue;
    // Splitting the same word again gives the same option as the cursor's. Because the cursor
    // still holds that split, cursor.Value() below sees its inline value.
    const Option option = SplitOption(cursor.arg());
    if (option.name == kLineBuffered) {
      if (option.inlineValue) return Fail("--line-buffered takes no value");
      request.lineBuffered = true;
    } else if (option.name == "--format") {
      // Works for both "--format=record" and "--format record": the cursor's stored split belongs
      // to this same word.
      const auto text = cursor.Value();
      if (!text) return Fail("--format needs a value: grid or record");
      if (*text == "grid") {
        request.format = OutputFormat::kGrid;
      } else if (*text == "record") {
        request.format = OutputFormat::kRecord;
      } else {
        return Fail("unknown format " + Quoted(*text) + " (grid or record)");
      }
    } else {
      // Positional words also end here; make takes no FILE.
      return Fail("make: unknown argument " + Quoted(cursor.arg()));
    }
  }
  // When only --grade was given, it has already set the level of its own name.
  if (!levelSeen && !request.grade) {
    return Fail("make needs --level easy, moderate or difficult (or --grade)");
  }
  return ParseResult<Request>::Ok(request);
}

// One line of printable text: no control characters (UTF-8 letters pass).
bool IsOneLine(std::string_view text) {
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    // Tab, newline, CR and DEL are refused; bytes from 0x80 up pass, so UTF-8 text passes without
    // its encoding being checked.
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  return true;
}

ParseResult<Request> ParseBook(std::span<const std::string_view> args) {
  BookRequest request;
  bool levelSeen = false;
  // Set by every making option, --jobs included, so --from can refuse them all.
  bool makingSeen = false;  // an option that only making reads
  ArgCursor cursor(args);
  while (!cursor.Done()) {
    const auto taken = ReadMakingOption(cursor, request.making, levelSeen);
    if (!taken) return Fail(taken.error());
    if (taken.value() == Taken::kYes) {
      makingSeen = true;
      continue;
    }
    const Option option = SplitOption(cursor.arg());
    // Matched by name after SplitOption, which leaves "-o=x" whole, so only "-o x", "--output x"
    // and "--output=x" give the file.
    if (option.name == "-o" || option.name == "--output") {
      const auto text = cursor.Value();
      // "--output=" and "-o" as the last word give the same message.
      if (!text || text->empty()) return Fail("-o needs the name of the PDF file to write");
      request.output = std::string(*text);
    } else if (option.name == "--force") {
      if (option.inlineValue) return Fail("--force takes no value");
      request.force = true;
    } else if (option.name == "--from") {
      const auto text = cursor.Value();
      if (!text || text->empty())
        return Fail("--from needs a FILE of puzzles (- for standard input)");
      // "-" is stored as an empty string for standard input; fromFile still holds a value, so the
      // --from branch below is taken for standard input too.
      request.fromFile = *text == "-" ? std::string() : std::string(*text);
    } else if (option.name == "--per-page") {
      const auto text = cursor.Value();
      // A missing value compares unequal to every literal, so it fails with no "not" part; "04"
      // and "3" fail as well.
      if (text == "1" || text == "2" || text == "4" || text == "6") {
        // The value is one of four single digits here, so its only character gives the number.
        request.perPage = (*text)[0] - '0';
      } else {
        return Fail("--per-page must be 1, 2, 4 or 6" +
                    (text ? ", not " + Quoted(*text) : std::string()));
      }
    } else if (option.name == "--paper") {
      const auto text = cursor.Value();
      // Compared as for --per-page: a missing value fails without a quoted value.
      if (text == "a4") {
        request.paper = Paper::kA4;
      } else if (text == "letter") {
        request.paper = Paper::kLetter;
      } else {
        return Fail("--paper must be a4 or letter" +
                    (text ? ", not " + Quoted(*text) : std::string()));
      }
    } else if (option.name == "--title") {
      const auto text = cursor.Value();
      if (!text) return Fail("--title needs a value");
      // The limit counts bytes, not characters, so a title in a multibyte script reaches it
      // sooner.
      if (text->size() > kMaxTitleBytes || !IsOneLine(*text)) {
        return Fail("--title must be one line of at most 200 bytes, not " + Quoted(*text));
      }
      request.title = std::string(*text);
    } else {
      return Fail("book: unknown argument " + Quoted(cursor.arg()));
    }
  }
  // Checked after the loop, so -o may appear anywhere among the arguments.
  if (request.output.empty()) return Fail("book needs -o FILE.pdf, the file to write");
  if (request.fromFile) {
    // Even --jobs is refused with --from, because makingSeen covers every making option.
    if (makingSeen) {
      return Fail(
          "book: --from reads its puzzles; --level, --symmetrical, --grade, --count, "
          "--seed, --max-attempts and --jobs are for made ones");
    }
  } else {
    if (!levelSeen && !request.making.grade) {
      return Fail("book needs --level easy, moderate or difficult (or --grade, or --from FILE)");
    }
    // Checked after the loop, so "--count 20000" fails whatever comes after it.
    if (request.making.count > kMaxBookPuzzles) {
      return Fail("book: --count must be at most 10000 for a booklet");
    }
  }
  return ParseResult<Request>::Ok(request);
}

// The input arguments of grade and explain: --line-buffered, --jobs N,
// "--", FILE.
ParseResult<Request> ParseGrade(std::span<const std::string_view> args,
                                std::string_view command = "grade") {
  GradeRequest request;
  bool fileSeen = false;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Only the first "--" ends the options; a second one is then taken as FILE.
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
      continue;
    }
    // An exact match only: "--line-buffered=1" is not taken here; it then fails as an unknown
    // option below.
    if (!optionsEnded && arg == kLineBuffered) {
      request.lineBuffered = true;
      continue;
    }
    if (!optionsEnded && SplitOption(arg).name == kJobs) {
      std::optional<std::string_view> text = SplitOption(arg).inlineValue;
      // The next word is taken even if it is "--" or another option, and ReadJobs then rejects it;
      // with no next word ReadJobs reports the missing value.
      if (!text && i + 1 < args.size()) text = args[++i];
      const auto jobs = ReadJobs(text);
      if (!jobs) return Fail(jobs.error());
      request.jobs = jobs.value();
      continue;
    }
    // A lone "-" passes as a file word; after "--" any word, including one starting with '-', is a
    // FILE.
    if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      return Fail(std::string(command) + ": unknown option " + Quoted(arg));
    }
    if (fileSeen) {
      return Fail(std::string(command) + " takes at most one FILE, not also " + Quoted(arg));
    }
    // An empty FILE is refused even after "--".
    if (arg.empty()) return Fail(std::string(command) + ": FILE must not be empty");
    fileSeen = true;
    // "-" leaves file unset for standard input, but fileSeen is still set, so "- -" fails as a
    // second FILE.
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
    // optionsEnded is updated before the test, so "--" itself and every later word go on to
    // ParseGrade, which needs the "--" to stop reading options.
    optionsEnded = optionsEnded || args[i] == "--";
    // Matching by name takes both "--format jsonl" and "--format=jsonl"; the value word is
    // consumed here and never reaches ParseGrade.
    if (optionsEnded || option.name != "--format") {
      inputArgs.push_back(args[i]);
      continue;
    }
    std::optional<std::string_view> text = option.inlineValue;
    // As with --jobs, the next word is the value whatever it is, so "--format --jobs" fails as an
    // unknown format.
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
  // The command name makes grade's messages read "explain: ...".
  const auto input = ParseGrade(inputArgs, "explain");
  if (!input) return input;
  // ParseGrade's only success value is a GradeRequest, so the get matches.
  request.input = std::get<GradeRequest>(input.value());
  return ParseResult<Request>::Ok(request);
}

}  // namespace

// args start with the command word; the program's own name is not among them.
ParseResult<Request> ParseArguments(std::span<const std::string_view> args) {
  if (args.empty()) return Fail("a command is needed: make, grade, explain or book");
  // Help or version anywhere before "--" wins over every other argument, so
  // "make --help" and "grade -V" work; the first of the two counts.
  for (const std::string_view arg : args) {
    // Stopping here lets "grade -- -h" grade a file named "-h".
    if (arg == "--") break;
    if (IsHelp(arg)) return ParseResult<Request>::Ok(HelpRequest{});
    if (IsVersion(arg)) return ParseResult<Request>::Ok(VersionRequest{});
  }
  const std::string_view command = args.front();
  const auto rest = args.subspan(1);
  // The word "help" counts only as the command itself; after another command it is a FILE or an
  // unknown argument.
  if (command == "help") return ParseResult<Request>::Ok(HelpRequest{});
  if (command == "make") return ParseMake(rest);
  if (command == "grade") return ParseGrade(rest);
  if (command == "explain") return ParseExplain(rest);
  if (command == "book") return ParseBook(rest);
  return Fail("unknown command " + Quoted(command) + " (make, grade, explain or book)");
}

// Views of constexpr text, valid for the whole run.
std::string_view UsageText() { return kUsage; }
std::string_view HelpText() { return kHelp; }

}  // namespace gridwright::cli
