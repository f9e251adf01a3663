// gridwright-cli make: seeds repeat runs, both output formats read back,
// and the tool makes exactly what the makers make from the same source.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cli/puzzle_seed.h"
#include "engine/grading.h"
#include "making/makers.h"
#include "making/puzzle_record.h"
#include "making/random_source.h"
#include "tests/cli/cli_process.h"

namespace gridwright {
namespace {

using cli_test::RunCli;
using cli_test::SplitLines;
using cli_test::SplitTabs;

// A make option set and the exact number of givens every puzzle made with it must have.
struct MakeCase {
  const char* level;
  Level code;
  bool symmetrical;
  int givens;
};

// clang-format off
const MakeCase kMakeCases[] = {
    {"easy", Level::kEasy, false, 29},
    {"moderate", Level::kModerate, false, 27},
    {"difficult", Level::kDifficult, false, 25},
    {"easy", Level::kEasy, true, 29},
    {"moderate", Level::kModerate, true, 27},
    {"difficult", Level::kDifficult, true, 26},
};
// clang-format on

std::vector<std::string> MakeArgs(const MakeCase& c, int count, std::uint64_t seed,
                                  const char* format) {
  // The format, count and seed are always passed, and --symmetrical only when the case asks for
  // it.
  std::vector<std::string> args = {"make", "--level", c.level, "--format", format};
  args.insert(args.end(), {"--count", std::to_string(count), "--seed", std::to_string(seed)});
  if (c.symmetrical) args.push_back("--symmetrical");
  return args;
}

// The same run in this process: a Replay source of each puzzle's own seed,
// a fresh state per puzzle.
std::vector<PuzzleRecord> MakeInProcess(const MakeCase& c, int count, std::uint64_t seed) {
  // Each puzzle i gets its own Replay source from PuzzleSeed(seed, i) and a fresh SolveState, so
  // it depends on the seed and its index alone, not on the puzzles before it.
  PuzzleOptions options;
  options.level = c.code;
  options.symmetrical = c.symmetrical;
  std::vector<PuzzleRecord> records;
  for (int i = 0; i < count; ++i) {
    RandomSource random = RandomSource::Replay(cli::PuzzleSeed(seed, i));
    SolveState state;
    const GivenMask givens = MakePuzzle(options, state, random);
    // The record keeps the full solved grid together with the mask of cells shown as givens.
    records.push_back({state.grid, givens});
  }
  return records;
}

// Givens print as digits and every other cell as '.', so this line shows only the puzzle. For
// example, a grid starting 4,8 with only the first cell given starts "4.".
std::string GridLine(const PuzzleRecord& record) {
  std::string line;
  for (CellIndex c = 0; c < kCellCount; ++c) {
    line += record.givens[c] ? static_cast<char>('0' + record.grid[c]) : '.';
  }
  return line;
}

TEST(MakeCommand, BothFormatsReadBackAndMatchTheMakersRunFromTheSameSeed) {
  constexpr int kCount = 3;
  constexpr std::uint64_t kSeed = 11;
  for (const MakeCase& c : kMakeCases) {
    SCOPED_TRACE(std::string(c.level) + (c.symmetrical ? " symmetrical" : " plain"));
    // The same seed is run in both formats, so both must describe the same puzzles.
    const auto grids = RunCli(MakeArgs(c, kCount, kSeed, "grid"));
    const auto records = RunCli(MakeArgs(c, kCount, kSeed, "record"));
    EXPECT_EQ(grids.status, 0);
    EXPECT_EQ(records.status, 0);
    EXPECT_EQ(grids.err + records.err, "");
    const auto gridLines = SplitLines(grids.out);
    const auto recordLines = SplitLines(records.out);
    const auto expected = MakeInProcess(c, kCount, kSeed);
    ASSERT_EQ(gridLines.size(), static_cast<std::size_t>(kCount));
    ASSERT_EQ(recordLines.size(), static_cast<std::size_t>(kCount));

    for (int i = 0; i < kCount; ++i) {
      // Reading the record back must give exactly the in-process grid and givens.
      const auto record = ReadPuzzleRecord(recordLines[i]);
      ASSERT_TRUE(record.ok()) << record.error() << "\n" << recordLines[i];
      EXPECT_EQ(record.value().grid, expected[i].grid);
      EXPECT_EQ(record.value().givens, expected[i].givens);
      // The grid format must print the givens of the in-process puzzle and nothing else.
      EXPECT_EQ(gridLines[i], GridLine(expected[i]));

      // The grid line must also parse as a puzzle line.
      const auto typed = ParseGridLine(gridLines[i]);
      ASSERT_TRUE(typed.ok()) << typed.error();
      int givens = 0;
      for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        givens += record.value().givens[cell];
        if (c.symmetrical) {
          // Symmetry here means each cell mirrors cell 80 - cell through the center cell 40: cell
          // 0 pairs with 80, and cell 9 with 71.
          EXPECT_EQ(record.value().givens[cell], record.value().givens[80 - cell]) << cell;
        }
      }
      // Every puzzle must have exactly the given count listed for its option set.
      EXPECT_EQ(givens, c.givens);
    }
  }
}

TEST(MakeCommand, SameSeedRepeatsTheRunAndARunHasNoRepeats) {
  const std::vector<std::string> args = {"make", "--level", "easy", "--count", "5", "--seed", "7"};
  const auto first = RunCli(args);
  const auto second = RunCli(args);
  EXPECT_EQ(first.status, 0);
  // Two runs with the same arguments must match byte for byte.
  EXPECT_EQ(first.out, second.out);
  const auto lines = SplitLines(first.out);
  EXPECT_EQ(lines.size(), 5u);
  // Putting the five lines into a set keeps all five only if no puzzle repeats within the run.
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 5u);

  // --count 1 replays the first puzzle of a longer run; another seed differs.
  const auto one = RunCli({"make", "--level=easy", "--seed=7"});
  EXPECT_EQ(one.out, lines.front() + "\n");
  const auto other = RunCli({"make", "--level", "easy", "--seed", "8"});
  EXPECT_NE(other.out, one.out);
}

// The grade column of `grade` for each line of `puzzles`.
std::vector<std::string> GradesOf(const std::string& puzzles) {
  // The graded run must succeed, and column 5 of each line is taken; at() throws if a line has
  // fewer columns.
  const auto graded = RunCli({"grade"}, puzzles);
  EXPECT_EQ(graded.status, 0) << graded.err;
  std::vector<std::string> grades;
  for (const std::string& line : SplitLines(graded.out)) grades.push_back(SplitTabs(line).at(5));
  return grades;
}

int GivenCount(const std::string& gridLine) {
  int givens = 0;
  // Counts every character other than '.', so any digit, including '0', counts as a given.
  for (const char cell : gridLine) givens += cell != '.';
  return givens;
}

// A --grade option value and the message that grade produces.
struct GradeName {
  const char* option;
  const char* message;
};
const GradeName kGradeNames[] = {{"easy", "Easy puzzle"},
                                 {"moderate", "Moderate difficulty"},
                                 {"difficult", "Difficult puzzle"}};

// For every option set and every grade, each puzzle must keep the set's given count and grade as
// asked, and rerunning the same arguments must repeat the output.
TEST(MakeCommand, GradeGivesPuzzlesOfThatGradeAtTheChosenLevelAndSeedsRepeatThem) {
  constexpr int kCount = 2;
  for (const MakeCase& level : kMakeCases) {
    for (const GradeName& grade : kGradeNames) {
      SCOPED_TRACE(std::string(level.level) + (level.symmetrical ? " symmetrical, " : " plain, ") +
                   grade.message);
      std::vector<std::string> args = MakeArgs(level, kCount, 21, "grid");
      args.insert(args.end(), {"--grade", grade.option});
      const auto run = RunCli(args);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "");
      const auto lines = SplitLines(run.out);
      ASSERT_EQ(lines.size(), static_cast<std::size_t>(kCount));
      for (const std::string& line : lines) EXPECT_EQ(GivenCount(line), level.givens) << line;
      for (const std::string& got : GradesOf(run.out)) EXPECT_EQ(got, grade.message);
      EXPECT_EQ(RunCli(args).out, run.out);
    }
  }
  // Without --level, the level of the grade's name.
  for (const GradeName& grade : kGradeNames) {
    // With no --level, the output must equal a run whose --level is the grade's own name.
    const auto alone = RunCli({"make", "--grade", grade.option, "--seed", "4", "--count", "2"});
    const auto withLevel = RunCli(
        {"make", "--level", grade.option, "--grade", grade.option, "--seed", "4", "--count", "2"});
    EXPECT_EQ(alone.status, 0) << alone.err;
    EXPECT_EQ(alone.out, withLevel.out) << grade.option;
  }
}

TEST(MakeCommand, GradeNotReachedWithinMaxAttemptsEndsWithItsMessageAfterThePuzzlesMade) {
  // A seed whose first two easy puzzles grade differently: with one attempt
  // a puzzle, asking for the first one's grade keeps it and misses the next.
  for (std::uint64_t seed = 1; seed < 100; ++seed) {
    // Looks for the first seed whose two easy puzzles grade differently and whose first grade has
    // a --grade option. Other seeds are skipped.
    const std::vector<std::string> base = {"make",   "--level",           "easy", "--count", "2",
                                           "--seed", std::to_string(seed)};
    const auto plain = RunCli(base);
    const auto grades = GradesOf(plain.out);
    ASSERT_EQ(grades.size(), 2u);
    const GradeName* first = nullptr;
    for (const GradeName& grade : kGradeNames) {
      if (grades[0] == grade.message) first = &grade;
    }
    if (first == nullptr || grades[1] == grades[0]) continue;

    std::vector<std::string> args = base;
    // With one attempt per puzzle, the first puzzle already meets the grade and is kept. The
    // second puzzle is off grade, which ends the run.
    args.insert(args.end(), {"--grade", first->option, "--max-attempts", "1"});
    const auto run = RunCli(args);
    EXPECT_EQ(run.status, 1);
    // Only the puzzle made before the miss reaches standard output.
    EXPECT_EQ(run.out, SplitLines(plain.out).front() + "\n");
    EXPECT_EQ(run.err, std::string("gridwright-cli: none of 1 easy puzzles in a row graded \"") +
                           first->message +
                           "\"; another --level or a larger --max-attempts may reach it\n");
    return;
  }
  // Reached only if the search above found no seed.
  FAIL() << "no seed below 100 gives two easy puzzles of different grades";
}

TEST(MakeCommand, SeedTakesTheWholeUnsignedRange) {
  // The two ends of the 64-bit unsigned range must both be accepted.
  for (const char* seed : {"0", "18446744073709551615"}) {
    const auto run = RunCli({"make", "--level", "moderate", "--seed", seed});
    EXPECT_EQ(run.status, 0) << seed << ": " << run.err;
    EXPECT_EQ(SplitLines(run.out).size(), 1u);
  }
}

TEST(MakeCommand, WithoutSeedRunsDiffer) {
  const std::vector<std::string> args = {"make", "--level", "difficult", "--count", "2"};
  const auto first = RunCli(args);
  const auto second = RunCli(args);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(SplitLines(first.out).size(), 2u);
  // With no --seed, two runs of two difficult puzzles must differ.
  EXPECT_NE(first.out, second.out);
}

}  // namespace
}  // namespace gridwright
