// The batch tool's argument parser in process: what each accepted command
// line becomes. The child-process tests (cli_arguments_test.cpp) cover the
// messages, the usage text and the exit statuses of the whole tool.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/arguments.h"

namespace gridwright::cli {
namespace {

// Hands the arguments to the parser as a span over the vector.
ParseResult<Request> Parse(const std::vector<std::string_view>& args) {
  return ParseArguments(std::span<const std::string_view>(args));
}

// Parses and returns the request of type R. A parse error or a different request type is recorded
// as a failure, and a default R comes back so the field checks still run.
template <typename R>
R Take(const std::vector<std::string_view>& args) {
  const auto parsed = Parse(args);
  EXPECT_TRUE(parsed) << (parsed ? "" : parsed.error());
  if (!parsed) return R{};
  const R* request = std::get_if<R>(&parsed.value());
  EXPECT_NE(request, nullptr);
  return request ? *request : R{};
}

// An argument list and the MakeRequest fields it must produce; an empty seed or grade means none
// was given.
struct MakeCase {
  std::vector<std::string_view> args;
  Level level;
  bool symmetrical;
  std::int64_t count;
  std::optional<std::uint64_t> seed;
  OutputFormat format;
  std::optional<Grade> grade;
};

TEST(ParseArguments, MakeOptionsInBothFormsTheLastOneCounting) {
  const std::vector<MakeCase> cases = {
      {{"make", "--level", "easy"}, Level::kEasy, false, 1, {}, OutputFormat::kGrid, {}},
      {{"make", "--level=difficult", "--symmetrical", "--count=7", "--seed", "0"},
       Level::kDifficult,
       true,
       7,
       0,
       OutputFormat::kGrid,
       {}},
      {{"make", "--count", "3", "--level", "easy", "--level", "moderate", "--format", "record"},
       Level::kModerate,
       false,
       3,
       {},
       OutputFormat::kRecord,
       {}},
      {{"make", "--seed", "18446744073709551615", "--level", "easy", "--count", "1000000000"},
       Level::kEasy,
       false,
       1'000'000'000,
       18446744073709551615ULL,
       OutputFormat::kGrid,
       {}},
      // A grade alone makes at the level of the same name; a level given
      // before or after it wins.
      {{"make", "--grade", "difficult"},
       Level::kDifficult,
       false,
       1,
       {},
       OutputFormat::kGrid,
       Grade::kDifficult},
      {{"make", "--level", "easy", "--grade", "moderate"},
       Level::kEasy,
       false,
       1,
       {},
       OutputFormat::kGrid,
       Grade::kModerate},
      {{"make", "--grade", "moderate", "--level", "difficult"},
       Level::kDifficult,
       false,
       1,
       {},
       OutputFormat::kGrid,
       Grade::kModerate},
  };
  // Each case must parse to a MakeRequest whose six fields all match. The cases show that --level,
  // --count and --format keep their last value, and that "=" forms parse like separate values.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const auto make = Take<MakeRequest>(c.args);
    EXPECT_EQ(make.level, c.level);
    EXPECT_EQ(make.symmetrical, c.symmetrical);
    EXPECT_EQ(make.count, c.count);
    EXPECT_EQ(make.seed, c.seed);
    EXPECT_EQ(make.format, c.format);
    EXPECT_EQ(make.grade, c.grade);
  }
}

TEST(ParseArguments, GradeAndExplainTakeOneFileOrStandardInput) {
  // No file argument and "-" both give an empty file, which stands for standard input.
  EXPECT_EQ(Take<GradeRequest>({"grade"}).file, "");
  EXPECT_EQ(Take<GradeRequest>({"grade", "-"}).file, "");
  // After "--", "-V" is taken as a file name, not as an option.
  EXPECT_EQ(Take<GradeRequest>({"grade", "--", "-V"}).file, "-V");
  EXPECT_TRUE(Take<GradeRequest>({"grade", "--line-buffered", "p.txt"}).lineBuffered);
  // --jobs in both forms; 0 stands for every CPU the tool may use.
  EXPECT_EQ(Take<GradeRequest>({"grade"}).jobs, 0);
  EXPECT_EQ(Take<GradeRequest>({"grade", "--jobs", "3", "p.txt"}).jobs, 3);
  // The jobs count sits in explain's input and in the book's making part rather than directly on
  // the request.
  EXPECT_EQ(Take<ExplainRequest>({"explain", "--jobs=1024", "--format", "jsonl"}).input.jobs, 1024);
  EXPECT_EQ(Take<MakeRequest>({"make", "--level", "easy", "--jobs", "2"}).jobs, 2);
  EXPECT_EQ(Take<BookRequest>({"book", "-o", "b.pdf", "--level", "easy", "--jobs=5"}).making.jobs,
            5);

  const auto explain = Take<ExplainRequest>({"explain", "--format=jsonl", "p.txt"});
  EXPECT_EQ(explain.format, ExplainFormat::kJsonLines);
  EXPECT_EQ(explain.input.file, "p.txt");
  // explain defaults to the text format.
  EXPECT_EQ(Take<ExplainRequest>({"explain"}).format, ExplainFormat::kText);
}

TEST(ParseArguments, BookMakesOrReadsWithPageChoices) {
  // Making a book: no --from, so fromFile stays empty and the making options apply.
  const auto made = Take<BookRequest>({"book", "-o", "b.pdf", "--grade", "easy", "--count", "8",
                                       "--per-page", "6", "--paper", "letter", "--title", "Club"});
  EXPECT_EQ(made.output, "b.pdf");
  EXPECT_FALSE(made.force);
  EXPECT_FALSE(made.fromFile);
  EXPECT_EQ(made.making.count, 8);
  EXPECT_EQ(made.making.grade, Grade::kEasy);
  EXPECT_EQ(made.perPage, 6);
  EXPECT_EQ(made.paper, Paper::kLetter);
  EXPECT_EQ(made.title, "Club");

  const auto read = Take<BookRequest>({"book", "--output=b.pdf", "--force", "--from", "-"});
  EXPECT_TRUE(read.force);
  // --from "-" gives a file value that is present but empty, meaning standard input. Unset page
  // options fall back to 4 per page and no paper.
  EXPECT_EQ(read.fromFile, std::optional<std::string>(""));
  EXPECT_EQ(read.perPage, 4);
  EXPECT_FALSE(read.paper);
}

TEST(ParseArguments, HelpAndVersionWinAnywhereBeforeTheEndOfOptions) {
  // -h wins even after the bad count "x", and -V wins when it comes before --help.
  EXPECT_TRUE(std::holds_alternative<HelpRequest>(Parse({"make", "--count", "x", "-h"}).value()));
  EXPECT_TRUE(std::holds_alternative<VersionRequest>(Parse({"grade", "-V", "--help"}).value()));
  // After "--", "--help" is a file name, so two files is a parse error.
  EXPECT_FALSE(Parse({"grade", "--", "--help", "x"}));  // two files after "--"
}

}  // namespace
}  // namespace gridwright::cli
