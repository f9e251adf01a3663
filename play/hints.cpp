// Hints: "Hint" reveals the solution digit of one random empty cell as a
// green label. A cell is empty when both its faces are: no label caption and
// no entry text. The button is earned by a minute without changes (the
// TimerHint handler in sudoku3.cpp).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "play/sudoku3.h"

namespace gridwright {

void Sudoku3::GiveHint() {
  const auto isEmpty = [this](CellIndex i) {
    return box_[i]->text().isEmpty() && text1_[i]->text().isEmpty();
  };
  // A full board has nothing to reveal, and the draw below would never end.
  bool anyEmpty = false;
  for (CellIndex i = 0; i < kCellCount && !anyEmpty; ++i) anyEmpty = isEmpty(i);
  if (!anyEmpty) return;

  command4_->setEnabled(false);
  // Fresh chance for every hint; each draw is floor(Next() * 81), a cell
  // index 0..80, drawn again until it names an empty cell.
  random_.Reseed();
  CellIndex v = random_.UniformInt(0, kCellCount - 1);
  while (!isEmpty(v)) v = random_.UniformInt(0, kCellCount - 1);

  text1_[v]->hide();
  SetLabelInk(v, LabelInk::kGreen);
  box_[v]->setText(QString::number(state_.grid[v]));
  box_[v]->show();
  // A hint counts as a fixed cell, like a given.
  ++play_.typedGivenCount;
  ++play_.givenCount;
  timerHint_->start();
}

}  // namespace gridwright
