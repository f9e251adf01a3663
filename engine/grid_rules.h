// The Sudoku rule on a grid: no digit twice in a row, a column or a box.
// Shared by grading (typed givens), puzzle records and the board check.
#pragma once

#include <optional>
#include <string_view>

#include "engine/solve_state.h"

namespace gridwright {

// A digit 1..9 that stands twice in one unit, at cells first < second in the
// unit's scan order.
struct Repeat {
  std::string_view unit;  // "row", "column" or "box"
  int digit;
  CellIndex first;
  CellIndex second;
};

// The first repeat met scanning the rows, then the columns, then the boxes,
// each cell by cell in scan order. Empty cells (0) never repeat.
std::optional<Repeat> FindRepeat(const Grid& grid);

}  // namespace gridwright
