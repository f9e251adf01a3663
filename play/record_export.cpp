// Ctrl+E: the board's entry boxes as a one-line puzzle record on the
// clipboard. Meant for blank-grid entry, where the player types a whole
// valid grid and marks the givens red with "K"; every red entry box counts
// as a given.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include "making/puzzle_record.h"
#include "play/board_values.h"
#include "play/sudoku3.h"

namespace gridwright {

void Sudoku3::PuzzleRecordExport() {
  // Kept until the next recount, whatever the check finds.
  state_.filledCount = kCellCount;
  CheckGridRules();
  if (ending_ || !play_.entriesCorrect) return;

  PuzzleRecord record;
  std::int16_t givenCount = 0;
  for (CellIndex i = 0; i < kCellCount; ++i) {
    record.grid[i] = EntryValue(text1_[i]->text());
    record.givens[i] = play_.entryInk[i] == EntryInk::kRed;
    if (record.givens[i]) ++givenCount;
  }
  givens_ = record.givens;
  play_.givenCount = givenCount;

  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(WritePuzzleRecord(record)));
}

}  // namespace gridwright
