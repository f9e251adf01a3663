/*
 * Builds the spoken text for a cell. It picks the face the user sees, entry or label, describes
 * that face's state, and puts the row and column, counted from 1, in front.
 */
#include "play/cell_speech.h"

namespace gridwright {

namespace {

QString EntryState(const BoardCell& cell, bool blankEntryMode) {
  if (cell.entryText.isEmpty()) {
    QString state = QStringLiteral("empty");
    // Marks are read out in ascending order, and only for an entry with no text.
    if (cell.marks != 0) {
      state += QStringLiteral(", marks");
      for (int d = 1; d <= 9; ++d)
        if (cell.marks & (1u << d)) state += QLatin1Char(' ') + QString::number(d);
    }
    return state;
  }
  // A blue entry is spoken as its text alone; any other ink is treated as red.
  if (cell.entryInk == EntryInk::kBlue) return cell.entryText;
  return cell.entryText +
         (blankEntryMode ? QStringLiteral(", marked given") : QStringLiteral(", wrong"));
}

QString LabelState(const BoardCell& cell) {
  if (cell.labelText.isEmpty()) return QStringLiteral("empty");
  return cell.labelText +
         (cell.labelInk == LabelInk::kGreen ? QStringLiteral(", hint") : QStringLiteral(", given"));
}

}  // namespace

QString SpokenCell(CellIndex i, const BoardCell& cell, bool blankEntryMode) {
  // The entry box covers the label whenever both show (at opening).
  const QString state =
      cell.entryShown || !cell.labelShown ? EntryState(cell, blankEntryMode) : LabelState(cell);
  // Index to position: i = 22 gives row 22/9+1 = 3 and column 22%9+1 = 5.
  return QStringLiteral("Row %1, column %2: %3").arg(i / 9 + 1).arg(i % 9 + 1).arg(state);
}

}  // namespace gridwright
