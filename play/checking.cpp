// Checking the board: the entries against the solution in Grid
// (CheckEntries), and the whole board against the Sudoku rule alone
// (CheckGridRules, run before a record export). The recount that follows
// every change and decides when the automatic check runs is in sudoku3.cpp.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "engine/grid_rules.h"
#include "play/board_values.h"
#include "play/sudoku3.h"

namespace gridwright {

Digit EntryValue(const QString& text) {
  if (text.size() != 1) return 0;
  const char16_t ch = text.front().unicode();
  return ch >= u'1' && ch <= u'9' ? static_cast<Digit>(ch - u'0') : 0;
}

bool IsCompleteValidGrid(const Grid& values) {
  for (const Digit d : values)
    if (d < 1 || d > 9) return false;
  return !FindRepeat(values);
}

void Sudoku3::CheckEntries() {
  play_.entriesCorrect = true;
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const QString text = text1_[i]->text();
    if (!text.isEmpty() && EntryValue(text) != state_.grid[i]) {
      SetEntryInk(i, EntryInk::kRed);
      play_.entriesCorrect = false;
    }
  }
  if (!play_.entriesCorrect) {
    PlaySoundCue(QStringLiteral("error"));
    return;
  }
  if (state_.filledCount == kCellCount) {
    // Solved: the puzzle rests until the next change or the next puzzle.
    PlaySoundCue(QStringLiteral("success"));
    dialogs_->showFinished();
    if (ending_) return;  // the window was closed while the dialog was up
    timerHint_->stop();
    timerCheck_->stop();
    command2_->setEnabled(false);
    command4_->setEnabled(false);
    command1_->setFocus();
  } else {
    // Right so far but not full.
    PlaySoundCue(QStringLiteral("dingdong"));
    CountFilledCells();
    frames_[0]->setFocus();
  }
}

void Sudoku3::CheckGridRules() {
  Grid values{};
  for (CellIndex i = 0; i < kCellCount; ++i) values[i] = EntryValue(text1_[i]->text());
  play_.entriesCorrect = IsCompleteValidGrid(values);
  if (play_.entriesCorrect) {
    PlaySoundCue(QStringLiteral("success"));
    dialogs_->showFinished();
  } else {
    PlaySoundCue(QStringLiteral("error"));
    dialogs_->showMessage(QStringLiteral("Not correct !"));
  }
}

}  // namespace gridwright
