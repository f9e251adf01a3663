// A complete search that counts the solutions of a grid, independent of the
// graded rules: the grader asks it whether givens that the rules and the
// trials could not finish still have exactly one solution.
#pragma once

#include "engine/solve_state.h"

namespace gridwright {

// Number of solutions of `givens` (0 empty, 1..9 a digit), counted up to
// `limit`: the answer is min(solutions, limit), so with limit 2 it reads
// "none", "one" or "more than one". Givens that break the Sudoku rule, or
// hold a value outside 0..9, have no solution; a limit below 1 counts
// nothing. When `first` is given and a solution is found, the first one
// found is written there; otherwise *first is left as it was. With exactly
// one solution, that is the solution.
int CountSolutions(const Grid& givens, int limit, Grid* first = nullptr);

}  // namespace gridwright
