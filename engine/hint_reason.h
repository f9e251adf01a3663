// Why a hinted digit belongs in its cell, in a player's words.
//
// The reason is sought on the board as the player sees it: the digits that
// can be relied on (givens, hints and right entries) and nothing else. A
// digit fits a cell when the cell is empty and no cell of its row, column
// or box holds the digit. Rows and columns are counted from 1; boxes are
// named by their place ("the top left box" .. "the bottom right box").
#pragma once

#include <string>

#include "engine/solve_state.h"

namespace gridwright {

// The reason, the first of these that holds:
//  - a single places the digit now: "Only 7 fits here: its row, column and
//    box hold the other eight digits." or "7 has no other place in
//    column 5.";
//  - one deduction (locked candidates, a hidden pair or triple) first
//    clears the way, then a single places it;
//  - another cell first: the cell to look at and why, and the single that
//    then places the digit if one does;
//  - a deduction that makes some cell a single: the deduction and that cell;
//  - otherwise it takes a trial from here.
// `board`: 0 for an empty cell, 1..9 a digit; `digit` 1..9 for the empty
// `cell`. Empty when the cell is filled or the digit does not fit there.
std::string ExplainHint(const Grid& board, CellIndex cell, int digit);

}  // namespace gridwright
