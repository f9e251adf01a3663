/*
 * Turns pasted clipboard text into a grid of givens. Text with a comma is read as a puzzle record
 * and keeps only the cells marked as given. Any other text is read cell by cell through ReadCells.
 * Either way, the result must have at least one digit and pass FindRepeat. The first repeat is
 * turned into a 1-based row, column or box number for the error message.
 */
#include "play/puzzle_paste.h"

#include <algorithm>
#include <string>

#include "engine/grid_rules.h"
#include "making/puzzle_record.h"

namespace gridwright {

namespace {

bool Ignored(QChar ch) {
  return ch == u' ' || ch == u'\t' || ch == u'\r' || ch == u'\n' || ch == u'|' || ch == u'-' ||
         ch == u'+';
}

// The cells of a drawn or one-line grid; digits 1..9, 0 for empty.
ParseResult<Grid> ReadCells(const QString& text) {
  Grid grid{};
  qsizetype count = 0;
  for (const QChar ch : text) {
    if (Ignored(ch)) continue;
    Digit value = 0;
    if (ch >= u'1' && ch <= u'9') {
      value = static_cast<Digit>(ch.unicode() - u'0');
    } else if (ch != u'.' && ch != u'0') {
      // A non-printable character gets a fixed message instead of being quoted.
      if (!ch.isPrint()) return ParseResult<Grid>::Fail("Stray control character.");
      return ParseResult<Grid>::Fail(QStringLiteral("\"%1\" is not a cell.").arg(ch).toStdString());
    }
    // Cells past the 81st are still counted but not stored, so 82 cells give "Found 82 cells, not
    // 81."
    if (count < kCellCount) grid[count] = value;
    ++count;
  }
  if (count != kCellCount)
    return ParseResult<Grid>::Fail("Found " + std::to_string(count) + " cells, not 81.");
  return ParseResult<Grid>::Ok(grid);
}

}  // namespace

ParseResult<Grid> ReadPastedPuzzle(const QString& text) {
  const QString trimmed = text.trimmed();
  // Text of only blanks and line ends counts as no text.
  if (trimmed.isEmpty()) return ParseResult<Grid>::Fail("No text to paste.");

  Grid givens{};
  // One comma anywhere chooses the record form, even in text that is otherwise drawn cells.
  if (trimmed.contains(u',')) {
    const ParseResult<PuzzleRecord> record = ReadPuzzleRecord(trimmed.toStdString());
    if (!record) return ParseResult<Grid>::Fail("Bad puzzle record.");
    for (CellIndex i = 0; i < kCellCount; ++i)
      givens[i] = record.value().givens[i] ? record.value().grid[i] : 0;
  } else {
    ParseResult<Grid> cells = ReadCells(trimmed);
    if (!cells) return cells;
    givens = cells.value();
  }

  if (std::all_of(givens.begin(), givens.end(), [](Digit d) { return d == 0; }))
    return ParseResult<Grid>::Fail("No digits to paste.");
  if (const std::optional<Repeat> repeat = FindRepeat(givens)) {
    // The place comes from the repeat's first cell. For example, a column repeat with first cell
    // 20 gives 20 % 9 = 2, reported as "column 3".
    const int place = repeat->unit == "row"      ? repeat->first / 9
                      : repeat->unit == "column" ? repeat->first % 9
                                                 : BoxOf(repeat->first);
    return ParseResult<Grid>::Fail("Two " + std::to_string(repeat->digit) + "s in " +
                                   std::string(repeat->unit) + " " + std::to_string(place + 1) +
                                   ".");
  }
  return ParseResult<Grid>::Ok(givens);
}

}  // namespace gridwright
