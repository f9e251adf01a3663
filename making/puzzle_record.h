// PuzzleRecord: one line of comma-separated decimal numbers that holds a
// puzzle: the 81 digits of its complete grid (CellIndex order), then N, the
// number of givens, then the N given cells in ascending order. No spaces,
// signs, leading zeros, trailing comma or line end.
#pragma once

#include <string>
#include <string_view>

#include "engine/parse_result.h"
#include "engine/solve_state.h"

namespace gridwright {

struct PuzzleRecord {
  Grid grid{};  // every cell 1..9
  GivenMask givens{};
};

std::string WritePuzzleRecord(const PuzzleRecord& record);

// Validates the whole text before building anything: number syntax, count
// for its N, ranges, ascending indexes, and that the grid keeps the Sudoku
// rule. A fault gets a short message naming it and its position.
ParseResult<PuzzleRecord> ReadPuzzleRecord(std::string_view text);

}  // namespace gridwright
