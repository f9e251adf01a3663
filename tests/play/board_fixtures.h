// Fixtures shared by the board-model tests: a solved grid, a puzzle of it
// whose odd cells are open, and their conversions.
#pragma once

#include <string>

#include "engine/solve_state.h"

namespace gridwright::test {

// A solved grid and the same grid with every odd cell left open.
inline const std::string kSolution =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";
inline const std::string kPuzzle =
    "4.3.2.6.7.6.3.5.2.2.1.7.4.3.4.1.2.7.7.9.6.1.8.3.7.8.4.3.2.8.5.4.1.2.3.6.6.5.1.3.2";

// Digits 1..9 of an 81-character board; anything else is 0.
inline Grid GridOf(const std::string& cells) {
  Grid grid{};
  for (CellIndex i = 0; i < kCellCount; ++i)
    grid[i] = cells[i] >= '1' && cells[i] <= '9' ? static_cast<Digit>(cells[i] - '0') : 0;
  return grid;
}

// The cells of an 81-character board that are not '.'.
inline GivenMask GivensOf(const std::string& cells) {
  GivenMask givens{};
  for (CellIndex i = 0; i < kCellCount; ++i) givens[i] = cells[i] != '.';
  return givens;
}

}  // namespace gridwright::test
