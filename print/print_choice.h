// What "Print" is asked to print, as PrintOptions leaves it: the sum of the
// ticked pages' bits, 0 when nothing is to be printed.
#pragma once

#include <cstdint>

namespace gridwright {

using PrintChoice = std::int16_t;
inline constexpr PrintChoice kPrintPuzzle = 1;    // " Print Puzzle"
inline constexpr PrintChoice kPrintSolution = 2;  // " Print Solution"
inline constexpr PrintChoice kPrintBoth = kPrintPuzzle | kPrintSolution;

}  // namespace gridwright
