// Checking the board: the entries against the solution in Grid
// (CheckEntries), and the whole board against the Sudoku rule alone
// (CheckGridRules, run before a record export). The recount that follows
// every change and decides when the automatic check runs is in sudoku3.cpp.
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "play/board_values.h"
#include "play/sudoku3.h"

namespace gridwright {

Digit EntryValue(const QString& text) {
  if (text.size() != 1) return 0;
  const char16_t ch = text.front().unicode();
  return ch >= u'1' && ch <= u'9' ? static_cast<Digit>(ch - u'0') : 0;
}

bool IsCompleteValidGrid(const Grid& values) {
  bool valid = true;
  for (const Digit d : values)
    if (d < 1 || d > 9) valid = false;
  if (!valid) return false;
  // Each unit as its first cell and the steps to its other eight cells.
  const auto repeats = [&values](CellIndex first, const std::array<CellIndex, 9>& offsets) {
    std::array<int, 10> seen{};
    for (const CellIndex offset : offsets)
      if (++seen[values[first + offset]] > 1) return true;
    return false;
  };
  constexpr std::array<CellIndex, 9> kRowOffsets = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  constexpr std::array<CellIndex, 9> kColumnOffsets = {0, 9, 18, 27, 36, 45, 54, 63, 72};
  for (int k = 0; k < 9; ++k) {
    if (repeats(k, kColumnOffsets) || repeats(9 * k, kRowOffsets) ||
        repeats(kBoxStarts[k], kBoxOffsets))
      return false;
  }
  return true;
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
