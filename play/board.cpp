/*
 * Implements Board so that every cell change runs through Change. Change stores the new cell,
 * records it for undo unless a ProgramMove is alive, and then tells the observer. Whole-board and
 * program operations hold a ProgramMove, and most of them drop the history. Only the player's
 * operations (TypeEntry, ToggleMark) and the single setters called outside a ProgramMove leave
 * steps. Undo and redo replay a step's recorded before and after cells, moving only the fields
 * each change touched. The reading and decision functions derive grids, texts and flags from
 * cells_ alone.
 */
#include "play/board.h"

#include <algorithm>

#include "play/board_values.h"

namespace gridwright {

// While one lives, the board's changes are the program's, not the player's:
// they are not recorded for undo.
class ProgramMove {
 public:
  // A depth counter rather than a flag, so a move opened inside another does not end program mode
  // when the inner one is destroyed.
  explicit ProgramMove(Board& board) : board_(board) { ++board_.programDepth_; }
  ~ProgramMove() { --board_.programDepth_; }
  ProgramMove(const ProgramMove&) = delete;
  ProgramMove& operator=(const ProgramMove&) = delete;

 private:
  Board& board_;
};

void Board::setObserver(CellObserver observer) { observer_ = std::move(observer); }

void Board::Change(CellIndex i, const BoardCell& after) {
  // An unchanged cell records nothing and tells no one, so a widget that reports back a value the
  // board already holds makes no step.
  if (cells_[i] == after) return;
  const BoardCell before = cells_[i];
  // The cell is stored before the observer runs, so an observer whose widgets report the change
  // back finds the board already updated.
  cells_[i] = after;
  if (programDepth_ == 0) Record(i, before, after);
  if (observer_) observer_(i, before, after);
}

namespace {

// Whether cells a and b share a row, a column or a box.
bool SeeEachOther(CellIndex a, CellIndex b) {
  // Division gives the row and the remainder gives the column: cells 0 and 80 have row 0 against 8
  // and column 0 against 8.
  return a / 9 == b / 9 || a % 9 == b % 9 || BoxOf(a) == BoxOf(b);
}

// Bit d for digit d, so digit 1 is 2 and digit 9 is 512; bit 0 is never set by a digit in range.
std::uint16_t MarkBit(Digit digit) { return static_cast<std::uint16_t>(1u << digit); }

// `cell` with each member that differs between `from` and `to` set as in
// `to`; the other members as they are.
BoardCell Moved(BoardCell cell, const BoardCell& from, const BoardCell& to) {
  // Only the members the recorded change altered are moved. If a step changed only the marks,
  // undoing it restores the marks and keeps the entry text as it is now, even if the text changed
  // since.
  const auto take = [&](auto BoardCell::*member) {
    if (from.*member != to.*member) cell.*member = to.*member;
  };
  take(&BoardCell::entryText);
  take(&BoardCell::labelText);
  take(&BoardCell::entryShown);
  take(&BoardCell::labelShown);
  take(&BoardCell::entryEnabled);
  take(&BoardCell::entryInk);
  take(&BoardCell::entryPoints);
  take(&BoardCell::labelInk);
  take(&BoardCell::marks);
  take(&BoardCell::labelNote);
  return cell;
}

// `cell` with one member set to `value`.
template <typename Member, typename Value>
BoardCell With(BoardCell cell, Member BoardCell::*member, const Value& value) {
  // The cell is taken by value, so the result is the current cell with one member replaced; Change
  // then drops it if nothing differs.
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
  ProgramMove move(*this);
  ForgetHistory();
  for (CellIndex i = 0; i < kCellCount; ++i) {
    BoardCell cell = cells_[i];
    cell.labelText.clear();
    cell.labelNote.clear();
    cell.marks = 0;
    // Caption, note and marks go in one change, so the observer sees them together before the
    // entry ink, size and text follow.
    Change(i, cell);
    SetEntryInk(i, EntryInk::kBlue);
    SetEntryPoints(i, kClearedCellPoints);
    SetEntryText(i, QString());
  }
}

void Board::ShowPuzzle(const Grid& grid, const GivenMask& givens) {
  ProgramMove move(*this);
  // Nothing is recorded inside a ProgramMove anyway; dropping the history keeps undo from
  // replaying changes made on the previous board.
  ForgetHistory();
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
  ProgramMove move(*this);
  ForgetHistory();
  for (CellIndex i = 0; i < kCellCount; ++i) {
    ShowLabel(i, false);
    ShowEntry(i, true);
    EnableEntry(i);
  }
}

void Board::CloseEveryEntry() {
  ProgramMove move(*this);
  ForgetHistory();
  for (CellIndex i = 0; i < kCellCount; ++i) {
    BoardCell cell = cells_[i];
    cell.labelNote.clear();
    cell.marks = 0;
    Change(i, cell);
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
  ProgramMove move(*this);
  ForgetHistory();
  for (CellIndex i = 0; i < kCellCount; ++i) {
    // Copied by value, because the entry text is emptied further down while the label still needs
    // it.
    const QString text = cells_[i].entryText;
    if (text.isEmpty()) continue;
    BoardCell cell = cells_[i];
    cell.marks = 0;
    cell.labelNote.clear();
    Change(i, cell);
    SetLabelInk(i, LabelInk::kBlack);
    SetLabelText(i, text);
    ShowLabel(i, true);
    SetEntryText(i, QString());
    ShowEntry(i, false);
  }
}

void Board::RevealHint(CellIndex i, Digit digit, const QString& note) {
  ProgramMove move(*this);
  // The cell's old steps are dropped first. Otherwise a later undo could put the player's entry or
  // marks back over the hint.
  ForgetCell(i);
  ShowEntry(i, false);
  BoardCell cell = cells_[i];
  cell.marks = 0;
  cell.labelNote = note;
  Change(i, cell);
  SetLabelInk(i, LabelInk::kGreen);
  SetLabelText(i, QString::number(digit));
  ShowLabel(i, true);
  // A hint counts as a fixed cell, like a given.
  ++play_.typedGivenCount;
  // Both counters rise by one, so Recount needs one more filled cell than before to enable Check.
  ++play_.givenCount;
}

void Board::BlankLabel(CellIndex i) {
  ProgramMove move(*this);
  SetLabelText(i, QString());
}

void Board::EnterGivens(const Grid& givens) {
  ProgramMove move(*this);
  for (CellIndex i = 0; i < kCellCount; ++i)
    if (givens[i] != 0) SetEntryText(i, QString::number(givens[i]));
  // The digits were typed under a ProgramMove and never recorded, and any older steps belong to
  // the board before the paste.
  ForgetHistory();
}

// ---------------------------------------------------------------- the player's changes

void Board::TypeEntry(CellIndex i, const QString& text) {
  if (cells_[i].entryText == text) return;
  SetEntryText(i, text);
  const Digit digit = EntryValue(text);
  // EntryValue gives 0 for empty or non-digit text, and such text clears no marks elsewhere.
  if (digit == 0) return;
  for (CellIndex j = 0; j < kCellCount; ++j) {
    // These changes join the step the text change opened, so one undo brings back the text and the
    // cleared marks together.
    if (j == i || !SeeEachOther(i, j) || !(cells_[j].marks & MarkBit(digit))) continue;
    BoardCell cell = cells_[j];
    cell.marks &= static_cast<std::uint16_t>(~MarkBit(digit));
    Change(j, cell);
  }
}

void Board::ToggleMark(CellIndex i, Digit digit) {
  // A digit outside 1..9 changes nothing and opens no step.
  if (digit < 1 || digit > 9) return;
  // The first call closes any open step, so the toggle does not join a key press. The second keeps
  // the next change from joining the toggle.
  BeginStep();
  BoardCell cell = cells_[i];
  cell.marks ^= MarkBit(digit);
  Change(i, cell);
  BeginStep();
}

// ---------------------------------------------------------------- undo history

void Board::Record(CellIndex i, const BoardCell& before, const BoardCell& after) {
  // A new step opens when none is open or the history is empty. Any new player change clears redo.
  if (!stepOpen_ || undo_.empty()) undo_.emplace_back();
  stepOpen_ = true;
  undo_.back().push_back({i, before, after});
  redo_.clear();
}

void Board::Replay(const Step& step, bool backwards) {
  // Replayed changes must not be recorded again, or undo would push a fresh step and empty redo.
  ProgramMove move(*this);
  if (backwards) {
    // Undo walks the changes in reverse, so two changes to the same cell unwind in the opposite
    // order to how they were made.
    for (auto it = step.rbegin(); it != step.rend(); ++it)
      Change(it->cell, Moved(cells_[it->cell], it->after, it->before));
  } else {
    for (const Recorded& r : step) Change(r.cell, Moved(cells_[r.cell], r.before, r.after));
  }
  // The next player change starts its own step instead of joining the replayed one.
  BeginStep();
}

std::optional<CellIndex> Board::Undo() { return TakeStep(undo_, redo_, true); }
std::optional<CellIndex> Board::Redo() { return TakeStep(redo_, undo_, false); }

std::optional<CellIndex> Board::TakeStep(std::vector<Step>& from, std::vector<Step>& to,
                                         bool backwards) {
  if (from.empty()) return std::nullopt;
  Step step = std::move(from.back());
  from.pop_back();
  Replay(step, backwards);
  // A step is never empty: Record puts a change into each step it opens, and ForgetCell removes
  // steps it empties.
  const CellIndex first = step.front().cell;
  to.push_back(std::move(step));
  return first;
}

void Board::ForgetHistory() {
  undo_.clear();
  redo_.clear();
  BeginStep();
}

void Board::ForgetCell(CellIndex i) {
  for (std::vector<Step>* history : {&undo_, &redo_}) {
    // The cell's changes go first, then every step they left empty, in both histories.
    for (Step& step : *history) std::erase_if(step, [i](const Recorded& r) { return r.cell == i; });
    std::erase_if(*history, [](const Step& step) { return step.empty(); });
  }
  BeginStep();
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
    // Only the first character is read: "1".."9" is kept and any other text becomes 'X'.
    typed.cells[i] = ch >= u'1' && ch <= u'9' ? static_cast<char>(ch) : 'X';
  }
  return typed;
}

EntryRecord Board::RecordOfEntries() const {
  EntryRecord record;
  for (CellIndex i = 0; i < kCellCount; ++i) {
    record.grid[i] = EntryValue(cells_[i].entryText);
    // Red ink marks a given whether it came from K or from a failed check.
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
  // With typedGivenCount 0, any filled cell enables Check. With givenCount and typedGivenCount
  // both 30, the 31st filled cell enables it.
  decision.enableCheck =
      filled == kCellCount || filled > play_.givenCount || filled > play_.typedGivenCount;
  decision.autoCheck =
      decision.enableCheck && filled == kCellCount && !play_.autoCheckDone && !play_.blankEntryMode;
  return decision;
}

bool Board::MarkWrongEntries(const Grid& solution) {
  ProgramMove move(*this);
  // Starts true and any mismatching non-empty entry makes it false; empty boxes never count as
  // wrong. The red ink is not recorded, so it cannot be undone.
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

Grid Board::ReliableDigits(const Grid& solution) const {
  Grid digits{};
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const BoardCell& c = cells_[i];
    // A shown label with a caption is taken as it stands and is not checked against `solution`. An
    // entry counts only when its digit matches.
    if (c.labelShown && !c.labelText.isEmpty()) {
      digits[i] = EntryValue(c.labelText);
    } else if (c.entryShown) {
      const Digit entry = EntryValue(c.entryText);
      if (entry != 0 && entry == solution[i]) digits[i] = entry;
    }
  }
  return digits;
}

}  // namespace gridwright
