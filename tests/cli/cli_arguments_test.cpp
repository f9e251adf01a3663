// gridwright-cli command line: help, version, and every kind of bad argument.
#include <gridwright_version.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_process.h"

namespace gridwright {
namespace {

using cli_test::RunCli;

// Every argument list must print the help on stdout with status 0. The check is by substring, so
// the help may hold more than the listed strings, but it must hold each of them, including the
// five grade names and the quoted "Puzzle N" and "Solution N" page titles.
TEST(Arguments, HelpExplainsCommandsOptionsColumnsAndExitStatus) {
  // The last list shows that help is still given when an earlier option is bad: "--level nonsense"
  // without --help gives status 2.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                               {"-h"},
                                               {"help"},
                                               {"make", "--help"},
                                               {"grade", "--help"},
                                               {"book", "--help"},
                                               {"make", "--level", "nonsense", "--help"}}) {
    const auto run = RunCli(args);
    // args.front() names only the command, so a failure in "make --help" and in the "nonsense"
    // case show the same label.
    EXPECT_EQ(run.status, 0) << args.front();
    // Help writes nothing to stderr.
    EXPECT_EQ(run.err, "");
    for (const char* text : {"make",
                             "grade",
                             "--level",
                             "--symmetrical",
                             "--count",
                             "--seed",
                             "--format",
                             "record",
                             "FilledCount",
                             "EffortCount",
                             "TrialMark",
                             "Easy puzzle",
                             "Moderate difficulty",
                             "Difficult puzzle",
                             "Very difficult puzzle !",
                             "Not possible !",
                             "'#'",
                             "Exit status",
                             "--line-buffered",
                             "--jobs",
                             "written in blocks",
                             "SIGTERM",
                             "--grade",
                             "--max-attempts",
                             "book",
                             "--output",
                             "--force",
                             "--from",
                             "--per-page",
                             "--paper",
                             "--title",
                             "\"Puzzle N\"",
                             "\"Solution N\""}) {
      // The missing text is streamed with the failure, so one run reports every absent string
      // instead of stopping at the first.
      EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
  }
}

// -V or --version counts wherever it stands before "--", ahead of the command, other options, file
// names and even --help; {"-V", "--help"} must print the version line, not the help.
TEST(Arguments, VersionAnywhereBeforeTheEndOfOptionsNamesTheToolAndProjectVersion) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"},
                                               {"-V"},
                                               {"--version", "make"},
                                               {"make", "--level", "easy", "-V"},
                                               {"grade", "--version", "missing.txt"},
                                               {"-V", "--help"}}) {
    const auto run = RunCli(args);
    // The "grade --version missing.txt" case gives status 0, so the file is never opened; opening
    // it would give status 2.
    EXPECT_EQ(run.status, 0) << args.back();
    // The output is exactly one line: the tool name, a space, kVersion from gridwright_version.h
    // and a newline.
    EXPECT_EQ(run.out, std::string("gridwright-cli ") + kVersion + "\n");
    EXPECT_EQ(run.err, "");
  }
  // After "--" it is a file name.
  const auto run = RunCli({"grade", "--", "-V"});
  // After "--", "-V" is a file name that does not exist, so grade gives status 2 and nothing on
  // stdout.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
}

struct BadArguments {
  std::vector<std::string> args;
  // Only a fragment has to match, so the wording around it may differ.
  const char* fault;  // expected in the message
};

TEST(Arguments, BadArgumentsGiveUsageAndStatusTwo) {
  // The cases set the limits. --count refuses 0, negatives, "12x", 1000000001 and a 20-digit
  // number. --seed refuses -1, 2^64 and the empty string. --jobs runs from 1 to 1024.
  // --max-attempts refuses 0 and 1000001. book allows at most 10000 puzzles and a title of one
  // line under 201 characters. The control-byte case expects unprintable bytes echoed as \x
  // escapes.
  const std::vector<BadArguments> cases = {
      {{}, "a command is needed"},
      {{"solve"}, "unknown command \"solve\""},
      {{"make"}, "make needs --level"},
      {{"make", "--level"}, "--level needs a value"},
      {{"make", "--level", "hard"}, "unknown level \"hard\""},
      {{"make", "--level", "easy", "--count", "0"}, "--count must be"},
      {{"make", "--level", "easy", "--count", "-3"}, "--count must be"},
      {{"make", "--level", "easy", "--count", "12x"}, "--count must be"},
      {{"make", "--level", "easy", "--count", "1000000001"}, "--count must be"},
      {{"make", "--level", "easy", "--count", "99999999999999999999"}, "--count must be"},
      {{"make", "--level", "easy", "--seed", "-1"}, "--seed must be"},
      {{"make", "--level", "easy", "--seed", "18446744073709551616"}, "--seed must be"},
      {{"make", "--level", "easy", "--seed", ""}, "--seed must be"},
      {{"make", "--level", "easy", "--format", "csv"}, "unknown format \"csv\""},
      {{"make", "--level", "easy", "--symmetrical=yes"}, "--symmetrical takes no value"},
      {{"make", "--level", "easy", "--line-buffered=yes"}, "--line-buffered takes no value"},
      {{"grade", "--line-buffered=yes"}, "unknown option \"--line-buffered=yes\""},
      {{"make", "--level", "easy", "extra"}, "unknown argument \"extra\""},
      {{"grade", "a.txt", "b.txt"}, "at most one FILE"},
      {{"grade", "--fast"}, "unknown option \"--fast\""},
      {{"\x01\xff" + std::string(300, 'z')}, "unknown command \"\\x01\\xffzzz"},
      {{"make"}, "make needs --level"},
      {{"make", "--grade", "hard"}, "unknown grade \"hard\""},
      {{"make", "--grade"}, "--grade needs a value"},
      {{"make", "--grade", "easy", "--max-attempts", "0"}, "--max-attempts must be"},
      {{"make", "--grade", "easy", "--max-attempts", "1000001"}, "--max-attempts must be"},
      {{"book", "--level", "easy"}, "book needs -o"},
      {{"book", "-o", "a.pdf"}, "book needs --level"},
      {{"book", "-o"}, "-o needs"},
      {{"book", "-o", "a.pdf", "--level", "easy", "--per-page", "3"}, "--per-page must be"},
      {{"book", "-o", "a.pdf", "--level", "easy", "--paper", "a5"}, "--paper must be"},
      {{"book", "-o", "a.pdf", "--level", "easy", "--count", "10001"}, "at most 10000"},
      {{"book", "-o", "a.pdf", "--level", "easy", "--format", "grid"}, "unknown argument"},
      {{"book", "-o", "a.pdf", "--level", "easy", "--title", "two\nlines"}, "--title must be"},
      {{"book", "-o", "a.pdf", "--level", "easy", "--title", std::string(201, 't')},
       "--title must be"},
      {{"book", "-o", "a.pdf", "--from", "in.txt", "--seed", "3"}, "--from reads its puzzles"},
      {{"book", "-o", "a.pdf", "--from", "in.txt", "--jobs", "2"}, "--from reads its puzzles"},
      {{"grade", "--jobs", "0"}, "--jobs must be a whole number from 1 to 1024, not \"0\""},
      {{"grade", "--jobs"}, "--jobs needs a value"},
      {{"explain", "--jobs=two", "in.txt"}, "--jobs must be"},
      {{"make", "--level", "easy", "--jobs", "-2"}, "--jobs must be"},
      {{"make", "--level", "easy", "--jobs", "1025"}, "--jobs must be"},
      {{"make", "--level", "easy", "--jobs", "99999999999999999999"}, "--jobs must be"},
      {{"book", "-o", "a.pdf", "--force=yes", "--level", "easy"}, "--force takes no value"},
  };
  for (const auto& c : cases) {
    // Several cases share the same argument shape, so the expected fragment labels every failure
    // from this pass.
    SCOPED_TRACE(c.fault);
    const auto run = RunCli(c.args);
    // Status 2 marks a usage error, apart from 0 for success; stdout stays empty.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    // Every message starts with the program name and a colon, whatever the command.
    EXPECT_TRUE(run.err.starts_with("gridwright-cli: ")) << run.err;
    EXPECT_NE(run.err.find(c.fault), std::string::npos) << run.err;
    // The usage block follows every fault, even one from grade or book, and it starts with make's
    // synopsis.
    EXPECT_NE(run.err.find("Usage: gridwright-cli make --level"), std::string::npos);
    // The fault line plus the usage must stay under 1000 bytes, even when the argument echoed back
    // is over 300 bytes long.
    EXPECT_LT(run.err.size(), 1000u);
  }
}

}  // namespace
}  // namespace gridwright
