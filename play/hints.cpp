// Hints: "Hint" reveals the solution digit of one random empty cell as a
// green label, whose tooltip and accessible description say why the digit
// goes there. A cell is empty when both its faces are: no label caption and
// no entry text. The button is earned by a minute without changes (the
// TimerHint handler in sudoku3.cpp).
#include <QPushButton>
#include <QTimer>

#include "engine/hint_reason.h"
#include "play/sudoku3.h"

namespace gridwright {

void Sudoku3::GiveHint() {
  // A full board has nothing to reveal, and the draw below would never end.
  if (!board_.HasEmptyCell()) return;

  hintButton_->setEnabled(false);
  // Fresh chance for every hint; each draw is floor(Next() * 81), a cell
  // index 0..80, drawn again until it names an empty cell.
  random_.Reseed();
  const CellIndex v =
      board_.DrawEmptyCell([this] { return random_.UniformInt(0, kCellCount - 1); });
  // Why the digit goes there, on the board as it stood before the hint.
  const std::string why = ExplainHint(board_.ReliableDigits(state_.grid), v, state_.grid[v]);
  board_.RevealHint(v, state_.grid[v], QString::fromStdString(why));
  hintTimer_->start();
}

}  // namespace gridwright
