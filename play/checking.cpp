// Checking the board: the entries against the solution in Grid
// (CheckEntries), and the whole board against the Sudoku rule alone
// (CheckGridRules, run before a record export). The recount that follows
// every change and decides when the automatic check runs is in sudoku3.cpp.
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include "play/board_values.h"
#include "play/sudoku3.h"

namespace gridwright {

void Sudoku3::CheckEntries() {
  if (!board_.MarkWrongEntries(state_.grid)) {
    PlaySoundCue(QStringLiteral("error"));
    return;
  }
  if (state_.filledCount == kCellCount) {
    // Solved: the puzzle rests until the next change or the next puzzle.
    PlaySoundCue(QStringLiteral("success"));
    dialogs_->showFinished();
    if (ending_) return;  // the window was closed while the dialog was up
    hintTimer_->stop();
    checkTimer_->stop();
    checkButton_->setEnabled(false);
    hintButton_->setEnabled(false);
    makePuzzleButton_->setFocus();
  } else {
    // Right so far but not full.
    PlaySoundCue(QStringLiteral("dingdong"));
    CountFilledCells();
    boxPanels_[0]->setFocus();
  }
}

void Sudoku3::CheckGridRules() {
  PlayState& play = board_.play();
  play.entriesCorrect = IsCompleteValidGrid(board_.EntryValues());
  if (play.entriesCorrect) {
    PlaySoundCue(QStringLiteral("success"));
    dialogs_->showFinished();
  } else {
    PlaySoundCue(QStringLiteral("error"));
    dialogs_->showMessage(QStringLiteral("Not correct !"));
  }
}

}  // namespace gridwright
