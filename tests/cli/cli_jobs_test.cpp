// gridwright-cli --jobs: the same bytes on both streams, in the same order,
// whatever the number of threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_process.h"

namespace gridwright {
namespace {

using cli_test::CliRun;
using cli_test::ReadFile;
using cli_test::RunCli;
using cli_test::SplitLines;
using cli_test::Streams;
using cli_test::TestDataPath;

// The grade sample (a puzzle of each grade, the slow ones late) with a
// malformed line after its third puzzle, on line 6.
std::string SampleWithAMalformedLine() {
  const auto lines = SplitLines(ReadFile(TestDataPath("cli_grade_sample.txt")));
  std::string input;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    input += lines[i] + "\n";
    if (i == 4) input += "12345\n";
  }
  return input;
}

std::vector<std::string> WithJobs(std::vector<std::string> args, int jobs) {
  args.insert(args.end(), {"--jobs", std::to_string(jobs)});
  return args;
}

TEST(Jobs, OutputMessagesAndStatusAreTheSameWhateverTheJobs) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const std::vector<Case> cases = {
      {{"grade"}, 1},
      {{"explain"}, 1},
      {{"explain", "--format", "jsonl"}, 1},
      {{"make", "--level", "difficult", "--count", "12", "--seed", "5"}, 0},
      {{"make", "--level", "easy", "--symmetrical", "--grade", "moderate", "--count", "6", "--seed",
        "5", "--format", "record"},
       0},
      // Four puzzles, then a miss ends the run with its message.
      {{"make", "--level", "easy", "--grade", "difficult", "--max-attempts", "10", "--count", "6",
        "--seed", "6"},
       1},
  };
  const std::string input = SampleWithAMalformedLine();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CliRun one = RunCli(WithJobs(c.args, 1), input);
    const CliRun oneMerged = RunCli(WithJobs(c.args, 1), input, Streams::kMerged);
    EXPECT_EQ(one.status, c.status);
    EXPECT_NE(one.out, "");
    EXPECT_EQ(one.err.empty(), c.status == 0) << one.err;
    for (const int jobs : {2, 3}) {
      SCOPED_TRACE(jobs);
      const CliRun run = RunCli(WithJobs(c.args, jobs), input);
      EXPECT_EQ(run.status, one.status);
      EXPECT_EQ(run.out, one.out);
      EXPECT_EQ(run.err, one.err);
      EXPECT_EQ(RunCli(WithJobs(c.args, jobs), input, Streams::kMerged).out, oneMerged.out);
    }
  }
  // The message follows the results of the three lines before it.
  const auto merged = SplitLines(RunCli({"grade", "--jobs", "3"}, input, Streams::kMerged).out);
  ASSERT_GT(merged.size(), 3u);
  EXPECT_TRUE(merged[3].starts_with("gridwright-cli: <stdin>:6: ")) << merged[3];
}

TEST(Jobs, ASeededPuzzleDependsOnItsPlaceInTheRunOnly) {
  const auto make = [](int count, int jobs) {
    return RunCli({"make", "--level", "moderate", "--seed", "42", "--count", std::to_string(count),
                   "--jobs", std::to_string(jobs)})
        .out;
  };
  const auto lines = SplitLines(make(8, 3));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(make(3, 2), lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n");
  EXPECT_EQ(make(1, 1), lines[0] + "\n");
}

}  // namespace
}  // namespace gridwright
