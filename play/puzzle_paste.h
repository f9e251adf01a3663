// A puzzle read from pasted text. Two forms are read:
//  - the cells in reading order: '1'..'9' a digit, '.' or '0' an empty
//    cell; blanks, '|', '-', '+' and line ends between cells are ignored,
//    so one line of 81 cells and nine lines of a drawn grid both read;
//  - a puzzle record (any text with a comma): its givens.
// The puzzle must hold 81 cells, at least one digit, and no digit twice in
// a row, column or box. A fault is told in one short sentence that fits
// the message dialog.
#pragma once

#include <QString>

#include "engine/parse_result.h"
#include "engine/solve_state.h"

namespace gridwright {

// The givens of the pasted puzzle, 0 for an empty cell.
ParseResult<Grid> ReadPastedPuzzle(const QString& text);

}  // namespace gridwright
