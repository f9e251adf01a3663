// Fixtures and checks on grids shared by the making tests.
#pragma once

#include <array>
#include <string>

#include "engine/solve_state.h"
#include "engine/units.h"

namespace gridwright::checks {

// A valid complete grid: row r is 123456789 turned left by
// 3 * (r mod 3) + r div 3 cells.
inline constexpr char kCompleteGrid[] =
    "123456789456789123789123456234567891567891234891234567345678912678912345912345678";

// Every cell 1..9 and each row, column and box holds each digit once.
inline bool IsCompleteValidGrid(const Grid& grid) {
  for (const UnitCells& unit : kUnits.cells) {
    std::array<bool, 10> seen{};
    for (CellIndex c : unit) {
      const Digit d = grid[c];
      if (d < 1 || d > 9 || seen[d]) return false;
      seen[d] = true;
    }
  }
  return true;
}

// An 81-character grid text: '1'..'9' a digit, '.' an empty cell.
inline Grid GridFromText(const std::string& text) {
  Grid grid{};
  for (CellIndex c = 0; c < kCellCount; ++c) {
    grid[c] = text[c] == '.' ? 0 : static_cast<Digit>(text[c] - '0');
  }
  return grid;
}

}  // namespace gridwright::checks
