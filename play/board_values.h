// Reading the board's entry boxes as numbers, and the Sudoku rule over a
// whole board, free of widgets.
#pragma once

#include <QString>

#include "engine/solve_state.h"

namespace gridwright {

// The value of an entry box's text: "1" to "9" give 1 to 9; an empty box,
// "X" and any other text give 0.
Digit EntryValue(const QString& text);

// True when every cell holds a digit 1 to 9 and no row, column or box holds
// a digit twice. `values` as EntryValue gives them (0 for an unusable box).
bool IsCompleteValidGrid(const Grid& values);

}  // namespace gridwright
