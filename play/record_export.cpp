// Ctrl+E: the board's entry boxes as a one-line puzzle record on the
// clipboard. Meant for blank-grid entry, where the player types a whole
// valid grid and marks the givens red with "K"; every red entry box counts
// as a given.
#include <QClipboard>
#include <QGuiApplication>

#include "making/puzzle_record.h"
#include "play/sudoku3.h"

namespace gridwright {

void Sudoku3::PuzzleRecordExport() {
  // Kept until the next recount, whatever the check finds.
  state_.filledCount = kCellCount;
  CheckGridRules();
  if (ending_ || !board_.play().entriesCorrect) return;

  const EntryRecord entries = board_.RecordOfEntries();
  PuzzleRecord record;
  record.grid = entries.grid;
  record.givens = entries.givens;
  givens_ = record.givens;
  board_.play().givenCount = entries.givenCount;

  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(WritePuzzleRecord(record)));
}

}  // namespace gridwright
