// gridwright-cli explain: a replay of the JSON lines of whole puzzle sets
// that checks every claim against the grid and the strikes before it, the
// text form against the JSON one, and grade's input handling.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/units.h"
#include "tests/cli/cli_process.h"

namespace gridwright {
namespace {

using cli_test::ReadFile;
using cli_test::RunCli;
using cli_test::SplitLines;
using cli_test::SplitTabs;
using cli_test::TestDataPath;

// Just enough JSON for the tool's lines: objects, arrays, strings without
// escapes, whole numbers, true, false and null. Object keys keep their order.
struct Json {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject } kind = Kind::kNull;
  bool truth = false;
  long long number = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<std::string> keys;
  std::map<std::string, Json> fields;

  const Json& operator[](const std::string& key) const {
    static const Json kMissing;
    const auto it = fields.find(key);
    return it == fields.end() ? kMissing : it->second;
  }
  bool IsNull() const { return kind == Kind::kNull; }
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // The one value that makes up the whole text, or nothing.
  std::optional<Json> ReadAll() {
    Json value;
    if (!Read(value)) return std::nullopt;
    Blanks();
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void Blanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(char ch) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == ch) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    Blanks();
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  bool String(std::string& out) {
    if (!Take('"')) return false;
    const auto end = text_.find('"', at_);
    if (end == std::string_view::npos) return false;
    out = std::string(text_.substr(at_, end - at_));
    at_ = end + 1;
    return out.find('\\') == std::string::npos;
  }
  bool Read(Json& v) {
    Blanks();
    if (at_ >= text_.size()) return false;
    const char ch = text_[at_];
    if (ch == '{') {
      v.kind = Json::Kind::kObject;
      ++at_;
      if (Take('}')) return true;
      do {
        std::string key;
        if (!String(key) || !Take(':') || !Read(v.fields[key])) return false;
        v.keys.push_back(key);
      } while (Take(','));
      return Take('}');
    }
    if (ch == '[') {
      v.kind = Json::Kind::kArray;
      ++at_;
      if (Take(']')) return true;
      do {
        v.items.emplace_back();
        if (!Read(v.items.back())) return false;
      } while (Take(','));
      return Take(']');
    }
    if (ch == '"') {
      v.kind = Json::Kind::kString;
      return String(v.text);
    }
    if (Word("null")) return true;
    if (Word("true") || Word("false")) {
      v.kind = Json::Kind::kBool;
      v.truth = text_.substr(at_ - 4, 4) == "true";
      return true;
    }
    std::size_t end = at_ + (ch == '-');
    while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
    if (end == at_ + (ch == '-')) return false;
    v.kind = Json::Kind::kNumber;
    v.number = std::stoll(std::string(text_.substr(at_, end - at_)));
    at_ = end;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

const std::vector<std::string> kStepKeys = {"line",    "step", "rule",  "place",
                                            "strikes", "unit", "depth", "stands"};
const std::vector<std::string> kPuzzleKeys = {"line",      "solved", "filled", "effort",
                                              "trialMark", "grade",  "grid"};

// "row 3", "column 5", "box 2" (from 1) as a unit number of units.h.
int UnitNumber(const std::string& name) {
  const auto space = name.find(' ');
  if (space == std::string::npos || space + 2 != name.size()) return -1;
  const int n = name.back() - '1';
  if (n < 0 || n > 8) return -1;
  const std::string kind = name.substr(0, space);
  if (kind == "row") return kFirstRowUnit + n;
  if (kind == "column") return kFirstColumnUnit + n;
  if (kind == "box") return kFirstBoxUnit + n;
  return -1;
}

bool InUnit(int unit, CellIndex c) {
  for (const CellIndex x : CellsOfUnit(unit)) {
    if (x == c) return true;
  }
  return false;
}

// What the replay knows: the grid so far, and the candidates that steps
// have struck. A digit is possible in a cell when the cell is empty, no
// peer holds the digit, and no step struck it there.
struct Board {
  std::array<int, kCellCount> grid{};
  std::array<unsigned, kCellCount> struck{};  // bit d: d struck

  bool Sees(CellIndex c, int d) const {
    for (const CellIndex x : PeersOf(c)) {
      if (grid[x] == d) return true;
    }
    return false;
  }
  bool Possible(CellIndex c, int d) const {
    return grid[c] == 0 && !Sees(c, d) && !(struck[c] >> d & 1u);
  }
  // Cells of `unit` where d is possible.
  std::vector<CellIndex> Places(int unit, int d) const {
    std::vector<CellIndex> cells;
    for (const CellIndex x : CellsOfUnit(unit)) {
      if (Possible(x, d)) cells.push_back(x);
    }
    return cells;
  }
};

using Strikes = std::set<std::pair<CellIndex, int>>;

// A hidden subset of `size` digits in `unit`: some digits whose places
// together are exactly `size` cells, and the strikes are every other
// candidate of those cells.
bool IsHiddenSubset(const Board& b, int unit, int size, const Strikes& strikes) {
  for (unsigned digits = 0; digits < 1024; digits += 2) {
    if (__builtin_popcount(digits) != size) continue;
    std::set<CellIndex> cells;
    bool eachPlaced = true;
    for (int d = 1; d <= 9; ++d) {
      if (!(digits >> d & 1u)) continue;
      const auto places = b.Places(unit, d);
      eachPlaced = eachPlaced && places.size() >= 2;
      cells.insert(places.begin(), places.end());
    }
    if (!eachPlaced || static_cast<int>(cells.size()) != size) continue;
    Strikes others;
    for (const CellIndex c : cells) {
      for (int d = 1; d <= 9; ++d) {
        if (!(digits >> d & 1u) && b.Possible(c, d)) others.insert({c, d});
      }
    }
    if (others == strikes) return true;
  }
  return false;
}

// Locked candidates: the digit's places in `unit` (two or three) all lie in
// one crossing unit, and the strikes are its other places there.
bool IsLocked(const Board& b, int unit, int d, const Strikes& strikes) {
  const auto places = b.Places(unit, d);
  if (places.size() != 2 && places.size() != 3) return false;
  for (int cross = 0; cross < kUnitCount; ++cross) {
    if (cross == unit) continue;
    bool holdsAll = true;
    for (const CellIndex c : places) holdsAll = holdsAll && InUnit(cross, c);
    if (!holdsAll) continue;
    Strikes others;
    for (const CellIndex x : CellsOfUnit(cross)) {
      if (!InUnit(unit, x) && b.Possible(x, d)) others.insert({x, d});
    }
    if (others == strikes) return true;
  }
  return false;
}

struct Replay {
  std::map<std::string, int> rulesSeen;
  int puzzles = 0;
};

// Replays one puzzle's steps from its givens and checks them; `grade` is
// grade's line for the same puzzle.
void ReplayPuzzle(const std::string& puzzle, const std::vector<Json>& steps, const Json& result,
                  const std::vector<std::string>& grade, Replay& tally) {
  Board board;
  for (CellIndex c = 0; c < kCellCount; ++c) {
    board.grid[c] = puzzle[c] >= '1' && puzzle[c] <= '9' ? puzzle[c] - '0' : 0;
  }
  // The final object is grade's line in other words.
  ASSERT_EQ(result.keys, kPuzzleKeys);
  ASSERT_EQ(grade.size(), 7u);
  EXPECT_EQ(result["solved"].truth, grade[1] == "solved");
  EXPECT_EQ(std::to_string(result["filled"].number), grade[2]);
  EXPECT_EQ(std::to_string(result["effort"].number), grade[3]);
  EXPECT_EQ(std::to_string(result["trialMark"].number), grade[4]);
  EXPECT_EQ(result["grade"].text, grade[5]);
  EXPECT_EQ(result["grid"].text, grade[6]);
  const std::string& finalGrid = result["grid"].text;
  ASSERT_EQ(finalGrid.size(), 81u);
  const auto finalAt = [&](CellIndex c) { return finalGrid[c] - '0'; };

  std::optional<Board> saved;  // the board before the open guess
  std::pair<CellIndex, int> guess{-1, 0};
  bool searched = false;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const Json& step = steps[k];
    const std::string rule = step["rule"].text;
    SCOPED_TRACE("step " + std::to_string(k + 1) + ", " + rule);
    ASSERT_EQ(step.keys, kStepKeys);
    EXPECT_EQ(step["step"].number, static_cast<long long>(k + 1));
    ++tally.rulesSeen[rule];
    const bool stands = step["stands"].truth;
    const bool inGuess = saved.has_value() || rule == "guess";
    EXPECT_EQ(step["depth"].number, inGuess ? 1 : 0);
    ASSERT_FALSE(searched) << "no step after the search";

    const Json& place = step["place"];
    const int unit = step["unit"].IsNull() ? -1 : UnitNumber(step["unit"].text);
    EXPECT_EQ(unit < 0, step["unit"].IsNull()) << step["unit"].text;
    Strikes strikes;
    for (const Json& s : step["strikes"].items) {
      ASSERT_EQ(s.items.size(), 2u);
      strikes.insert(
          {static_cast<CellIndex>(s.items[0].number), static_cast<int>(s.items[1].number)});
    }
    CellIndex c = -1;
    int d = 0;
    if (!place.IsNull()) {
      ASSERT_EQ(place.items.size(), 2u);
      c = static_cast<CellIndex>(place.items[0].number);
      d = static_cast<int>(place.items[1].number);
      ASSERT_TRUE(c >= 0 && c < kCellCount && d >= 1 && d <= 9);
    }

    if (rule == "naked single" || rule == "box single" || rule == "row single" ||
        rule == "column single") {
      ASSERT_GE(c, 0);
      EXPECT_TRUE(board.grid[c] == 0 && !board.Sees(c, d));
      // The box single decides from the grid alone: inside a guess that
      // fails it may place a digit that a strike had ruled out, which is
      // the dead end showing. Every other rule places a candidate.
      if (rule != "box single") {
        EXPECT_TRUE(board.Possible(c, d));
      }
      if (rule == "naked single") {
        EXPECT_EQ(unit, -1);
        for (int other = 1; other <= 9; ++other) {
          EXPECT_TRUE(other == d || !board.Possible(c, other)) << "also " << other;
        }
      } else {
        const int first = rule == "row single"      ? kFirstRowUnit
                          : rule == "column single" ? kFirstColumnUnit
                                                    : kFirstBoxUnit;
        EXPECT_TRUE(unit >= first && unit < first + 9 && InUnit(unit, c)) << step["unit"].text;
        for (const CellIndex x : board.Places(unit, d)) EXPECT_EQ(x, c) << "also " << x;
      }
      EXPECT_TRUE(strikes.empty());
      board.grid[c] = d;
      if (stands) {
        EXPECT_EQ(finalAt(c), d);
      }
    } else if (rule == "locked candidates" || rule == "hidden pair" || rule == "hidden triple") {
      EXPECT_EQ(c, -1);
      ASSERT_FALSE(strikes.empty());
      ASSERT_GE(unit, 0);
      for (const auto& [x, digit] : strikes) {
        EXPECT_TRUE(board.Possible(x, digit)) << x << " " << digit;
        if (stands) {
          EXPECT_NE(finalAt(x), digit);
        }
      }
      if (rule == "locked candidates") {
        const int digit = strikes.begin()->second;
        EXPECT_TRUE(IsLocked(board, unit, digit, strikes));
      } else {
        EXPECT_TRUE(IsHiddenSubset(board, unit, rule == "hidden pair" ? 2 : 3, strikes));
        if (rule == "hidden triple") {
          EXPECT_LT(unit, kFirstBoxUnit);
        }
      }
      for (const auto& [x, digit] : strikes) board.struck[x] |= 1u << digit;
    } else if (rule == "guess") {
      ASSERT_FALSE(saved.has_value()) << "guesses do not nest";
      ASSERT_GE(c, 0);
      EXPECT_TRUE(board.Possible(c, d));
      int choices = 0;
      for (int other = 1; other <= 9; ++other) choices += board.Possible(c, other);
      EXPECT_TRUE(choices == 2 || choices == 3);
      saved = board;
      guess = {c, d};
      board.grid[c] = d;
      if (stands) {
        EXPECT_EQ(finalAt(c), d);
      }
    } else if (rule == "guess undone") {
      ASSERT_TRUE(saved.has_value());
      EXPECT_EQ(std::make_pair(c, d), guess);
      EXPECT_FALSE(stands);
      board = *saved;
      saved.reset();
    } else if (rule == "search") {
      EXPECT_FALSE(saved.has_value());
      EXPECT_EQ(c, -1);
      EXPECT_EQ(stands, result["solved"].truth);
      searched = true;
      // The search fills the rest; what the rules placed agrees with it.
      if (stands) {
        for (CellIndex x = 0; x < kCellCount; ++x) {
          if (board.grid[x] != 0) {
            EXPECT_EQ(board.grid[x], finalAt(x)) << "cell " << x;
          }
          board.grid[x] = finalAt(x);
        }
      }
    } else {
      ADD_FAILURE() << "unknown rule";
    }
    // A step stands exactly when no guess is open that is later undone.
    if (saved.has_value() && rule != "guess undone") {
      bool undoneLater = false;
      for (std::size_t j = k + 1; j < steps.size() && !undoneLater; ++j) {
        undoneLater = steps[j]["rule"].text == "guess undone";
      }
      EXPECT_EQ(stands, !undoneLater);
    } else if (rule != "guess undone" && rule != "search") {
      EXPECT_TRUE(stands);
    }
  }
  // The steps that stand make up the final grid: the givens, the rules'
  // placements and the guess that stands, or the search's solution. (Givens
  // that clash are refused before any step, and left as they are.)
  for (CellIndex x = 0; x < kCellCount; ++x) EXPECT_EQ(board.grid[x], finalAt(x)) << "cell " << x;
  ++tally.puzzles;
}

class ExplainReplay : public ::testing::TestWithParam<const char*> {};

TEST_P(ExplainReplay, EveryStepChecksOutAndTheLastLineIsGrades) {
  const std::string path = TestDataPath(std::string(GetParam()) + ".txt");
  const auto explained = RunCli({"explain", "--format", "jsonl", path});
  const auto graded = RunCli({"grade", path});
  ASSERT_EQ(explained.status, 0) << explained.err;
  ASSERT_EQ(graded.status, 0);
  EXPECT_EQ(explained.err, "");

  // Puzzle lines of the file by line number, as the tool counts them.
  const auto fileLines = SplitLines(ReadFile(path));
  std::vector<std::string> gradeLines = SplitLines(graded.out);
  std::size_t nextGrade = 0;
  Replay tally;
  std::vector<Json> steps;
  for (const std::string& text : SplitLines(explained.out)) {
    const auto json = JsonReader(text).ReadAll();
    ASSERT_TRUE(json.has_value() && json->kind == Json::Kind::kObject) << text;
    const long long line = (*json)["line"].number;
    ASSERT_TRUE(line >= 1 && line <= static_cast<long long>(fileLines.size())) << text;
    if (!steps.empty()) {
      ASSERT_EQ(steps.front()["line"].number, line) << text;
    }
    if (!(*json)["rule"].IsNull()) {
      steps.push_back(*json);
      continue;
    }
    ASSERT_LT(nextGrade, gradeLines.size());
    SCOPED_TRACE("line " + std::to_string(line));
    ReplayPuzzle(fileLines[line - 1], steps, *json, SplitTabs(gradeLines[nextGrade++]), tally);
    steps.clear();
  }
  EXPECT_TRUE(steps.empty()) << "steps without their puzzle's last line";
  EXPECT_EQ(nextGrade, gradeLines.size());
  EXPECT_EQ(tally.puzzles, static_cast<int>(gradeLines.size()));
  // The sets are chosen so that every kind of step is checked.
  for (const char* rule :
       {"naked single", "box single", "row single", "column single", "locked candidates",
        "hidden pair", "hidden triple", "guess", "guess undone", "search"}) {
    EXPECT_GT(tally.rulesSeen[rule], 0) << rule;
  }
}

// top95 stands or falls with the trials and the search; tdoku's tests add
// puzzles with no solution and with several.
INSTANTIATE_TEST_SUITE_P(CorpusSets, ExplainReplay, ::testing::Values("top95", "tdoku_tests"),
                         [](const auto& info) { return std::string(info.param); });

// The text form tells the steps of the JSON lines one for one: indented
// inside a guess, the cell, digit, rule, unit and struck cells in words,
// and last grade's line.
TEST(ExplainCommand, TextTellsTheStepsOfTheJsonLines) {
  const std::string path = TestDataPath("top95.txt");
  const auto text = RunCli({"explain", path});
  const auto json = RunCli({"explain", "--format=jsonl", path});
  const auto graded = RunCli({"grade", path});
  ASSERT_EQ(text.status, 0);
  ASSERT_EQ(json.status, 0);
  const auto textLines = SplitLines(text.out);
  const auto jsonLines = SplitLines(json.out);
  const auto gradeLines = SplitLines(graded.out);
  ASSERT_EQ(textLines.size(), jsonLines.size());
  const auto cellName = [](long long c) {
    return std::string{'r', static_cast<char>('1' + c / 9), 'c', static_cast<char>('1' + c % 9)};
  };
  std::size_t puzzle = 0;
  for (std::size_t i = 0; i < textLines.size(); ++i) {
    const auto step = JsonReader(jsonLines[i]).ReadAll();
    ASSERT_TRUE(step.has_value());
    const std::string rule = (*step)["rule"].text;
    const std::string& line = textLines[i];
    if (rule.empty()) {
      ASSERT_LT(puzzle, gradeLines.size());
      EXPECT_EQ(line, gradeLines[puzzle++]);
      continue;
    }
    SCOPED_TRACE(line);
    const bool indented = (*step)["depth"].number == 1 && rule != "guess";
    EXPECT_EQ(line.starts_with("  "), indented);
    const std::string words = line.substr(indented ? 2 : 0);
    const Json& place = (*step)["place"];
    const std::string placed = place.IsNull() ? ""
                                              : cellName(place.items[0].number) + " = " +
                                                    std::to_string(place.items[1].number);
    if (rule == "guess") {
      EXPECT_TRUE(words.starts_with("guess " + placed + " (one of "));
      EXPECT_TRUE(words.ends_with((*step)["stands"].truth ? "): stands" : "): undone"));
    } else if (rule == "guess undone") {
      EXPECT_TRUE(words.starts_with("guess " + placed + " undone: "));
    } else if (!placed.empty()) {
      EXPECT_TRUE(words.starts_with(placed + "   " + rule + ": "));
    } else {
      EXPECT_TRUE(words.starts_with(rule + ": "));
    }
    if (!(*step)["unit"].IsNull()) {
      EXPECT_NE(words.find((*step)["unit"].text), std::string::npos);
    }
    for (const Json& struck : (*step)["strikes"].items) {
      EXPECT_NE(words.find(cellName(struck.items[0].number)), std::string::npos);
    }
  }
  EXPECT_EQ(puzzle, gradeLines.size());

  // Each kind of line, word for word (top95's eighth puzzle and the first
  // that needs the search).
  for (const char* expected : {
           "r9c3 = 9   box single: 9 has one place left in box 7",
           "guess r1c1 = 6 (one of 6 8 9): stands",
           "  locked candidates: 8 in box 7 lies in column 2; 8 struck from r2c2 r3c2 r5c2",
           "  hidden pair: 1 7 in row 3 fit only r3c2 r3c3; struck 3 4 from r3c2, 3 4 8 from r3c3",
           "  r3c5 = 2   column single: 2 has one place left in column 5",
           "  r7c8 = 9   naked single: 9 is the only candidate left in r7c8",
           "  guess r9c1 = 9 undone: the rules got stuck without filling the grid",
           "search: the givens have one solution; it fills the 58 cells left",
       }) {
    EXPECT_NE(std::find(textLines.begin(), textLines.end(), expected), textLines.end()) << expected;
  }
}

// explain reads as grade does: the same messages, exit status and grade
// lines for the same input, malformed lines, comments and records included.
TEST(ExplainCommand, ReadsAsGradeDoes) {
  const std::string input = std::string(81, '.') + "\n# comment\n\n" + std::string(80, '1') + "\n" +
                            ReadFile(TestDataPath("cli_grade_sample.txt")) + "x\n";
  const auto graded = RunCli({"grade"}, input);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"explain"},
                                               {"explain", "--line-buffered", "-"},
                                               {"explain", "--format", "jsonl"}}) {
    SCOPED_TRACE(args.back());
    const auto explained = RunCli(args, input);
    EXPECT_EQ(explained.status, graded.status);
    EXPECT_EQ(explained.status, 1);
    EXPECT_EQ(explained.err, graded.err);
    // The text form's last line of each puzzle is grade's line.
    if (args.size() < 3) {
      std::vector<std::string> gradeLines;
      for (const std::string& line : SplitLines(explained.out)) {
        if (line.find('\t') != std::string::npos) gradeLines.push_back(line);
      }
      EXPECT_EQ(gradeLines, SplitLines(graded.out));
    }
  }

  const auto missing = RunCli({"explain", "--", "-no-such-file"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, RunCli({"grade", "--", "-no-such-file"}).err);
  EXPECT_EQ(missing.out, "");
}

TEST(ExplainCommand, BadArgumentsGiveUsageAndStatusTwo) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"explain", "--format"}, "--format needs a value: text or jsonl"},
      {{"explain", "--format", "json"}, "unknown format \"json\" (text or jsonl)"},
      {{"explain", "--format=grid"}, "unknown format \"grid\""},
      {{"explain", "--count", "2"}, "explain: unknown option \"--count\""},
      {{"explain", "a.txt", "b.txt"}, "explain takes at most one FILE, not also \"b.txt\""},
  };
  for (const auto& [args, fault] : cases) {
    const auto run = RunCli(args);
    EXPECT_EQ(run.status, 2) << fault;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(fault), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("gridwright-cli explain [--format text|jsonl]"), std::string::npos);
  }
  // After "--", "--format" is a file name.
  EXPECT_EQ(RunCli({"explain", "--", "--format"}).status, 2);
  const auto help = RunCli({"explain", "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* text :
       {"explain", "--format jsonl", "\"guess undone\"", "\"trialMark\"", "r1c1 to r9c9"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace gridwright
