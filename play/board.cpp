#include "play/board.h"

#include "play/board_values.h"

namespace gridwright {

void Board::setObserver(CellObserver observer) { observer_ = std::move(observer); }

void Board::Change(CellIndex i, const BoardCell& after) {
  if (cells_[i] == after) return;
  const BoardCell before = cells_[i];
  cells_[i] = after;
  if (observer_) observer_(i, before, after);
}

namespace {

// `cell` with one member set to `value`.
template <typename Member, typename Value>
BoardCell With(BoardCell cell, Member BoardCell::*member, const Value& value) {
  cell.*member = value;
  return cell;
}

}  // namespace

void Board::SetEntryText(CellIndex i, const QString& text) {
  Change(i, With(cells_[i], &BoardCell::entryText, text));
}
void Board::SetLabelText(CellIndex i, const QString& text) {
  Change(i, With(cells_[i], &BoardCell::labelText, text));
}
void Board::SetEntryInk(CellIndex i, EntryInk ink) {
  Change(i, With(cells_[i], &BoardCell::entryInk, ink));
}
void Board::SetEntryPoints(CellIndex i, qreal points) {
  Change(i, With(cells_[i], &BoardCell::entryPoints, points));
}
void Board::SetLabelInk(CellIndex i, LabelInk ink) {
  Change(i, With(cells_[i], &BoardCell::labelInk, ink));
}
void Board::ShowEntry(CellIndex i, bool shown) {
  Change(i, With(cells_[i], &BoardCell::entryShown, shown));
}
void Board::ShowLabel(CellIndex i, bool shown) {
  Change(i, With(cells_[i], &BoardCell::labelShown, shown));
}
void Board::EnableEntry(CellIndex i) { Change(i, With(cells_[i], &BoardCell::entryEnabled, true)); }

// ---------------------------------------------------------------- whole-board changes

void Board::Clear() {
  for (CellIndex i = 0; i < kCellCount; ++i) {
    SetLabelText(i, QString());
    SetEntryInk(i, EntryInk::kBlue);
    SetEntryPoints(i, kClearedCellPoints);
    SetEntryText(i, QString());
  }
}

void Board::ShowPuzzle(const Grid& grid, const GivenMask& givens) {
  for (CellIndex i = 0; i < kCellCount; ++i) {
    if (givens[i]) {
      SetLabelInk(i, LabelInk::kBlack);
      SetLabelText(i, QString::number(grid[i]));
      ShowLabel(i, true);
      ShowEntry(i, false);
    } else {
      ShowLabel(i, false);
      ShowEntry(i, true);
      EnableEntry(i);
    }
  }
}

void Board::OpenEveryEntry() {
  for (CellIndex i = 0; i < kCellCount; ++i) {
    ShowLabel(i, false);
    ShowEntry(i, true);
    EnableEntry(i);
  }
}

void Board::CloseEveryEntry() {
  for (CellIndex i = 0; i < kCellCount; ++i) {
    SetLabelInk(i, LabelInk::kBlack);
    SetLabelText(i, QString());
    ShowLabel(i, true);
    SetEntryText(i, QString());
    ShowEntry(i, false);
  }
}

void Board::ApplyEntryEffect(CellIndex i, EntryEffect effect) {
  switch (effect) {
    case EntryEffect::kNone:
      break;
    case EntryEffect::kClearText:
      SetEntryText(i, QString());
      break;
    case EntryEffect::kMarkGiven:
      SetEntryInk(i, EntryInk::kRed);
      SetEntryPoints(i, kMarkedGivenPoints);
      break;
    case EntryEffect::kUnmarkGiven:
      SetEntryInk(i, EntryInk::kBlue);
      SetEntryPoints(i, kClearedCellPoints);
      break;
    case EntryEffect::kInkBlue:
      SetEntryInk(i, EntryInk::kBlue);
      break;
  }
}

void Board::FixTypedGivens() {
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const QString text = cells_[i].entryText;
    if (text.isEmpty()) continue;
    SetLabelInk(i, LabelInk::kBlack);
    SetLabelText(i, text);
    ShowLabel(i, true);
    SetEntryText(i, QString());
    ShowEntry(i, false);
  }
}

void Board::RevealHint(CellIndex i, Digit digit) {
  ShowEntry(i, false);
  SetLabelInk(i, LabelInk::kGreen);
  SetLabelText(i, QString::number(digit));
  ShowLabel(i, true);
  // A hint counts as a fixed cell, like a given.
  ++play_.typedGivenCount;
  ++play_.givenCount;
}

// ---------------------------------------------------------------- reading

int Board::CountFilled() const {
  int filled = 0;
  for (const BoardCell& c : cells_)
    if (!c.entryText.isEmpty() || !c.labelText.isEmpty()) ++filled;
  return filled;
}

bool Board::AnyEntry() const {
  for (const BoardCell& c : cells_)
    if (!c.entryText.isEmpty()) return true;
  return false;
}

Grid Board::EntryValues() const {
  Grid values{};
  for (CellIndex i = 0; i < kCellCount; ++i) values[i] = EntryValue(cells_[i].entryText);
  return values;
}

TypedGrid Board::TypedEntries() const {
  TypedGrid typed = TypedGrid::Empty();
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const QString& text = cells_[i].entryText;
    if (text.isEmpty()) continue;
    const char16_t ch = text.front().unicode();
    typed.cells[i] = ch >= u'1' && ch <= u'9' ? static_cast<char>(ch) : 'X';
  }
  return typed;
}

EntryRecord Board::RecordOfEntries() const {
  EntryRecord record;
  for (CellIndex i = 0; i < kCellCount; ++i) {
    record.grid[i] = EntryValue(cells_[i].entryText);
    record.givens[i] = cells_[i].entryInk == EntryInk::kRed;
    if (record.givens[i]) ++record.givenCount;
  }
  return record;
}

BoardTexts Board::PuzzleCellTexts() const {
  BoardTexts texts;
  for (CellIndex i = 0; i < kCellCount; ++i)
    if (cells_[i].labelShown) texts[i] = cells_[i].labelText;
  return texts;
}

// ---------------------------------------------------------------- decisions

RecountDecision Board::Recount(int filled) const {
  RecountDecision decision;
  decision.enableCheck =
      filled == kCellCount || filled > play_.givenCount || filled > play_.typedGivenCount;
  decision.autoCheck =
      decision.enableCheck && filled == kCellCount && !play_.autoCheckDone && !play_.blankEntryMode;
  return decision;
}

bool Board::MarkWrongEntries(const Grid& solution) {
  play_.entriesCorrect = true;
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const QString text = cells_[i].entryText;
    if (!text.isEmpty() && EntryValue(text) != solution[i]) {
      SetEntryInk(i, EntryInk::kRed);
      play_.entriesCorrect = false;
    }
  }
  return play_.entriesCorrect;
}

bool Board::CellEmpty(CellIndex i) const {
  return cells_[i].labelText.isEmpty() && cells_[i].entryText.isEmpty();
}

bool Board::HasEmptyCell() const {
  for (CellIndex i = 0; i < kCellCount; ++i)
    if (CellEmpty(i)) return true;
  return false;
}

CellIndex Board::DrawEmptyCell(const std::function<CellIndex()>& draw) const {
  CellIndex v = draw();
  while (!CellEmpty(v)) v = draw();
  return v;
}

}  // namespace gridwright
