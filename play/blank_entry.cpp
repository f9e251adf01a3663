// Blank-grid entry: the player types the givens of a puzzle from elsewhere,
// "Finished" grades them with the same grading as the batch tool, and the
// graded puzzle is then played like a made one. Entry begins and is
// cancelled in sudoku3.cpp (BeginBlankEntry, CancelBlankEntry).
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "engine/grading.h"
#include "play/sudoku3.h"

namespace gridwright {

void Sudoku3::FinishBlankEntry() {
  // Only givens typed in blank-grid entry are graded. Once a typed puzzle
  // has been graded and is being played, "Make Puzzle" cancelled would
  // otherwise grade the player's own entries as a new puzzle and overwrite
  // the solution that Check and Hint work against.
  if (!play_.blankEntryMode) return;
  // Content: something typed, or a solution left in Grid by an earlier
  // puzzle (then the grading of an empty board answers "Not possible !").
  bool content = false;
  for (CellIndex i = 0; i < kCellCount; ++i)
    if (!text1_[i]->text().isEmpty() || state_.grid[i] != 0) content = true;
  if (content && options_.blankGrid && !play_.entriesCorrect) GradeTypedGrid();
}

void Sudoku3::GradeTypedGrid() {
  // The typed cells as the grading reads them: a digit, or 'X' for any other
  // text (which reads as 0).
  TypedGrid typed = TypedGrid::Empty();
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const QString text = text1_[i]->text();
    if (text.isEmpty()) continue;
    const char16_t ch = text.front().unicode();
    typed.cells[i] = ch >= u'1' && ch <= u'9' ? static_cast<char>(ch) : 'X';
  }
  // Trials empty the labels of undone guesses through state_.blankCellLabel,
  // which the window set up when it was made.
  const GradeOutcome outcome = gridwright::GradeTypedGrid(typed, state_);
  play_.typedGivenCount = static_cast<std::int16_t>(outcome.typedCount);
  if (!outcome.solved()) {
    // The player corrects the entries and presses "Finished" again.
    PlaySoundCue(QStringLiteral("error"));
    dialogs_->showMessage(QStringLiteral("Not possible !"));
    return;
  }

  // Grid holds the solution; the typed givens become fixed black labels.
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const QString text = text1_[i]->text();
    if (text.isEmpty()) continue;
    SetLabelInk(i, LabelInk::kBlack);
    box_[i]->setText(text);
    box_[i]->show();
    text1_[i]->setText(QString());  // fires the change handling
    text1_[i]->hide();
  }
  const std::string_view message = GradeMessage(outcome.grade);
  dialogs_->showMessage(
      QString::fromLatin1(message.data(), static_cast<qsizetype>(message.size())));
  if (ending_) return;  // the window was closed while the dialog was up

  play_.blankEntryMode = false;
  picture1_->hide();
  command1_->show();
  command1_->setEnabled(true);
  command2_->show();
  command3_->show();
  command3_->setEnabled(true);
  command4_->show();
  options_.blankGrid = true;
  // The moves above armed the recount, which may have enabled Check.
  command2_->setEnabled(false);
}

}  // namespace gridwright
