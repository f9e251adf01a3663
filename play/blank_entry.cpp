// Blank-grid entry: the player types the givens of a puzzle from elsewhere,
// "Finished" grades them with the same grading as the batch tool, and the
// graded puzzle is then played like a made one. Entry begins and is
// cancelled in sudoku3.cpp (BeginBlankEntry, CancelBlankEntry).
#include <QFrame>
#include <QPushButton>
#include <algorithm>

#include "engine/grading.h"
#include "play/sudoku3.h"

namespace gridwright {

void Sudoku3::FinishBlankEntry() {
  // Only givens typed in blank-grid entry are graded. Once a typed puzzle
  // has been graded and is being played, "Make Puzzle" cancelled would
  // otherwise grade the player's own entries as a new puzzle and overwrite
  // the solution that Check and Hint work against.
  if (!board_.play().blankEntryMode) return;
  // Content: something typed, or a solution left in Grid by an earlier
  // puzzle (then the grading of an empty board answers "Not possible !").
  const bool content = board_.AnyEntry() || std::any_of(state_.grid.begin(), state_.grid.end(),
                                                        [](Digit d) { return d != 0; });
  if (content && options_.blankGrid && !board_.play().entriesCorrect) GradeTypedGrid();
}

void Sudoku3::GradeTypedGrid() {
  // Trials empty the labels of undone guesses through state_.blankCellLabel,
  // which the window set up when it was made.
  const GradeOutcome outcome = gridwright::GradeTypedGrid(board_.TypedEntries(), state_);
  board_.play().typedGivenCount = static_cast<std::int16_t>(outcome.typedCount);
  if (!outcome.solved()) {
    // The player corrects the entries and presses "Finished" again.
    PlaySoundCue(QStringLiteral("error"));
    dialogs_->showMessage(QStringLiteral("Not possible !"));
    return;
  }

  // Grid holds the solution; the typed givens become fixed black labels
  // (emptying their entry boxes runs the change handling).
  board_.FixTypedGivens();
  const std::string_view message = GradeMessage(outcome.grade);
  dialogs_->showMessage(
      QString::fromLatin1(message.data(), static_cast<qsizetype>(message.size())));
  if (ending_) return;  // the window was closed while the dialog was up

  board_.play().blankEntryMode = false;
  blankEntryPanel_->hide();
  makePuzzleButton_->show();
  makePuzzleButton_->setEnabled(true);
  checkButton_->show();
  printButton_->show();
  printButton_->setEnabled(true);
  hintButton_->show();
  options_.blankGrid = true;
  // The moves above armed the recount, which may have enabled Check.
  checkButton_->setEnabled(false);
}

}  // namespace gridwright
