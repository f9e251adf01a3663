// The board as data: where each change goes and in what order, what the
// whole-board changes leave, and the readings and decisions the window
// takes from it.
#include "play/board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/play/board_fixtures.h"

namespace gridwright {
namespace {

using test::GivensOf;
using test::GridOf;
using test::kPuzzle;
using test::kSolution;

// Types an 81-character board into the entry boxes: '.' leaves a cell alone.
void Type(Board& board, const std::string& cells) {
  // Indexes the string by cell, so it must hold at least kCellCount characters; each character
  // other than '.' becomes a one-character entry text through SetEntryText, so a watching
  // ChangeLog sees every typed cell.
  for (CellIndex i = 0; i < kCellCount; ++i)
    if (cells[i] != '.') board.SetEntryText(i, QString(QChar(cells[i])));
}

// The entry texts, '.' for an empty box.
std::string Entries(const Board& board) {
  std::string out;
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const QString& t = board.cell(i).entryText;
    // Keeps only the first character of a text, as Latin-1, so a multi-character entry reads as
    // its first letter.
    out += t.isEmpty() ? '.' : static_cast<char>(t.front().toLatin1());
  }
  return out;
}

// Records every change: the cell and which member changed.
struct ChangeLog {
  std::vector<std::string> entries;
  void Watch(Board& board) {
    // The lambda holds this log and the board by reference, so both must outlive every change made
    // while it is set; each report becomes one entry "cell:names" listing, in the fixed order
    // below, each member that differs between before and after.
    board.setObserver([this, &board](CellIndex i, const BoardCell& before, const BoardCell& after) {
      EXPECT_EQ(board.cell(i), after) << "the board holds the change before it is told";
      std::string what;
      if (before.entryText != after.entryText) what += "text ";
      if (before.labelText != after.labelText) what += "label ";
      if (before.entryShown != after.entryShown) what += after.entryShown ? "+entry " : "-entry ";
      if (before.labelShown != after.labelShown) what += after.labelShown ? "+label " : "-label ";
      if (before.entryEnabled != after.entryEnabled) what += "enable ";
      if (before.entryInk != after.entryInk) what += "ink ";
      if (before.entryPoints != after.entryPoints) what += "points ";
      if (before.labelInk != after.labelInk) what += "labelInk ";
      if (before.marks != after.marks) what += "marks ";
      if (before.labelNote != after.labelNote) what += "note ";
      // Drops the space after the last name, so a report reads e.g. "3:ink" or "3:ink points".
      what.pop_back();
      entries.push_back(std::to_string(i) + ":" + what);
    });
  }
};

// Checks the opening state of a cell, then that the observer hears only about changes that
// actually happen.
TEST(BoardTest, OpensWithBothFacesBlueAndDisabledAndReportsOnlyRealChanges) {
  Board board;
  const BoardCell& c = board.cell(40);
  EXPECT_TRUE(c.entryShown && c.labelShown);
  EXPECT_FALSE(c.entryEnabled);
  EXPECT_EQ(c.entryInk, EntryInk::kBlue);
  EXPECT_DOUBLE_EQ(c.entryPoints, 14.25);
  ChangeLog log;
  log.Watch(board);
  board.SetEntryText(40, QStringLiteral("5"));
  board.SetEntryText(40, QStringLiteral("5"));  // no change, no report
  board.SetEntryInk(40, EntryInk::kBlue);
  board.ApplyEntryEffect(40, EntryEffect::kMarkGiven);
  board.ApplyEntryEffect(40, EntryEffect::kUnmarkGiven);
  board.ApplyEntryEffect(40, EntryEffect::kClearText);
  board.ApplyEntryEffect(40, EntryEffect::kNone);
  // Traced: typing "5" gives text; the repeat and blue ink on blue give nothing; marking a given
  // changes ink and points; unmarking changes both back; clearing gives text; kNone gives nothing.
  EXPECT_EQ(log.entries, (std::vector<std::string>{"40:text", "40:ink", "40:points", "40:ink",
                                                   "40:points", "40:text"}));
  // Unmarking leaves 14 points, not the opening 14.25, so the opening size is not restored.
  EXPECT_DOUBLE_EQ(board.cell(40).entryPoints, 14);
}

// Clear reports cells in index order.
TEST(BoardTest, ClearEmptiesTheEntryTextLastAndOnlyWhereThereWasText) {
  Board board;
  board.SetEntryText(3, QStringLiteral("7"));
  board.SetEntryInk(3, EntryInk::kRed);
  board.SetLabelText(5, QStringLiteral("2"));
  ChangeLog log;
  log.Watch(board);
  board.Clear();
  // Three reports come before cell 3's, so its own three sit at positions 3 to 5: ink reset, then
  // points, then the text emptied last.
  const std::vector<std::string> cell3(log.entries.begin() + 3, log.entries.begin() + 6);
  EXPECT_EQ(cell3, (std::vector<std::string>{"3:ink", "3:points", "3:text"}));
  EXPECT_EQ(log.entries[6], "4:points");
  // Cell 4 had no text or ink to reset, so only its points change; cell 5's label text is emptied.
  EXPECT_EQ(log.entries[7], "5:label");
  EXPECT_EQ(board.CountFilled(), 0);
  // The text of cell 3 is reported once, so Clear empties it in a single step.
  EXPECT_EQ(std::count(log.entries.begin(), log.entries.end(), "3:text"), 1);
}

// After ShowPuzzle, each cell shows exactly one face: givens as black labels holding the solution
// digit, the rest as enabled entries.
TEST(BoardTest, PuzzleShowsGivensOnLabelsAndOpensTheRest) {
  Board board;
  board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
  int open = 0;
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const BoardCell& c = board.cell(i);
    // Comparing the two flags requires exactly one of entry and label to be shown.
    EXPECT_NE(c.entryShown, c.labelShown) << i;
    if (c.entryShown) {
      ++open;
      EXPECT_TRUE(c.entryEnabled);
      EXPECT_TRUE(board.EntryOpen(i));
    } else {
      EXPECT_EQ(c.labelText, QString(QChar(kSolution[i])));
      EXPECT_EQ(c.labelInk, LabelInk::kBlack);
    }
  }
  // 40 open cells and 41 givens: CountFilled counts the shown labels, and each typed entry adds
  // one, 41 to 42 below.
  EXPECT_EQ(open, 40);
  EXPECT_EQ(board.CountFilled(), 41);
  // The printed puzzle holds the shown labels only, never the entries.
  board.SetEntryText(1, QStringLiteral("8"));
  const BoardTexts texts = board.PuzzleCellTexts();
  // Cell 0 is a given whose label reads "4"; cell 1's typed "8" is not printed.
  EXPECT_EQ(texts[0], QStringLiteral("4"));
  EXPECT_TRUE(texts[1].isEmpty());
  EXPECT_EQ(board.CountFilled(), 42);
}

// PuzzleCellTexts prints a label's text only while the label is shown.
TEST(BoardTest, HiddenLabelsAreNotPrintedEvenWithACaption) {
  Board board;
  board.SetLabelText(0, QStringLiteral("9"));
  EXPECT_EQ(board.PuzzleCellTexts()[0], QStringLiteral("9"));  // opening: the label shows
  board.OpenEveryEntry();
  // OpenEveryEntry hides the labels, so cell 0's "9" is no longer printed even though its label
  // text is still set.
  EXPECT_TRUE(board.PuzzleCellTexts()[0].isEmpty());
  board.CloseEveryEntry();
  for (CellIndex i = 0; i < kCellCount; ++i) {
    // CloseEveryEntry shows every label again and leaves every label text empty, cell 0's "9"
    // included.
    EXPECT_TRUE(board.cell(i).labelShown && !board.cell(i).entryShown);
    EXPECT_TRUE(board.cell(i).labelText.isEmpty());
  }
}

// In these rows Check is enabled exactly when filled exceeds typedGivenCount (25 > 20 enables, 30
// = 30 does not), and the automatic check fires only on 81 filled cells with neither
// blankEntryMode nor autoCheckDone set.
TEST(BoardTest, RecountDecidesCheckAndTheAutomaticCheck) {
  struct Case {
    const char* name;
    std::int16_t givens, typedGivens;
    bool blankEntry, autoCheckDone;
    int filled;
    bool enableCheck, autoCheck;
  };
  const Case cases[] = {
      {"only givens", 30, 30, false, false, 30, false, false},
      {"one entry", 30, 30, false, false, 31, true, false},
      {"typed givens lower", 30, 20, false, false, 25, true, false},
      {"full board", 30, 30, false, false, 81, true, true},
      {"full board checked before", 30, 30, false, true, 81, true, false},
      {"full during blank entry", 0, 0, true, false, 81, true, false},
      {"empty board", 0, 0, false, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board;
    // Recount reads only the play state set here and the count passed in, so no puzzle is shown.
    board.play().givenCount = c.givens;
    board.play().typedGivenCount = c.typedGivens;
    board.play().blankEntryMode = c.blankEntry;
    board.play().autoCheckDone = c.autoCheckDone;
    const RecountDecision d = board.Recount(c.filled);
    EXPECT_EQ(d.enableCheck, c.enableCheck);
    EXPECT_EQ(d.autoCheck, c.autoCheck);
  }
}

TEST(BoardTest, WrongEntriesTurnRedAndRightOnesStayBlue) {
  Board board;
  board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
  // With nothing typed there is no wrong entry, so the check reports true.
  EXPECT_TRUE(board.MarkWrongEntries(GridOf(kSolution)));  // nothing typed
  std::string typed(81, '.');
  typed[1] = kSolution[1];  // right
  typed[3] = 'X';           // reads as 0: wrong
  // Picks whichever of 1 or 2 differs from the solution digit, so cell 5 is wrong whatever the
  // fixture holds.
  typed[5] = kSolution[5] == '1' ? '2' : '1';
  Type(board, typed);
  EXPECT_FALSE(board.MarkWrongEntries(GridOf(kSolution)));
  // A wrong entry also clears play().entriesCorrect, besides the false result.
  EXPECT_FALSE(board.play().entriesCorrect);
  EXPECT_EQ(board.cell(1).entryInk, EntryInk::kBlue);
  EXPECT_EQ(board.cell(3).entryInk, EntryInk::kRed);
  EXPECT_EQ(board.cell(5).entryInk, EntryInk::kRed);
}

TEST(BoardTest, HintDrawsUntilAnEmptyCellAndCountsAsAGiven) {
  Board board;
  board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
  board.SetEntryText(1, QStringLiteral("8"));
  // Draws: a given, a typed cell, then the empty cell 3.
  std::vector<CellIndex> draws = {0, 1, 3, 5};
  std::size_t next = 0;
  // DrawEmptyCell calls the generator until it draws an open, empty cell: 0 is a given and 1 holds
  // "8", so the third draw, 3, is returned and 5 is never drawn.
  const CellIndex v = board.DrawEmptyCell([&] { return draws[next++]; });
  EXPECT_EQ(v, 3);
  EXPECT_EQ(next, 3u);
  ChangeLog log;
  log.Watch(board);
  board.RevealHint(v, 9);
  // A hint hides the entry first, sets label ink and text, and shows the label last.
  EXPECT_EQ(log.entries,
            (std::vector<std::string>{"3:-entry", "3:labelInk", "3:label", "3:+label"}));
  EXPECT_EQ(board.cell(3).labelText, QStringLiteral("9"));
  EXPECT_EQ(board.play().givenCount, 1);
  // Both given counts read 1 after this single hint.
  EXPECT_EQ(board.play().typedGivenCount, 1);

  // Every open cell typed: nothing left to reveal.
  for (CellIndex i = 0; i < kCellCount; ++i)
    if (board.cell(i).entryShown) board.SetEntryText(i, QString(QChar(kSolution[i])));
  // Once every shown entry holds text, no empty cell is left to reveal.
  EXPECT_FALSE(board.HasEmptyCell());
}

TEST(BoardTest, TypedGridRecordAndFixedGivens) {
  Board board;
  board.OpenEveryEntry();
  std::string typed(81, '.');
  typed[0] = '4';
  typed[10] = 'X';
  typed[80] = '2';
  Type(board, typed);
  // Text that is not a digit, such as "?", is recorded like a typed 'X'.
  board.SetEntryText(20, QStringLiteral("?"));
  std::string expected = typed;
  expected[20] = 'X';
  const TypedGrid grid = board.TypedEntries();
  EXPECT_EQ(std::string(grid.cells.begin(), grid.cells.end()), expected);
  EXPECT_TRUE(board.AnyEntry());

  board.ApplyEntryEffect(0, EntryEffect::kMarkGiven);
  board.ApplyEntryEffect(80, EntryEffect::kMarkGiven);
  const EntryRecord record = board.RecordOfEntries();
  // The record turns the typed 4 into digit 4 and 'X' into 0; only cells marked as givens are
  // flagged, so givenCount is 2.
  EXPECT_EQ(record.grid[0], 4);
  EXPECT_EQ(record.grid[10], 0);
  EXPECT_TRUE(record.givens[0] && record.givens[80] && !record.givens[10]);
  EXPECT_EQ(record.givenCount, 2);

  ChangeLog log;
  log.Watch(board);
  // FixTypedGivens moves each typed text onto its cell's label; cell 0 reports label text, shows
  // the label, empties the entry and hides it, in that order.
  board.FixTypedGivens();
  EXPECT_EQ(log.entries.front(), "0:label");  // label ink already black
  EXPECT_EQ(log.entries[1], "0:+label");
  EXPECT_EQ(log.entries[2], "0:text");
  EXPECT_EQ(log.entries[3], "0:-entry");
  // Cell 10 was never marked a given, yet its 'X' is fixed onto its label too.
  EXPECT_EQ(board.cell(10).labelText, QStringLiteral("X"));
  EXPECT_EQ(Entries(board), std::string(81, '.'));
  EXPECT_FALSE(board.AnyEntry());
  // The four typed cells 0, 10, 20 and 80 now count as shown labels.
  EXPECT_EQ(board.CountFilled(), 4);
}

}  // namespace
}  // namespace gridwright
