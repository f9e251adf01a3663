// The pages of a booklet: the puzzles, `perPage` to a page, each titled
// "Puzzle N" with its grade; then, from a new page, their solutions, six to
// a page, each titled "Solution N"; an optional heading on every page.
// Grids are drawn by DrawGrid with the printed page's lines and digits,
// scaled to their place on the page.
//
// Units: twips (1/1440 inch) from the top-left corner of the sheet.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "cli/arguments.h"
#include "engine/grading.h"
#include "engine/solve_state.h"

class QPagedPaintDevice;

namespace gridwright::cli {

struct BookPuzzle {
  Grid solution{};
  GivenMask givens{};
  Grade grade = Grade::kNotPossible;
};

struct SheetSize {
  int width = 0;
  int height = 0;
};

SheetSize SheetOf(Paper paper);

// Solutions go this many to a page, whatever the puzzles' count.
inline constexpr int kSolutionsPerPage = 6;

// Pages of a booklet of `puzzles` puzzles.
int BookletPageCount(int puzzles, int perPage);

// Paints the booklet on `device`, whose page must already be `sheet`
// without margins. `keepGoing` is asked before each page; false ends the
// drawing early. Returns false when painting failed.
bool DrawBooklet(QPagedPaintDevice& device, SheetSize sheet, const std::vector<BookPuzzle>& puzzles,
                 int perPage, const QString& title, const std::function<bool()>& keepGoing);

}  // namespace gridwright::cli
