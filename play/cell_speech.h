// What a screen reader says for a cell: its row and column, counted from 1,
// and what it shows, e.g. "Row 3, column 5: 7, given",
// "Row 1, column 2: empty, marks 1 4 9", "Row 9, column 9: 7, wrong",
// "Row 4, column 4: 7, hint". Both faces of a cell carry the same name.
#pragma once

#include <QString>

#include "play/board.h"

namespace gridwright {

// The spoken name of cell i as it shows now. A red entry is "wrong", or
// "marked given" during blank-grid entry, where "K" makes it red.
QString SpokenCell(CellIndex i, const BoardCell& cell, bool blankEntryMode);

}  // namespace gridwright
