/*
 * Builds the play window with no parent and adds the web link label as its child, so Qt's parent
 * ownership deletes the link together with the window.
 */
#include "shell/main_window.h"

#include "shell/web_link.h"

#ifndef GRIDWRIGHT_WEB_ADDRESS
#error "GRIDWRIGHT_WEB_ADDRESS must name the maker's web address"
#endif

namespace gridwright {

QString MakerWebAddress() { return QStringLiteral(GRIDWRIGHT_WEB_ADDRESS); }

std::unique_ptr<Sudoku3> MakeMainWindow(RandomSource random, TimerIntervals intervals) {
  auto window = std::make_unique<Sudoku3>(std::move(random), nullptr, intervals);
  new WebLink(MakerWebAddress(), window.get(), intervals);
  return window;
}

}  // namespace gridwright
