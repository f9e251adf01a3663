// The hint's reason on small boards: each way a digit can be explained,
// and the cells that have none.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/hint_reason.h"
#include "tests/engine/engine_fixtures.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

// Row r of the board becomes column r.
std::string Transposed(std::string_view line) {
  std::string out(81, '.');
  for (CellIndex c = 0; c < kCellCount; ++c) out[ColumnOf(c) * 9 + RowOf(c)] = line[c];
  return out;
}

// Seven 7s keep 7 out of row 3 but for r3c5 (two cells of the row are
// filled); the top middle box keeps two more places for it.
constexpr std::string_view kRowSingle =
    "........."
    "........."
    "..1.....2"
    "7........"
    "......7.."
    "...7....."
    ".7......."
    ".......7."
    ".....7...";

struct HintCase {
  const char* name;
  std::string board;
  CellIndex cell;
  int digit;
  std::string reason;
};

TEST(ExplainHint, SaysWhyTheDigitGoesThere) {
  const std::vector<HintCase> cases = {
      {"naked single",
       ".1234...."
       ".7......."
       "..8......"
       "5........"
       "6........"
       "........."
       "........."
       "........."
       ".........",
       0, 9, "Only 9 fits here: its row, column and box hold the other eight digits."},
      {"row single", std::string(kRowSingle), 22, 7, "7 has no other place in row 3."},
      {"column single", Transposed(kRowSingle), 38, 7, "7 has no other place in column 3."},
      {"box single",
       "....1...."
       "........."
       "....2...."
       "........."
       "...7....."
       "........."
       "........."
       ".....7..."
       ".........",
       13, 7, "7 has no other place in the top middle box."},
      // r3c7 to r3c9 are open to 7 until row 1 is seen to need its 7 in the
      // top right box.
      {"locked candidates first",
       "123456..."
       "........."
       "..8......"
       "7........"
       "...7....."
       "........."
       ".7......."
       ".....7..."
       ".........",
       22, 7,
       "In row 1, 7 must go in the top right box, so it cannot go in r3c7, r3c8 or r3c9. Then 7 "
       "has no other place in row 3."},
      // tests/data/euler96.txt, line 5.
      {"hidden pair first",
       "030050040008010500460000012070502080000603000040109030250000098001020600080060020", 27, 6,
       "In column 1, 5 and 8 fit only r5c1 and r6c1, so those cells can hold nothing else. Then 6 "
       "has no other place in column 1."},
      // top95.txt, line 7: no single and no one deduction gets to r2c7, but
      // r4c9 is a row single, and with it the top right box's 3 has one place.
      {"another cell first",
       "000000520080400000030009000501000600200700000000300000600010000000000704000000030", 15, 3,
       "Look at r4c9 first: 3 has no other place in row 4. Then 3 has no other place in the top "
       "right box."},
      // top95.txt, line 21: no single on the board; a hidden triple opens r8c1.
      {"deduction, then another cell",
       "008400030000300000900001574790008000000007005140000020009060002050000400000090056", 0, 5,
       "In column 3, 1, 4 and 7 fit only r2c3, r8c3 and r9c3, so those cells can hold nothing "
       "else. Then look at r8c1: 6 has no other place in the bottom left box."},
      // top95.txt, line 55: the grader guesses from its very first step.
      {"trial", "904005000250600100310000008070009000400260000001470000700000002000300806040000090",
       1, 6,
       "From here it takes a trial: no single and no one deduction places a digit on this board."},
  };
  for (const HintCase& c : cases) {
    EXPECT_EQ(ExplainHint(GridFromLine(c.board), c.cell, c.digit), c.reason) << c.name;
  }
}

// A filled cell, and a digit that its row, column or box already holds,
// have no reason to give.
TEST(ExplainHint, NothingForAFilledCellOrADigitThatDoesNotFit) {
  const Grid board = GridFromLine(kRowSingle);
  EXPECT_EQ(ExplainHint(board, 20, 1), "");  // r3c3 holds 1
  EXPECT_EQ(ExplainHint(board, 22, 1), "");  // row 3 holds 1
  EXPECT_EQ(ExplainHint(board, 18, 7), "");  // column 1 holds 7
  EXPECT_EQ(ExplainHint(board, 81, 7), "");
  EXPECT_EQ(ExplainHint(board, 22, 0), "");
}

}  // namespace
}  // namespace gridwright
