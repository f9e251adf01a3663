// gridwright-cli book: pages for each count and layout, the titles of the
// puzzles and solutions, the digits read back from the PDF, the paper, and
// the output file that is whole, absent or left alone.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/cli_process.h"

namespace gridwright {
namespace {

using cli_test::ReadFile;
using cli_test::RunCli;
using cli_test::SplitLines;
using cli_test::SplitTabs;
using cli_test::TestDataPath;

// The one puzzle of tests/data/book_from.txt, and its solution.
constexpr char kFromPuzzle[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
constexpr char kFromSolution[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// A fresh folder, removed with what it holds when the holder goes.
class TempFolder {
 public:
  TempFolder() {
    const char* dir = std::getenv("TMPDIR");
    path_ = std::string(dir != nullptr ? dir : "/tmp") + "/gridwright-book-test-XXXXXX";
    if (mkdtemp(path_.data()) == nullptr) ADD_FAILURE() << "cannot create a folder";
  }
  ~TempFolder() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Every name in the folder, hidden ones included.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    if (DIR* dir = opendir(path_.c_str())) {
      while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
      }
      closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

bool HaveTool(const char* tool) {
  return std::system((std::string("command -v ") + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Standard output of a shell command whose arguments need no quoting
// beyond the single quotes put around file names by the caller.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

std::string PdfInfo(const std::string& pdf) { return Output("pdfinfo '" + pdf + "'"); }

int PageCount(const std::string& pdf) {
  std::smatch m;
  const std::string info = PdfInfo(pdf);
  return std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))")) ? std::stoi(m[1]) : -1;
}

// A word of `pdftotext -bbox`, in points from the page's top-left corner.
struct Word {
  double x = 0, y = 0;  // centre
  std::string text;
};

std::vector<Word> PageWords(const std::string& pdf, int page) {
  const std::string p = std::to_string(page);
  const std::string html = Output("pdftotext -bbox -f " + p + " -l " + p + " '" + pdf + "' -");
  static const std::regex word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator();
       ++it) {
    const auto& m = *it;
    words.push_back(
        {(std::stod(m[1]) + std::stod(m[3])) / 2, (std::stod(m[2]) + std::stod(m[4])) / 2, m[5]});
  }
  return words;
}

// The grid's digits among a page's words: single digits, but not the
// number of a "Puzzle N" or "Solution N" title.
std::vector<Word> GridDigits(const std::vector<Word>& words) {
  std::vector<Word> digits;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool titleNumber =
        i > 0 && (words[i - 1].text == "Puzzle" || words[i - 1].text == "Solution");
    if (!titleNumber && std::regex_match(words[i].text, std::regex("[1-9]"))) {
      digits.push_back(words[i]);
    }
  }
  return digits;
}

// Row and column centres of a complete grid's 81 digits.
struct Centres {
  std::vector<double> rows, columns;
};

// Reads a solution page: the 81 digits in rows of nine from the top, each
// row from the left. Empty when the page does not hold 81 digits.
std::string ReadSolution(const std::vector<Word>& words, Centres& centres) {
  std::vector<Word> digits = GridDigits(words);
  if (digits.size() != 81) return "";
  std::sort(digits.begin(), digits.end(), [](const Word& a, const Word& b) { return a.y < b.y; });
  std::string cells;
  centres = {};
  for (int row = 0; row < 9; ++row) {
    std::sort(digits.begin() + 9 * row, digits.begin() + 9 * row + 9,
              [](const Word& a, const Word& b) { return a.x < b.x; });
    double y = 0;
    for (int column = 0; column < 9; ++column) {
      const Word& w = digits[9 * row + column];
      cells += w.text;
      y += w.y / 9;
      if (row == 0) centres.columns.push_back(w.x);
    }
    centres.rows.push_back(y);
  }
  return cells;
}

int Nearest(const std::vector<double>& centres, double value) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(centres.size()); ++i) {
    if (std::abs(centres[i] - value) < std::abs(centres[best] - value)) best = i;
  }
  return best;
}

// Reads a puzzle page laid out like the solution page of `centres`: each
// digit goes to the cell of the nearest row and column.
std::string ReadPuzzle(const std::vector<Word>& words, const Centres& centres) {
  std::string cells(81, '.');
  for (const Word& w : GridDigits(words)) {
    cells[9 * Nearest(centres.rows, w.y) + Nearest(centres.columns, w.x)] = w.text[0];
  }
  return cells;
}

class BookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"pdfinfo", "pdftotext"}) {
      if (!HaveTool(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup.sh)";
    }
  }
  TempFolder folder_;
};

struct PagesCase {
  int count;
  int perPage;
  int pages;  // puzzles' pages, then solutions six to a page
};

TEST_F(BookTest, PagesHoldEveryPuzzleAndEverySolutionOnce) {
  // clang-format off
  const PagesCase cases[] = {
      {1, 1, 1 + 1}, {2, 2, 1 + 1}, {5, 4, 2 + 1}, {6, 6, 1 + 1}, {7, 6, 2 + 2}, {13, 1, 13 + 3},
  };
  // clang-format on
  for (const PagesCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " puzzles, " + std::to_string(c.perPage) + " a page");
    const std::string pdf = folder_.File("book" + std::to_string(c.count) + ".pdf");
    const auto run = RunCli({"book", "-o", pdf, "--level", "easy", "--seed", "3", "--count",
                             std::to_string(c.count), "--per-page", std::to_string(c.perPage)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(PageCount(pdf), c.pages);

    // The titles in page order: Puzzle 1..N, then Solution 1..N.
    const std::string text = Output("pdftotext '" + pdf + "' -");
    static const std::regex title(R"((Puzzle|Solution) (\d+)\b)");
    std::vector<std::string> titles;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), title);
         it != std::sregex_iterator(); ++it) {
      titles.push_back(it->str());
    }
    std::vector<std::string> expected;
    for (const char* kind : {"Puzzle ", "Solution "}) {
      for (int n = 1; n <= c.count; ++n) expected.push_back(kind + std::to_string(n));
    }
    // Within a page the text may run across before it runs down.
    std::sort(titles.begin(), titles.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(titles, expected);
  }
}

struct DigitsCase {
  const char* source;
  std::vector<std::string> args;  // after -o FILE
};

TEST_F(BookTest, DigitsOfAPuzzlePageAndItsSolutionPageAreThePuzzleAndItsSolution) {
  const std::string fromFile = TestDataPath("book_from.txt");
  const std::vector<std::string> made = {"--level", "moderate", "--seed", "5"};
  // What the book should show for the made puzzle: make's puzzle, and its
  // solution and grade from grade.
  const auto madeLine = RunCli({"make", "--level", "moderate", "--seed", "5"});
  const auto madeGraded = SplitTabs(SplitLines(RunCli({"grade"}, madeLine.out).out).at(0));
  const auto fromGraded = SplitTabs(SplitLines(RunCli({"grade"}, kFromPuzzle).out).at(0));

  struct Expected {
    std::vector<std::string> args;
    std::string puzzle, solution, grade, messages;
  };
  const Expected cases[] = {
      {{"--from", fromFile},
       kFromPuzzle,
       kFromSolution,
       fromGraded.at(5),
       "gridwright-cli: " + fromFile + ":3: not solvable (Not possible !); left out\n"},
      {made, madeGraded.at(0), madeGraded.at(6), madeGraded.at(5), ""},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.args.front());
    const std::string pdf = folder_.File("digits.pdf");
    std::vector<std::string> args = {"book", "-o", pdf, "--per-page", "6", "--force"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, c.messages);
    ASSERT_EQ(PageCount(pdf), 2);

    // Page 2 holds the solution in the first place, as page 1 the puzzle.
    Centres centres;
    EXPECT_EQ(ReadSolution(PageWords(pdf, 2), centres), c.solution);
    ASSERT_EQ(centres.rows.size(), 9u);
    const auto puzzleWords = PageWords(pdf, 1);
    EXPECT_EQ(ReadPuzzle(puzzleWords, centres), c.puzzle);
    std::string pageText;
    for (const Word& w : puzzleWords) pageText += w.text + " ";
    EXPECT_TRUE(pageText.starts_with("Puzzle 1 ")) << pageText;
    EXPECT_NE(pageText.find(" " + c.grade + " "), std::string::npos) << pageText;
  }
}

TEST_F(BookTest, PaperIsA4LetterOrTheLocalesAndA4WhenTheLocaleNamesNone) {
  // A locale whose paper is letter, compiled into a folder of our own.
  const std::string locales = folder_.File("locales");
  mkdir(locales.c_str(), 0700);
  const bool haveLetterLocale =
      std::system(
          ("localedef -i en_US -f UTF-8 '" + locales + "/en_US.UTF-8' >/dev/null 2>&1").c_str()) ==
      0;
  struct PaperCase {
    const char* localePaper;  // LC_PAPER, with LOCPATH at the compiled locales
    const char* option;       // --paper, or nullptr
    const char* size;         // pdfinfo's page size
  };
  const PaperCase cases[] = {
      {"C", nullptr, "595 x 842 pts (A4)"},
      {"C", "letter", "612 x 792 pts (letter)"},
      {"xx_NONE.UTF-8", nullptr, "595 x 842 pts (A4)"},
      {"en_US.UTF-8", nullptr, "612 x 792 pts (letter)"},
      {"en_US.UTF-8", "a4", "595 x 842 pts (A4)"},
  };
  for (const PaperCase& c : cases) {
    SCOPED_TRACE(std::string(c.localePaper) + " " + (c.option ? c.option : "(default)"));
    if (std::string(c.localePaper) == "en_US.UTF-8" && !haveLetterLocale) continue;
    const std::string pdf = folder_.File("paper.pdf");
    std::vector<std::string> args = {"book", "-o", pdf, "--force", "--level", "easy"};
    if (c.option) args.insert(args.end(), {"--paper", c.option});
    unsetenv("LC_ALL");
    setenv("LC_PAPER", c.localePaper, 1);
    setenv("LOCPATH", locales.c_str(), 1);
    const auto run = RunCli(args);
    setenv("LC_ALL", "C", 1);
    unsetenv("LC_PAPER");
    unsetenv("LOCPATH");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(PdfInfo(pdf).find(c.size), std::string::npos) << PdfInfo(pdf);
  }
  if (!haveLetterLocale) GTEST_SKIP() << "localedef could not compile en_US.UTF-8";
}

TEST_F(BookTest, AnExistingFileIsReplacedOnlyWithForce) {
  const std::string pdf = folder_.File("kept.pdf");
  std::ofstream(pdf) << "not a booklet\n";
  const std::vector<std::string> args = {"book", "-o", pdf, "--level", "easy"};
  const auto refused = RunCli(args);
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "gridwright-cli: " + pdf + " exists; --force replaces it\n");
  EXPECT_EQ(ReadFile(pdf), "not a booklet\n");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"kept.pdf"});

  std::vector<std::string> forced = args;
  forced.push_back("--force");
  const auto replaced = RunCli(forced);
  EXPECT_EQ(replaced.status, 0) << replaced.err;
  EXPECT_EQ(PageCount(pdf), 2);
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"kept.pdf"});
}

TEST_F(BookTest, NoPuzzleOrAStoppedRunWritesNoFile) {
  const std::string pdf = folder_.File("none.pdf");
  const auto empty = RunCli({"book", "-o", pdf, "--from", "-"}, "# nothing\n");
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "gridwright-cli: <stdin>: no puzzle to print\n");

  const pid_t pid = cli_test::StartCli(
      {"book", "-o", pdf, "--level", "difficult", "--symmetrical", "--count", "10000"},
      STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO);
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(pid, SIGTERM);
  int wstatus = 0;
  ASSERT_EQ(waitpid(pid, &wstatus, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == SIGTERM) << wstatus;
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace gridwright
