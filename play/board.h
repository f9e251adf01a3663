// The main window's board as data: the 81 cells with what each shows, the
// counters and flags of a game in play, and the operations that only read or
// write the board. The window (Sudoku3) shows the board and hands every
// change the player makes in a widget back to it; it holds no cell state of
// its own.
//
// A cell has two faces at the same place: the entry box, where the player
// types (its text, ink, font size and whether it takes input), and the
// display label, which shows a fixed number (a given, a hint, a typed given)
// in black or green. Each face is shown or hidden on its own. At opening
// both are shown, the entry box covering the label; once a puzzle or
// blank-grid entry is on the board exactly one of them shows.
//
// Every change to a cell goes through one place (Board::Change), which
// stores the new cell and then tells the observer: first the cell's new
// value is in the board, then the observer learns of it, so an observer that
// shows the change (and whose widgets report it back) finds the board
// already up to date.
//
// The player's own changes (typing, emptying, retyping, K and L, pencil
// marks) are kept as an undo history of steps, one step per key press or
// mark toggle; the program's moves (a new board, a check's red marks, a
// hint, grading) are not, and a new puzzle starts a new history.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/grading.h"
#include "engine/solve_state.h"
#include "play/entry_keys.h"

namespace gridwright {

// Text colour of an entry box: blue for the player's digits, red for wrong
// entries and for givens marked during blank-grid entry.
enum class EntryInk { kBlue, kRed };
// Text colour of a display label: black for givens, green for hints.
enum class LabelInk { kBlack, kGreen };

// Entry font sizes in points.
inline constexpr qreal kCellPoints = 14.25;      // design size, at opening
inline constexpr qreal kClearedCellPoints = 14;  // after clearing, and "L"
inline constexpr qreal kMarkedGivenPoints = 18;  // "K"

// The counters and flags of a game in play.
struct PlayState {
  std::int16_t givenCount = 0;       // compared with the filled count to enable Check
  std::int16_t typedGivenCount = 0;  // likewise; givens typed in blank-grid entry
  bool blankEntryMode = false;       // blank-grid entry: keys "X", "K", "L" work
  bool entriesCorrect = false;       // result of the last check
  bool autoCheckDone = false;        // the automatic check on a full board ran
};

// What one cell shows.
struct BoardCell {
  QString entryText;  // the entry box's text ("" or one character)
  QString labelText;  // the display label's caption
  bool entryShown = true;
  bool labelShown = true;
  bool entryEnabled = false;  // takes focus and input
  EntryInk entryInk = EntryInk::kBlue;
  qreal entryPoints = kCellPoints;
  LabelInk labelInk = LabelInk::kBlack;
  // Pencil marks: bit d set for digit d (1..9). Shown only while the entry
  // text is empty; never part of the cell's text.
  std::uint16_t marks = 0;
  // Why a hint's digit goes here, on the hint's label; empty otherwise.
  QString labelNote;

  bool operator==(const BoardCell&) const = default;
};

// The texts of the 81 cells by CellIndex.
using BoardTexts = std::array<QString, 81>;

// The board read as a puzzle record: each entry box's value (EntryValue) and
// whether its ink marks it as a given.
struct EntryRecord {
  Grid grid{};
  GivenMask givens{};
  std::int16_t givenCount = 0;
};

// What a recount decides.
struct RecountDecision {
  bool enableCheck = false;  // "Check" becomes available
  bool autoCheck = false;    // the automatic check on a full board runs now
};

class Board {
 public:
  // Called after a cell changed, with its value before and after.
  using CellObserver =
      std::function<void(CellIndex i, const BoardCell& before, const BoardCell& after)>;

  const BoardCell& cell(CellIndex i) const { return cells_[i]; }
  PlayState& play() { return play_; }
  const PlayState& play() const { return play_; }

  // The one observer of cell changes (the window that shows the board).
  void setObserver(CellObserver observer);

  // The one place a cell changes: stores `after` and, when it differs from
  // the cell as it was, tells the observer.
  void Change(CellIndex i, const BoardCell& after);

  // Single changes, each through Change.
  void SetEntryText(CellIndex i, const QString& text);
  void SetLabelText(CellIndex i, const QString& text);
  void SetEntryInk(CellIndex i, EntryInk ink);
  void SetEntryPoints(CellIndex i, qreal points);
  void SetLabelInk(CellIndex i, LabelInk ink);
  void ShowEntry(CellIndex i, bool shown);
  void ShowLabel(CellIndex i, bool shown);
  void EnableEntry(CellIndex i);

  // ------------------------------------------------------------ whole-board changes

  // Every cell: label caption empty, entry blue at kClearedCellPoints, entry
  // text empty (the last one, so that a box that held text reports its
  // change with the cell otherwise cleared).
  void Clear();
  // A made or graded puzzle: a given shows its digit from `grid` on a black
  // label; every other cell shows its entry box, enabled.
  void ShowPuzzle(const Grid& grid, const GivenMask& givens);
  // Blank-grid entry begins: every entry box shown and enabled.
  void OpenEveryEntry();
  // Blank-grid entry cancelled: every cell shows an empty black label.
  void CloseEveryEntry();
  // What the character filter does to cell i.
  void ApplyEntryEffect(CellIndex i, EntryEffect effect);
  // The typed givens of a graded grid become black labels with their text;
  // their entry boxes are emptied and hidden.
  void FixTypedGivens();
  // A hint: cell i shows `digit` on a green label with `note` (why the
  // digit goes there), loses its marks, and counts as a given. Steps in the
  // history that touched cell i are forgotten: the hint is not undone, and
  // undo passes over it.
  void RevealHint(CellIndex i, Digit digit, const QString& note = {});
  // The engine's trials empty a label (not the player's change).
  void BlankLabel(CellIndex i);
  // A pasted puzzle during blank-grid entry: every digit of `givens` (0 for
  // none) typed into its entry box. Starts a new history.
  void EnterGivens(const Grid& givens);

  // ------------------------------------------------------------ the player's changes

  // The player's text in entry box i. A digit that differs from the text
  // before also clears that digit's marks from the other cells of the row,
  // column and box. Nothing happens when the board already holds the text
  // (a change the program made and the box reports back).
  void TypeEntry(CellIndex i, const QString& text);
  // Sets or clears the mark for `digit` (1..9) in cell i; a step of its own.
  void ToggleMark(CellIndex i, Digit digit);

  // ------------------------------------------------------------ undo history

  // The next recorded change starts a new step (a key press, a mark toggle).
  void BeginStep() { stepOpen_ = false; }
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // Takes the last step back, or does it again; the fields each change
  // touched go back to (or forward to) their recorded values through
  // Change, other fields stay as they are. Returns the step's first cell;
  // none when there was nothing to undo or redo.
  std::optional<CellIndex> Undo();
  std::optional<CellIndex> Redo();
  // A new puzzle: nothing to undo or redo.
  void ForgetHistory();

  // ------------------------------------------------------------ reading

  // Cells with entry text or a label caption.
  int CountFilled() const;
  // Whether any entry box holds text.
  bool AnyEntry() const;
  // Whether the entry box of cell i shows (arrow keys move only to those).
  bool EntryOpen(CellIndex i) const { return cells_[i].entryShown; }
  // The entry boxes as numbers (EntryValue).
  Grid EntryValues() const;
  // The entry boxes as the grading reads them: '.' empty, a digit, or 'X'
  // for any other text.
  TypedGrid TypedEntries() const;
  // The entry boxes as a puzzle record: red ink marks a given.
  EntryRecord RecordOfEntries() const;
  // The captions of the shown display labels (givens, hints, typed givens),
  // empty where the label is hidden: what the printed puzzle and its picture
  // hold. The player's own entries are never part of it.
  BoardTexts PuzzleCellTexts() const;

  // ------------------------------------------------------------ decisions

  // After a recount found `filled` cells: "Check" is available once the
  // board is full or holds more than the givens (of either kind); the first
  // full board gets the automatic check, but not during blank-grid entry
  // (the solution then belongs to no board the player typed).
  RecountDecision Recount(int filled) const;
  // Marks every entry that differs from `solution` red; sets and returns
  // entriesCorrect.
  bool MarkWrongEntries(const Grid& solution);
  // Whether cell i is empty: no label caption and no entry text.
  bool CellEmpty(CellIndex i) const;
  // Whether the board has an empty cell to reveal.
  bool HasEmptyCell() const;
  // The hint's cell: `draw` names a cell 0..80 until it names an empty one.
  // Only call when HasEmptyCell().
  CellIndex DrawEmptyCell(const std::function<CellIndex()>& draw) const;
  // The digits a player can rely on, 0 elsewhere: shown labels (givens,
  // hints, typed givens) and entries that agree with `solution`.
  Grid ReliableDigits(const Grid& solution) const;

 private:
  // One recorded change of a cell.
  struct Recorded {
    CellIndex cell;
    BoardCell before;
    BoardCell after;
  };
  using Step = std::vector<Recorded>;
  friend class ProgramMove;

  void Record(CellIndex i, const BoardCell& before, const BoardCell& after);
  // Applies a step's changes from `from` to `to` (backwards for undo).
  void Replay(const Step& step, bool backwards);
  // Moves the last step of `from` to `to`, replaying it on the way.
  std::optional<CellIndex> TakeStep(std::vector<Step>& from, std::vector<Step>& to, bool backwards);
  // Drops every recorded change of cell i.
  void ForgetCell(CellIndex i);

  std::array<BoardCell, 81> cells_{};
  PlayState play_;
  CellObserver observer_;
  std::vector<Step> undo_;
  std::vector<Step> redo_;
  bool stepOpen_ = false;  // the next recorded change joins undo_.back()
  int programDepth_ = 0;   // > 0 while the program changes the board
};

}  // namespace gridwright
