// Assembles the program's main window: the play window with the link to
// the maker's web site at its foot.
#pragma once

#include <memory>

#include "making/random_source.h"
#include "play/sudoku3.h"

namespace gridwright {

// The maker's web address, a build setting without a scheme prefix.
QString MakerWebAddress();

// The main window with its web link; chance from `random`, real dialogs.
std::unique_ptr<Sudoku3> MakeMainWindow(RandomSource random, TimerIntervals intervals = {});

}  // namespace gridwright
