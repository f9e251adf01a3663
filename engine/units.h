// Cells and units of the 9 x 9 board: the one place that says which cells
// form a row, a column or a box, and which units and peers a cell has.
//
// Representation:
//  - A cell is named by its CellIndex 0..80, row by row from the top left:
//    row = index / 9, column = index % 9.
//  - Rows, columns and boxes are numbered 0..8: rows from the top, columns
//    from the left, boxes in the order of their top-left cells
//    0, 3, 6, 27, 30, 33, 54, 57, 60 (kBoxStarts).
//  - The 27 units share one numbering, so that one array can hold a value
//    per unit: the rows are units 0..8, the columns 9..17, the boxes 18..26.
//  - Every unit lists its nine cells in scan order: rows left to right,
//    columns top to bottom, boxes row-major. The 20 peers of a cell (the
//    other cells of its row, column and box) are listed in ascending order.
#pragma once

#include <array>
#include <cstdint>

namespace gridwright {

using CellIndex = int;  // 0..80
constexpr int kCellCount = 81;

constexpr int kUnitCount = 27;
constexpr int kFirstRowUnit = 0;
constexpr int kFirstColumnUnit = 9;
constexpr int kFirstBoxUnit = 18;

using UnitCells = std::array<CellIndex, 9>;
using PeerCells = std::array<CellIndex, 20>;

// The arithmetic of a cell. RowStart and BoxStart name a row or a box by
// the index of its first cell; the others count from 0.
constexpr int RowOf(CellIndex c) { return c / 9; }
constexpr int ColumnOf(CellIndex c) { return c % 9; }
constexpr int BoxOf(CellIndex c) { return 3 * (c / 27) + (c % 9) / 3; }
constexpr CellIndex RowStart(CellIndex c) { return 9 * (c / 9); }
constexpr CellIndex BoxStart(CellIndex c) { return c - (c % 3) - 9 * ((c / 9) % 3); }

// Box starts in scan order: bands 0, 27, 54; within a band +0, +3, +6.
constexpr std::array<CellIndex, 9> kBoxStarts = {0, 3, 6, 27, 30, 33, 54, 57, 60};

struct UnitTable {
  std::array<UnitCells, kUnitCount> cells;
  // Per cell, the numbers 0..26 of its row, column and box units.
  std::array<std::uint8_t, kCellCount> rowUnit, columnUnit, boxUnit;
  // Per cell, bit u set for each of its three units u.
  std::array<std::uint32_t, kCellCount> unitBits;
  std::array<PeerCells, kCellCount> peers;
};

constexpr UnitTable BuildUnitTable() {
  constexpr std::array<CellIndex, 9> kBoxOffsets = {0, 1, 2, 9, 10, 11, 18, 19, 20};
  UnitTable t{};
  for (int u = 0; u < 9; ++u) {
    for (int i = 0; i < 9; ++i) {
      t.cells[kFirstRowUnit + u][i] = 9 * u + i;
      t.cells[kFirstColumnUnit + u][i] = u + 9 * i;
      t.cells[kFirstBoxUnit + u][i] = kBoxStarts[u] + kBoxOffsets[i];
    }
  }
  for (CellIndex c = 0; c < kCellCount; ++c) {
    t.rowUnit[c] = static_cast<std::uint8_t>(kFirstRowUnit + RowOf(c));
    t.columnUnit[c] = static_cast<std::uint8_t>(kFirstColumnUnit + ColumnOf(c));
    t.boxUnit[c] = static_cast<std::uint8_t>(kFirstBoxUnit + BoxOf(c));
    t.unitBits[c] = (1u << t.rowUnit[c]) | (1u << t.columnUnit[c]) | (1u << t.boxUnit[c]);
  }
  for (CellIndex c = 0; c < kCellCount; ++c) {
    int n = 0;
    for (CellIndex x = 0; x < kCellCount; ++x) {
      if (x != c && (t.unitBits[c] & t.unitBits[x]) != 0) t.peers[c][n++] = x;
    }
  }
  return t;
}

inline constexpr UnitTable kUnits = BuildUnitTable();

constexpr const UnitCells& CellsOfUnit(int unit) { return kUnits.cells[unit]; }
constexpr const UnitCells& RowCells(int row) { return kUnits.cells[kFirstRowUnit + row]; }
constexpr const UnitCells& ColumnCells(int column) {
  return kUnits.cells[kFirstColumnUnit + column];
}
constexpr const UnitCells& BoxCells(int box) { return kUnits.cells[kFirstBoxUnit + box]; }
constexpr const PeerCells& PeersOf(CellIndex c) { return kUnits.peers[c]; }

// True when a and b are different cells that share a row, a column or a box.
constexpr bool ArePeers(CellIndex a, CellIndex b) {
  return a != b && (kUnits.unitBits[a] & kUnits.unitBits[b]) != 0;
}

}  // namespace gridwright
