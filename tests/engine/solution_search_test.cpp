// CountSolutions against the slow reference search (reference_search.h):
// the same count, up to the limit, and the same grid when the solution is
// unique, on hand-picked grids and on whole puzzle sets.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/solution_search.h"
#include "tests/engine/engine_fixtures.h"
#include "tests/engine/reference_search.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

// Every cell 1..9, the givens kept, no repeat in any unit.
bool IsCompletionOf(const Grid& grid, const Grid& givens) {
  for (CellIndex c = 0; c < kCellCount; ++c) {
    if (grid[c] < 1 || grid[c] > 9) return false;
    if (givens[c] != 0 && grid[c] != givens[c]) return false;
    for (CellIndex x : PeersOf(c)) {
      if (grid[c] == grid[x]) return false;
    }
  }
  return true;
}

// Counts with both searches up to 2 and checks that they agree.
void ExpectSameAsReference(std::string_view line) {
  const Grid givens = GridFromLine(line);
  Grid fast{}, slow{};
  const int count = CountSolutions(givens, 2, &fast);
  const int expected = SolutionCounter(givens).Count(2, slow);
  ASSERT_EQ(count, expected) << line;
  if (count >= 1) {
    EXPECT_TRUE(IsCompletionOf(fast, givens)) << line;
  }
  if (count == 1) {
    EXPECT_EQ(LineFromGrid(fast), LineFromGrid(slow)) << line;
  }
}

constexpr std::string_view kSolution =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

TEST(CountSolutions, HandPickedGrids) {
  struct Case {
    std::string_view name;
    std::string_view grid;
    int count;
    std::string_view solution;  // when the count is 1
  };
  const std::string empty(81, '.');
  const Case cases[] = {
      {"17 clues",
       "000000010400000000020000000000050407008000300001090000300400200050100000000806000", 1,
       "693784512487512936125963874932651487568247391741398625319475268856129743274836159"},
      {"17 clues",
       "000000013200800000300000070000200600001000000040000000000401500680000200000070000", 1,
       "478526913219837456365149872793214685521968734846753129932481567687395241154672398"},
      {"forum hardest",
       "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3", 1, ""},
      // kSolution without cells 9, 11, 36 and 38: 7 9 / 9 7 or 9 7 / 7 9.
      {"two solutions",
       "483921657.6.345821251876493548132976.2.564138136798245372689514814253769695417382", 2, ""},
      // Row 0 leaves cell 8 only a 9, which column 8 already holds.
      {"no solution",
       "12345678.........9...............................................................", 0, ""},
      {"empty", empty, 2, ""},
      {"full", kSolution, 1, kSolution},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.name));
    ExpectSameAsReference(k.grid);
    Grid first = GridFromLine(kSolution);  // left alone when nothing is found
    EXPECT_EQ(CountSolutions(GridFromLine(k.grid), 2, &first), k.count);
    if (!k.solution.empty()) {
      EXPECT_EQ(LineFromGrid(first), k.solution);
    }
    if (k.count == 0) {
      EXPECT_EQ(LineFromGrid(first), kSolution);
    }
  }
}

TEST(CountSolutions, CountsUpToTheLimit) {
  const Grid two = GridFromLine(
      "483921657.6.345821251876493548132976.2.564138136798245372689514814253769695417382");
  const Grid empty{};
  struct Case {
    const Grid* grid;
    int limit;
    int count;
  };
  for (Case k : {Case{&two, 0, 0}, Case{&two, 1, 1}, Case{&two, 2, 2}, Case{&two, 3, 2},
                 Case{&empty, 1, 1}, Case{&empty, 5, 5}}) {
    EXPECT_EQ(CountSolutions(*k.grid, k.limit), k.count) << "limit " << k.limit;
  }
}

TEST(CountSolutions, GivensThatBreakTheRuleHaveNoSolution) {
  for (std::string_view line :
       {"11...............................................................................",
        "1........1.......................................................................",
        "1.........1......................................................................",
        "........................................................................5.......5"}) {
    EXPECT_EQ(CountSolutions(GridFromLine(line), 2), 0) << line;
  }
}

// Whole sets, and each puzzle once more without its first given, which
// often leaves it with several solutions (or with one that is harder).
TEST(CountSolutions, SameAsTheReferenceOnPuzzleSets) {
  for (const std::string name : {"top95", "tdoku_tests", "euler96"}) {
    for (const SetEntry& e : LoadSet(name)) {
      ExpectSameAsReference(e.puzzle);
      std::string fewer = e.puzzle;
      fewer[fewer.find_first_not_of(".0")] = '.';
      ExpectSameAsReference(fewer);
    }
  }
}

}  // namespace
}  // namespace gridwright
