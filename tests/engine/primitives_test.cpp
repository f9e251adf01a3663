// Cell arithmetic, CountFilled and PlaceDigit: the primitives every rule
// builds on.
#include <gtest/gtest.h>

#include "tests/engine/engine_fixtures.h"

namespace gridwright {
namespace {

using namespace gridwright::testing;

// Cell 34 lies in row 3, column 7, so its box starts at row 3, column 6, which is 27 + 6 = 33;
// cell 80 gives 54 + 6 = 60.
TEST(UnitArithmetic, BoxStartOfSampleCells) {
  struct Case {
    CellIndex cell, boxStart;
  };
  for (Case c : {Case{0, 0}, Case{8, 6}, Case{26, 6}, Case{40, 30}, Case{72, 54}, Case{80, 60},
                 Case{20, 0}, Case{34, 33}, Case{57, 57}}) {
    EXPECT_EQ(BoxStart(c.cell), c.boxStart) << "cell " << c.cell;
  }
}

TEST(UnitArithmetic, RowStartAndColumnOf) {
  EXPECT_EQ(RowStart(0), 0);
  // 17 / 9 = 1, so row 1 starts at cell 9; 75 % 9 = 3 gives column 3.
  EXPECT_EQ(RowStart(17), 9);
  EXPECT_EQ(RowStart(80), 72);
  EXPECT_EQ(ColumnOf(0), 0);
  EXPECT_EQ(ColumnOf(17), 8);
  EXPECT_EQ(ColumnOf(75), 3);
}

TEST(UnitArithmetic, EveryCellLiesInTheBoxOfItsBoxStart) {
  for (CellIndex c = 0; c < kCellCount; ++c) {
    const CellIndex b = BoxStart(c);
    // A box start's row and column are both multiples of 3, and every cell sits within three rows
    // and three columns after it.
    EXPECT_EQ(b / 9 % 3, 0) << c;
    EXPECT_EQ(b % 3, 0) << c;
    const int dr = c / 9 - b / 9, dc = c % 9 - b % 9;
    EXPECT_TRUE(dr >= 0 && dr < 3 && dc >= 0 && dc < 3) << c;
  }
  // Box starts run in scan order: three per band, with bands 27 cells apart.
  EXPECT_EQ(kBoxStarts, (std::array<CellIndex, 9>{0, 3, 6, 27, 30, 33, 54, 57, 60}));
}

// The unit table against the arithmetic of a cell: the cells of every unit
// in scan order, the three units of every cell, and its 20 peers.
TEST(UnitTable, AgreesWithTheCellArithmetic) {
  // Scan-order offsets inside a box: three cells of its top row, then the next two rows at +9 and
  // +18.
  constexpr CellIndex kBoxOffsets[] = {0, 1, 2, 9, 10, 11, 18, 19, 20};
  for (int k = 0; k < 9; ++k) {
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(RowCells(k)[i], 9 * k + i);
      // Column k steps down by 9 per cell, so its cell i is k + 9i.
      EXPECT_EQ(ColumnCells(k)[i], k + 9 * i);
      EXPECT_EQ(BoxCells(k)[i], kBoxStarts[k] + kBoxOffsets[i]);
    }
  }
  for (CellIndex c = 0; c < kCellCount; ++c) {
    EXPECT_EQ(CellsOfUnit(kUnits.rowUnit[c]), RowCells(RowOf(c))) << c;
    EXPECT_EQ(CellsOfUnit(kUnits.columnUnit[c]), ColumnCells(ColumnOf(c))) << c;
    EXPECT_EQ(CellsOfUnit(kUnits.boxUnit[c]), BoxCells(BoxOf(c))) << c;
    EXPECT_EQ(RowCells(RowOf(c))[0], RowStart(c)) << c;
    EXPECT_EQ(BoxCells(BoxOf(c))[0], BoxStart(c)) << c;
    std::vector<CellIndex> peers;
    for (CellIndex x = 0; x < kCellCount; ++x) {
      const bool shares =
          RowStart(x) == RowStart(c) || ColumnOf(x) == ColumnOf(c) || BoxStart(x) == BoxStart(c);
      if (x != c && shares) peers.push_back(x);
      EXPECT_EQ(ArePeers(c, x), x != c && shares) << c << " " << x;
    }
    // Peers are gathered by scanning x upward, so PeersOf must list them in ascending cell order.
    EXPECT_EQ(std::vector<CellIndex>(PeersOf(c).begin(), PeersOf(c).end()), peers) << c;
  }
}

TEST(CountFilled, CountsNonEmptyCells) {
  // A default grid counts as empty, so nothing is filled.
  EXPECT_EQ(CountFilled(Grid{}), 0);
  EXPECT_EQ(
      CountFilled(GridFromLine(
          "003020600900305001001806400008102900700000008006708200002609500800203009005010300")),
      32);
  EXPECT_EQ(
      CountFilled(GridFromLine(
          "483921657967345821251876493548132976729564138136798245372689514814253769695417382")),
      81);
}

// PlaceDigit on cell 40 (row 4, column 4, box 30) of an open grid: the digit
// goes in, the count grows by one, the cell loses all its candidates, and the
// digit is struck from exactly the named units.
TEST(PlaceDigit, StrikesExactlyTheNamedUnits) {
  struct Case {
    unsigned units;
    bool row, column, box;
  };
  for (Case k :
       {Case{kStrikeRow, true, false, false}, Case{kStrikeColumn, false, true, false},
        Case{kStrikeBox, false, false, true}, Case{kStrikeRow | kStrikeColumn, true, true, false},
        Case{kStrikeColumn | kStrikeBox, false, true, true},
        Case{kStrikeRow | kStrikeBox, true, false, true}, Case{kStrikeAll, true, true, true}}) {
    SolveState s = OpenState();
    // PlaceDigit bumps the stored count instead of recounting the grid, so it goes from 3 to 4
    // while the grid holds only the one digit.
    s.filledCount = 3;
    PlaceDigit(s, 40, 5, k.units);
    EXPECT_EQ(s.grid[40], 5);
    EXPECT_EQ(s.filledCount, 4);
    EXPECT_EQ(CountFilled(s.grid), 1);
    CandidateTable expected;
    expected.fill(kAllCandidates);
    // The placed cell keeps no candidates, whatever units are struck.
    expected[40] = 0;
    if (k.row) StrikeAllBut(expected, 5, RowCells(4), {});
    if (k.column) StrikeAllBut(expected, 5, ColumnCells(4), {});
    // Cell 30 is the start of cell 40's box, so it names the same box.
    if (k.box) StrikeAllBut(expected, 5, BoxCells(BoxOf(30)), {});
    EXPECT_TRUE(SameTable(expected, s.candidates)) << "units " << k.units;
  }
}

TEST(PlaceDigit, RowStrikeListsTheCells) {
  SolveState s = OpenState();
  PlaceDigit(s, 40, 9, kStrikeRow);
  // Only row 4's other cells (36 to 44) lose 9; cells 31, 49, 4 and 76 share column 4, and 30 and
  // 50 share the box, so they keep it.
  for (CellIndex c : {36, 37, 38, 39, 41, 42, 43, 44}) EXPECT_FALSE(IsCandidate(s, 9, c)) << c;
  for (CellIndex c : {31, 49, 4, 76, 30, 50}) EXPECT_TRUE(IsCandidate(s, 9, c)) << c;
  // Only the placed digit is struck: cell 39 still allows 1 to 8.
  for (int d = 1; d <= 8; ++d) EXPECT_TRUE(IsCandidate(s, d, 39)) << d;
}

}  // namespace
}  // namespace gridwright
