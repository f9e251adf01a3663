// gridwright-cli grade: result columns against the library and the known
// answers, every way of feeding it, and malformed input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/grading.h"
#include "making/puzzle_record.h"
#include "tests/cli/cli_process.h"

namespace gridwright {
namespace {

using cli_test::ReadFile;
using cli_test::RunCli;
using cli_test::SplitLines;
using cli_test::SplitTabs;
using cli_test::TestDataPath;

// A full grid with no empty cell. KnownOutcomes expects it graded solved after one pass, and the
// malformed-line tests use it as the good line between bad ones.
constexpr std::string_view kFullGrid =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
// Uses '0' for empty cells. The record test pairs it with the first answer of
// cli_grade_sample.solutions.txt, so that answer must be this puzzle's solution.
constexpr std::string_view kFirstSample =
    "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

// Drops only lines that start with '#'. Blank lines are kept, so puzzles and answers line up by
// index only if both files place their comments alike.
std::vector<std::string> DataLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::string& line : SplitLines(text)) {
    if (!line.starts_with('#')) lines.push_back(std::move(line));
  }
  return lines;
}

// The tool echoes each puzzle in its first column in this form: "003" becomes "..3".
std::string Dotted(std::string_view puzzle) {
  std::string out(puzzle);
  for (char& ch : out) {
    if (ch == '0') ch = '.';
  }
  return out;
}

// The seven columns the library gives for one puzzle line.
std::vector<std::string> LibraryColumns(std::string_view puzzleLine) {
  // On a parse failure the EXPECT records it and an empty vector comes back, so the caller's
  // comparison fails instead of reading a bad value.
  const auto typed = ParseGridLine(puzzleLine);
  EXPECT_TRUE(typed.ok()) << puzzleLine;
  if (!typed) return {};
  SolveState state;
  const GradeOutcome outcome = GradeTypedGrid(typed.value(), state);
  std::string grid;
  // Empty cells hold 0 and print as '0' in the last column, as the clash case in KnownOutcomes
  // expects ("11" then 79 zeros).
  for (const Digit d : state.grid) grid += static_cast<char>('0' + d);
  // Column order: dotted puzzle, solved or stuck, cells filled, effort, trial mark, grade message,
  // final grid.
  return {Dotted(puzzleLine),
          outcome.solved() ? "solved" : "stuck",
          std::to_string(state.filledCount),
          std::to_string(state.effortCount),
          std::to_string(state.trialMark),
          std::string(GradeMessage(outcome.grade)),
          grid};
}

// The grade message the columns call for, from the window's grading table.
std::string MessageFromColumns(const std::vector<std::string>& columns) {
  // The checks run in this order on purpose. A stuck grid reads "Not possible !" even with trial
  // mark 4, as the empty grid in KnownOutcomes shows. Otherwise effort 12 gives "Moderate
  // difficulty" and effort 16 gives "Difficult puzzle".
  if (columns[1] == "stuck") return "Not possible !";
  if (columns[4] == "4") return "Very difficult puzzle !";
  const int effort = std::stoi(columns[3]);
  if (effort >= 16) return "Difficult puzzle";
  if (effort >= 9) return "Moderate difficulty";
  return "Easy puzzle";
}

TEST(GradeCommand, SampleFileMatchesLibraryAnswersAndGradeTable) {
  const std::string path = TestDataPath("cli_grade_sample.txt");
  const auto puzzles = DataLines(ReadFile(path));
  const auto answers = DataLines(ReadFile(TestDataPath("cli_grade_sample.solutions.txt")));
  // Each puzzle needs exactly one answer line at the same index.
  ASSERT_EQ(puzzles.size(), answers.size());

  const auto run = RunCli({"grade", path});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const auto lines = SplitLines(run.out);
  // One output line for each puzzle line read.
  ASSERT_EQ(lines.size(), puzzles.size());

  std::vector<std::string> messagesSeen;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(puzzles[i]);
    const auto columns = SplitTabs(lines[i]);
    ASSERT_EQ(columns.size(), 7u) << lines[i];
    EXPECT_EQ(columns, LibraryColumns(puzzles[i]));
    EXPECT_EQ(columns[5], MessageFromColumns(columns));
    // "solved" must come with exactly 81 filled cells, and "stuck" with fewer.
    EXPECT_EQ(columns[1] == "solved", columns[2] == "81");
    // An answer of "none" requires the puzzle to end stuck. An 81-character answer must equal the
    // final grid; any other answer adds no check.
    if (answers[i] == "none") {
      EXPECT_EQ(columns[1], "stuck");
    }
    if (answers[i].size() == 81) {
      EXPECT_EQ(columns[6], answers[i]);
    }
    messagesSeen.push_back(columns[5]);
  }
  // The sample is chosen to show every message once at least.
  for (const char* message : {"Easy puzzle", "Moderate difficulty", "Difficult puzzle",
                              "Very difficult puzzle !", "Not possible !"}) {
    // Each of the five messages must appear at least once among the lines graded.
    EXPECT_NE(std::find(messagesSeen.begin(), messagesSeen.end(), message), messagesSeen.end())
        << message;
  }
}

// The file path, no file argument and "-" must all give the same bytes on standard output.
TEST(GradeCommand, StandardInputAndDashGiveTheSameResultsAsAFile) {
  const std::string path = TestDataPath("cli_grade_sample.txt");
  const auto fromFile = RunCli({"grade", path});
  const auto fromStdin = RunCli({"grade"}, ReadFile(path));
  const auto fromDash = RunCli({"grade", "-"}, ReadFile(path));
  EXPECT_EQ(fromStdin.status, 0);
  EXPECT_EQ(fromDash.status, 0);
  // Guards against the comparisons below passing because all three outputs are empty.
  EXPECT_FALSE(fromFile.out.empty());
  EXPECT_EQ(fromStdin.out, fromFile.out);
  EXPECT_EQ(fromDash.out, fromFile.out);
}

// Outcomes the engine fixes whatever the puzzle: a full grid takes one pass;
// clashing givens are refused unsolved; an empty grid reaches the trials and
// stays empty.
TEST(GradeCommand, KnownOutcomes) {
  // Two 1s side by side in the first row clash. The expected columns show the 2 givens filled and
  // no effort spent.
  const std::string clash = "11" + std::string(79, '.');
  const std::string empty(81, '.');
  const auto run = RunCli({"grade"}, std::string(kFullGrid) + "\n" + clash + "\n" + empty + "\n");
  EXPECT_EQ(run.status, 0);
  const auto lines = SplitLines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  // A full grid costs effort 1, gets trial mark 0, and comes back unchanged.
  EXPECT_EQ(lines[0],
            std::string(kFullGrid) + "\tsolved\t81\t1\t0\tEasy puzzle\t" + std::string(kFullGrid));
  EXPECT_EQ(lines[1], clash + "\tstuck\t2\t0\t0\tNot possible !\t11" + std::string(79, '0'));
  // Only some columns are pinned for the empty grid. Its effort is left open, and trial mark 4
  // still reads "Not possible !" because "stuck" is checked first.
  const auto emptyColumns = SplitTabs(lines[2]);
  ASSERT_EQ(emptyColumns.size(), 7u);
  EXPECT_EQ(emptyColumns[1], "stuck");
  EXPECT_EQ(emptyColumns[2], "0");
  EXPECT_EQ(emptyColumns[4], "4");
  EXPECT_EQ(emptyColumns[5], "Not possible !");
  EXPECT_EQ(emptyColumns[6], std::string(81, '0'));
}

// A record, '0' or '.' for empty cells, CR LF line ends, a byte order mark,
// comments and blank lines: every spelling of one puzzle grades the same.
TEST(GradeCommand, RecordAndEveryLineSpellingGradeTheSameAsTheGridLine) {
  // The record holds the full answer as its grid, with givens wherever kFirstSample has a nonzero
  // digit.
  const auto answers = DataLines(ReadFile(TestDataPath("cli_grade_sample.solutions.txt")));
  PuzzleRecord record;
  for (CellIndex c = 0; c < kCellCount; ++c) {
    record.grid[c] = static_cast<Digit>(answers[0][c] - '0');
    record.givens[c] = kFirstSample[c] != '0';
  }
  // The input is a byte order mark on the zero-form line, a comment, an empty line, a line of
  // blanks, the dotted form ending in CR LF, a record ending in CR LF, and a record with no final
  // line end.
  const std::string input = "\xEF\xBB\xBF" + std::string(kFirstSample) + "\n# comment\n\n   \n" +
                            Dotted(kFirstSample) + "\r\n" + WritePuzzleRecord(record) + "\r\n" +
                            WritePuzzleRecord(record);  // no final line end
  const auto run = RunCli({"grade"}, input);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const auto lines = SplitLines(run.out);
  // Four puzzle spellings must give four lines. The comment, empty and blank lines must give no
  // output and no message.
  ASSERT_EQ(lines.size(), 4u);
  // All four lines must equal the zero-form's columns, so the first column is the dotted puzzle
  // whichever spelling came in.
  const auto expected = LibraryColumns(kFirstSample);
  for (const auto& line : lines) EXPECT_EQ(SplitTabs(line), expected);
}

// One bad input line, a name for the trace, and a piece of text its message must contain.
struct MalformedLine {
  const char* name;
  std::string text;
  std::string fault;  // expected in the message
};

// The 81 digits of a grid as record numbers, then `tail` (e.g. ",2,0,1").
std::string RecordText(std::string_view grid, std::string_view tail) {
  std::string text;
  for (const char digit : grid) {
    if (!text.empty()) text += ',';
    text += digit;
  }
  return text + std::string(tail);
}

// Allows only '\n' and bytes 0x20 to 0x7e, so control and high bytes from the input must show up
// escaped in messages, never copied raw.
bool PrintableLines(std::string_view text) {
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch != '\n' && (byte < 0x20 || byte >= 0x7f)) return false;
  }
  return true;
}

TEST(GradeCommand, MalformedLinesGetOneNumberedMessageEachAndTheRunGoesOn) {
  std::string junk(81, '\0');
  // The bytes run from 0x80 up to 0xd0. The first is then replaced with ESC, so the expected fault
  // is "byte 0x1b at column 1".
  for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(0x80 + i);
  junk[0] = '\x1b';
  const std::vector<MalformedLine> cases = {
      {"short", std::string(kFirstSample.substr(0, 80)),
       "expected 81 cells, found 80 characters: \""},
      {"long", std::string(kFirstSample) + "1", "expected 81 cells, found 82 characters: \""},
      // A wrong length names the first character that is no cell, the
      // invisible ones at a line's end included.
      {"trailing blank", std::string(kFirstSample) + " ",
       "found 82 characters; first character other than 0-9 and '.': blank at column 82"},
      {"trailing tab", std::string(kFirstSample) + "\t",
       "found 82 characters; first character other than 0-9 and '.': tab at column 82"},
      {"CR before the CR LF", std::string(kFirstSample) + "\r\r",
       "found 82 characters; first character other than 0-9 and '.': CR at column 82"},
      {"short with a letter", std::string(kFirstSample.substr(0, 40)) + "x",
       "found 41 characters; first character other than 0-9 and '.': 'x' at column 41"},
      {"bad character",
       std::string(kFirstSample.substr(0, 4)) + "x" + std::string(kFirstSample.substr(5)),
       "bad character 'x' at column 5"},
      {"binary junk", junk, "bad character byte 0x1b at column 1"},
      {"NUL bytes", std::string(81, '\0'), "bad character byte 0x00 at column 1"},
      {"5000 characters", std::string(5000, '7'), "line too long: 5000 characters"},
      {"longer than a read buffer", std::string(200000, '.'), "line too long: 200000 characters"},
      {"bad record", "1,2,3", "bad puzzle record"},
      {"record short of givens", RecordText(kFullGrid, ",3,0,1"), "bad puzzle record"},
      {"record of a broken grid", RecordText(std::string(81, '5'), ",0"), "bad puzzle record"},
  };
  // Each bad line sits between good ones, so line numbers and continuation show.
  std::string input = std::string(kFullGrid) + "\n";
  for (const auto& c : cases) input += c.text + "\n" + std::string(kFullGrid) + "\r\n";

  const auto run = RunCli({"grade"}, input);
  // Status 1 reports malformed lines even though grading carried on.
  EXPECT_EQ(run.status, 1);
  // Malformed lines print nothing to standard output; only the good grids are graded.
  EXPECT_EQ(SplitLines(run.out).size(), cases.size() + 1);
  const auto messages = SplitLines(run.err);
  // The dump is capped at 2000 characters so that a failure here does not print the
  // 200000-character line.
  ASSERT_EQ(messages.size(), cases.size()) << run.err.substr(0, 2000);
  EXPECT_TRUE(PrintableLines(run.err));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const std::string where = "gridwright-cli: <stdin>:" + std::to_string(2 * i + 2) + ": ";
    EXPECT_TRUE(messages[i].starts_with(where)) << messages[i];
    EXPECT_NE(messages[i].find(cases[i].fault), std::string::npos) << messages[i];
    // Messages must stay short even for the 5000- and 200000-character lines, so those lines
    // cannot be quoted in full.
    EXPECT_LT(messages[i].size(), 300u);
  }
}

// Junk input gets 100 messages, then one saying the rest are only counted,
// and their total at the end.
TEST(GradeCommand, MessagesStopAfterAHundredMalformedLinesAndATotalFollows) {
  struct FloodCase {
    int malformed;
    std::size_t messages;
  };
  // 100 bad lines give 100 messages with no note and no total. 101 or 250 bad lines give 100
  // messages, the note and the total, 102 lines in all.
  for (const FloodCase c : {FloodCase{100, 100}, FloodCase{101, 102}, FloodCase{250, 102}}) {
    SCOPED_TRACE(c.malformed);
    std::string input;
    for (int i = 0; i < c.malformed; ++i) input += "junk\n";
    // The good grid after the flood must still produce the one output line.
    input += std::string(kFullGrid) + "\n";  // graded after the flood
    const auto run = RunCli({"grade"}, input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(SplitLines(run.out).size(), 1u);
    const auto messages = SplitLines(run.err);
    ASSERT_EQ(messages.size(), c.messages);
    EXPECT_TRUE(messages[99].starts_with("gridwright-cli: <stdin>:100: ")) << messages[99];
    if (c.messages == 100) continue;
    EXPECT_EQ(messages[100],
              "gridwright-cli: <stdin>: more than 100 malformed lines; further ones are only "
              "counted");
    EXPECT_EQ(messages[101], "gridwright-cli: <stdin>: " + std::to_string(c.malformed) +
                                 " malformed lines in all");
  }
}

// A CR LF whose two bytes fall into different reads of the input.
TEST(GradeCommand, CrLfAcrossReadChunksIsStillALineEnd) {
  std::string input;
  // The comment line plus its '\n' takes comment + 1 bytes. With 65453 the grid's CR falls at byte
  // offset 65535 and its LF at 65536. With 65535 and 65536, the comment's own '\n' falls at those
  // offsets. Comment lines far longer than the 5000-character puzzle limit must pass without a
  // message.
  for (std::size_t comment : {65453u, 65536u - 1u, 65536u}) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on
    // "literal" + std::string here.
    input.assign(1, '#');
    input.append(comment - 1, '-');
    input += '\n';
    input += kFullGrid;
    input += "\r\n";
    const auto run = RunCli({"grade"}, input);
    EXPECT_EQ(run.status, 0) << comment << ": " << run.err;
    // A CR left on the grid line would make it 82 characters and malformed; one output line shows
    // the CR LF was taken as a line end.
    EXPECT_EQ(SplitLines(run.out).size(), 1u) << comment;
  }
}

TEST(GradeCommand, UnreadableInputExitsWithStatusTwo) {
  const auto missing = RunCli({"grade", "/nonexistent/puzzles.txt"});
  // Status 2 for input that cannot be read, with nothing on standard output.
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.out, "");
  EXPECT_NE(missing.err.find("cannot open /nonexistent/puzzles.txt"), std::string::npos)
      << missing.err;

  // TestDataPath("") names the data directory itself: it opens but cannot be read as puzzles.
  const auto folder = RunCli({"grade", TestDataPath("")});
  EXPECT_EQ(folder.status, 2);
  EXPECT_NE(folder.err.find("cannot read"), std::string::npos) << folder.err;
}

}  // namespace
}  // namespace gridwright
