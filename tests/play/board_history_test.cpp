// The player's changes on the board model: undo and redo step by step,
// pencil marks and how placing a digit clears them, a hint that undo steps
// over, and the names a screen reader speaks for the cells.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "play/board.h"
#include "play/cell_speech.h"
#include "tests/play/board_fixtures.h"

namespace gridwright {
namespace {

using test::GivensOf;
using test::GridOf;
using test::kPuzzle;
using test::kSolution;

std::uint16_t Marks(std::initializer_list<int> digits) {
  std::uint16_t marks = 0;
  for (int d : digits) marks |= static_cast<std::uint16_t>(1u << d);
  return marks;
}

// The player's actions as the window turns them into board changes: each
// key press is a step; a digit turns the ink blue and then types.
void TypeDigit(Board& board, CellIndex i, char digit) {
  board.BeginStep();
  board.ApplyEntryEffect(i, EntryEffect::kInkBlue);
  board.TypeEntry(i, QString(QChar::fromLatin1(digit)));
}
void Backspace(Board& board, CellIndex i) {
  board.BeginStep();
  board.ApplyEntryEffect(i, EntryEffect::kClearText);
}
void Key(Board& board, CellIndex i, EntryEffect effect) {
  board.BeginStep();
  board.ApplyEntryEffect(i, effect);
}

using Cells = std::array<BoardCell, 81>;
Cells Snapshot(const Board& board) {
  Cells cells;
  for (CellIndex i = 0; i < kCellCount; ++i) cells[i] = board.cell(i);
  return cells;
}

// On the puzzle board the odd cells are open: 1, 3 and 5 in row 0, 9 in
// column 0 and box 0 with cell 1, 41 in none of cell 1's units.
TEST(BoardHistoryTest, UndoAndRedoRetraceEveryStep) {
  struct Case {
    const char* name;
    bool blankEntry;
    std::vector<std::function<void(Board&)>> steps;
  };
  const Case cases[] = {
      {"a digit typed", false, {[](Board& b) { TypeDigit(b, 1, '8'); }}},
      {"a digit typed, then emptied",
       false,
       {[](Board& b) { TypeDigit(b, 1, '8'); }, [](Board& b) { Backspace(b, 1); }}},
      {"a digit typed over another",
       false,
       {[](Board& b) { TypeDigit(b, 1, '8'); }, [](Board& b) { TypeDigit(b, 1, '2'); }}},
      {"K and L in blank-grid entry",
       true,
       {[](Board& b) { TypeDigit(b, 0, '4'); },
        [](Board& b) { Key(b, 0, EntryEffect::kMarkGiven); },
        [](Board& b) { Key(b, 0, EntryEffect::kUnmarkGiven); }}},
      {"marks set and cleared",
       false,
       {[](Board& b) { b.ToggleMark(1, 8); }, [](Board& b) { b.ToggleMark(1, 2); },
        [](Board& b) { b.ToggleMark(1, 8); }}},
      {"a digit clears its marks in row, column and box",
       false,
       {[](Board& b) { b.ToggleMark(3, 8); }, [](Board& b) { b.ToggleMark(9, 8); },
        [](Board& b) { b.ToggleMark(41, 8); }, [](Board& b) { TypeDigit(b, 1, '8'); },
        [](Board& b) { Backspace(b, 1); }, [](Board& b) { TypeDigit(b, 5, '1'); }}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board;
    if (c.blankEntry) {
      board.OpenEveryEntry();
      board.play().blankEntryMode = true;
    } else {
      board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
    }
    EXPECT_FALSE(board.CanUndo());
    std::vector<Cells> states{Snapshot(board)};
    for (const auto& step : c.steps) {
      step(board);
      states.push_back(Snapshot(board));
    }
    // Back to the start one step at a time, then forward again.
    for (std::size_t k = c.steps.size(); k > 0; --k) {
      ASSERT_TRUE(board.Undo().has_value()) << k;
      EXPECT_TRUE(Snapshot(board) == states[k - 1]) << "after undoing step " << k;
    }
    EXPECT_FALSE(board.Undo().has_value());
    for (std::size_t k = 1; k <= c.steps.size(); ++k) {
      ASSERT_TRUE(board.Redo().has_value()) << k;
      EXPECT_TRUE(Snapshot(board) == states[k]) << "after redoing step " << k;
    }
    EXPECT_FALSE(board.Redo().has_value());
  }
}

TEST(BoardHistoryTest, ANewStepDropsTheRedoAndNothingToUndoTellsNoOne) {
  Board board;
  board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
  int changes = 0;
  board.setObserver([&](CellIndex, const BoardCell&, const BoardCell&) { ++changes; });
  EXPECT_FALSE(board.Undo().has_value());
  EXPECT_FALSE(board.Redo().has_value());
  EXPECT_EQ(changes, 0);

  TypeDigit(board, 1, '8');
  EXPECT_EQ(board.Undo(), 1);
  EXPECT_TRUE(board.CanRedo());
  TypeDigit(board, 3, '9');
  EXPECT_FALSE(board.CanRedo());
  EXPECT_EQ(board.Undo(), 3);
  EXPECT_FALSE(board.CanUndo());
  EXPECT_TRUE(board.cell(1).entryText.isEmpty());
}

TEST(BoardHistoryTest, ARetypedRedDigitTurnsRedAgainOnUndo) {
  Board board;
  board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
  TypeDigit(board, 1, '5');                                 // wrong: 8 is right
  EXPECT_FALSE(board.MarkWrongEntries(GridOf(kSolution)));  // the program's, not undone
  TypeDigit(board, 1, '5');                                 // the same digit again: blue
  EXPECT_EQ(board.cell(1).entryInk, EntryInk::kBlue);
  EXPECT_EQ(board.Undo(), 1);
  EXPECT_EQ(board.cell(1).entryInk, EntryInk::kRed);
  EXPECT_EQ(board.cell(1).entryText, QStringLiteral("5"));
  EXPECT_EQ(board.Undo(), 1);
  EXPECT_TRUE(board.cell(1).entryText.isEmpty());
  EXPECT_FALSE(board.CanUndo());
}

TEST(BoardHistoryTest, UndoStepsOverAHintAndForgetsItsCell) {
  Board board;
  board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
  TypeDigit(board, 1, '8');
  TypeDigit(board, 3, '9');
  board.ToggleMark(3, 4);
  Backspace(board, 3);
  board.ToggleMark(5, 1);
  board.RevealHint(3, 9, QStringLiteral("why"));
  EXPECT_EQ(board.cell(3).marks, 0);
  EXPECT_EQ(board.cell(3).labelNote, QStringLiteral("why"));
  // The mark of cell 5, then the digit of cell 1; cell 3 keeps its hint.
  EXPECT_EQ(board.Undo(), 5);
  EXPECT_EQ(board.Undo(), 1);
  EXPECT_FALSE(board.Undo().has_value());
  EXPECT_EQ(board.cell(3).labelText, QStringLiteral("9"));
  EXPECT_TRUE(board.cell(3).entryText.isEmpty());
  EXPECT_FALSE(board.cell(3).entryShown);
  EXPECT_EQ(board.Redo(), 1);
  EXPECT_EQ(board.Redo(), 5);
  EXPECT_EQ(board.cell(5).marks, Marks({1}));
}

TEST(BoardHistoryTest, ANewBoardStartsANewHistoryAndClearsMarksAndNotes) {
  const std::vector<std::pair<const char*, std::function<void(Board&)>>> starts = {
      {"cleared for a new puzzle", [](Board& b) { b.Clear(); }},
      {"cancelled blank-grid entry", [](Board& b) { b.CloseEveryEntry(); }},
      {"pasted givens", [](Board& b) {
         b.Clear();
         b.OpenEveryEntry();
         b.EnterGivens(GridOf(kPuzzle));
       }}};
  for (const auto& [name, start] : starts) {
    SCOPED_TRACE(name);
    Board board;
    board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
    board.ToggleMark(1, 2);
    TypeDigit(board, 3, '9');
    board.RevealHint(5, 1, QStringLiteral("why"));
    start(board);
    EXPECT_FALSE(board.CanUndo());
    EXPECT_FALSE(board.CanRedo());
    EXPECT_EQ(board.cell(1).marks, 0);
    EXPECT_TRUE(board.cell(5).labelNote.isEmpty());
  }
  // The pasted digits are in their boxes, but not as the player's steps.
  Board board;
  board.OpenEveryEntry();
  board.EnterGivens(GridOf(kPuzzle));
  EXPECT_EQ(board.cell(0).entryText, QStringLiteral("4"));
  EXPECT_TRUE(board.cell(1).entryText.isEmpty());
  EXPECT_FALSE(board.Undo().has_value());
}

TEST(BoardHistoryTest, MarksHideUnderADigitAndOnlyPeersLoseThePlacedDigit) {
  Board board;
  board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
  // Cell 1's own marks stay under its digit and show again when emptied.
  board.ToggleMark(1, 8);
  board.ToggleMark(1, 9);
  struct Peer {
    CellIndex cell;
    bool shares;  // a row, column or box with cell 1
  };
  const Peer peers[] = {{3, true}, {19, true}, {73, true}, {41, false}, {79, false}};
  for (const Peer& p : peers) board.ToggleMark(p.cell, 8);
  for (const Peer& p : peers) board.ToggleMark(p.cell, 2);
  TypeDigit(board, 1, '8');
  EXPECT_EQ(board.cell(1).marks, Marks({8, 9}));
  for (const Peer& p : peers) {
    SCOPED_TRACE(p.cell);
    EXPECT_EQ(board.cell(p.cell).marks, p.shares ? Marks({2}) : Marks({2, 8}));
  }
  Backspace(board, 1);
  EXPECT_EQ(board.cell(1).marks, Marks({8, 9}));
  // Emptying does not bring the peers' marks back; undoing the digit does.
  EXPECT_EQ(board.cell(3).marks, Marks({2}));
  board.Undo();
  board.Undo();
  for (const Peer& p : peers) EXPECT_EQ(board.cell(p.cell).marks, Marks({2, 8})) << p.cell;
  // Marks never reach the cell's text, the count, or the checks.
  EXPECT_EQ(board.CountFilled(), 41);
  EXPECT_TRUE(board.MarkWrongEntries(GridOf(kSolution)));
}

TEST(CellSpeechTest, NamesSayRowColumnAndWhatTheCellShows) {
  struct Case {
    const char* name;
    std::function<void(Board&)> set;
    CellIndex cell;
    bool blankEntry;
    const char* spoken;
  };
  const Case cases[] = {
      {"at opening", [](Board&) {}, 0, false, "Row 1, column 1: empty"},
      {"given", [](Board&) {}, 22, false, "Row 3, column 5: 7, given"},
      {"empty with marks",
       [](Board& b) {
         for (Digit d : {9, 1, 4}) b.ToggleMark(9, d);
       },
       9, false, "Row 2, column 1: empty, marks 1 4 9"},
      {"typed", [](Board& b) { b.TypeEntry(1, QStringLiteral("8")); }, 1, false,
       "Row 1, column 2: 8"},
      {"wrong",
       [](Board& b) {
         b.TypeEntry(79, QStringLiteral("7"));
         b.MarkWrongEntries(GridOf(kSolution));
       },
       79, false, "Row 9, column 8: 7, wrong"},
      {"hint", [](Board& b) { b.RevealHint(31, 3); }, 31, false, "Row 4, column 5: 3, hint"},
      {"marked given in blank-grid entry",
       [](Board& b) {
         b.TypeEntry(1, QStringLiteral("8"));
         b.ApplyEntryEffect(1, EntryEffect::kMarkGiven);
       },
       1, true, "Row 1, column 2: 8, marked given"},
      {"blank board after Cancel", [](Board& b) { b.CloseEveryEntry(); }, 22, false,
       "Row 3, column 5: empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board board;
    if (std::string(c.name) != "at opening") board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
    c.set(board);
    EXPECT_EQ(SpokenCell(c.cell, board.cell(c.cell), c.blankEntry).toStdString(), c.spoken);
  }
}

TEST(BoardHistoryTest, ReliableDigitsAreLabelsAndRightEntriesOnly) {
  Board board;
  board.ShowPuzzle(GridOf(kSolution), GivensOf(kPuzzle));
  board.TypeEntry(1, QStringLiteral("8"));  // right
  board.TypeEntry(3, QStringLiteral("1"));  // wrong: 9
  board.RevealHint(5, 1);
  const Grid digits = board.ReliableDigits(GridOf(kSolution));
  EXPECT_EQ(digits[0], 4);  // given
  EXPECT_EQ(digits[1], 8);
  EXPECT_EQ(digits[3], 0);
  EXPECT_EQ(digits[5], 1);
  EXPECT_EQ(digits[7], 0);  // empty
}

}  // namespace
}  // namespace gridwright
