// Operations whose routing is in place but whose work arrives with later
// features. Each body is deliberately empty; this file is the one place to
// look for what is not done yet.
#include "play/options_dialog.h"
#include "play/sudoku3.h"

namespace gridwright {

// Arrives with checking entries: compare entries with Grid, red marks, cues,
// the Finished dialog.
void Sudoku3::CheckEntries() {}

// Arrives with the puzzle record export: the board's rule check.
void Sudoku3::CheckGridRules() {}

// Arrives with hints: reveal one random empty cell in green.
void Sudoku3::GiveHint() {}

// Arrives with blank-grid grading: grade the typed grid when there is one.
void Sudoku3::FinishBlankEntry() {}

// Arrives with blank-grid grading: solve the typed givens and name the grade.
void Sudoku3::GradeTypedGrid() {}

// Arrives with the puzzle record export: a typed grid as a one-line record.
void Sudoku3::PuzzleRecordExport() {}

}  // namespace gridwright
