// Ctrl+E: the board's rule check, then the record of the typed grid on the
// clipboard, read back in this process.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/gui/play_test_support.h"

namespace gridwright {
namespace {

using test::PlayFixture;

// Which board Ctrl+E is pressed on.
enum class Board {
  kMadePuzzle,  // a made puzzle: the givens are labels
  kTyped,       // `cells` typed during blank-grid entry
};

struct ExportCase {
  const char* name;
  Board board;
  std::string cells;
  // A typed 'K' marks a cell as a given in the record.
  bool markEveryThirdCell;  // "K" on cells 0, 3, ..., 78
  std::string record;       // empty: no record, "Not correct !"
};

// Takes the grid by value and returns a copy with one cell replaced.
std::string With(std::string cells, CellIndex i, char ch) {
  cells[i] = ch;
  return cells;
}

// Row r holds 1 + (r + c) % 9, so row 0 is 123456789 and row 1 is 234567891. Every row and column
// holds each digit once, but the top-left box holds 1,2,3,2,3,4,3,4,5.
std::string BoxesRepeat() {  // every row and column right, every box wrong
  std::string cells;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) cells += static_cast<char>('1' + (r + c) % 9);
  return cells;
}

TEST(PuzzleRecordExportTest, RecordOfTheTypedGridWithTheRedBoxesAsGivens) {
  const ExportCase cases[] = {
      {"made puzzle on the board", Board::kMadePuzzle, "", false, ""},
      {"no red box", Board::kTyped, test::kSolvedGrid, false, test::kRecordWithoutGivens},
      {"27 red boxes", Board::kTyped, test::kSolvedGrid, true,
       test::kRecordWithEveryThirdCellGiven},
      {"an empty box", Board::kTyped, With(test::kSolvedGrid, 80, '.'), true, ""},
      {"an X", Board::kTyped, With(test::kSolvedGrid, 17, 'X'), false, ""},
      {"boxes repeat", Board::kTyped, BoxesRepeat(), false, ""},
  };
  QClipboard* clipboard = QApplication::clipboard();
  for (const ExportCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayFixture board;
    Sudoku3& w = board.w();
    // Every case first makes a puzzle, so its given mask can be checked for change after a failed
    // export.
    board.MakeEasyPuzzle();
    const GivenMask madeGivens = w.givenMask();
    if (c.board == Board::kTyped) {
      board.BeginBlankGrid();
      board.TypeBoard(c.cells);
      if (c.markEveryThirdCell)
        for (CellIndex i = 0; i < kCellCount; i += 3) board.Type(i, 'K');
    }
    const std::int16_t givenCountBefore = w.board().play().givenCount;
    // The text "before" shows whether a failed export left the clipboard alone, and clearing the
    // cues keeps only the cue of the export.
    clipboard->setText(QStringLiteral("before"));
    board.cues.clear();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);

    EXPECT_EQ(w.solveState().filledCount, 81);  // whatever the check finds
    if (c.record.empty()) {
      EXPECT_EQ(board.cues, QStringList{"error"});
      EXPECT_EQ(board.dialogs->messages, QStringList{"Not correct !"});
      EXPECT_FALSE(w.board().play().entriesCorrect);
      EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
      EXPECT_EQ(w.givenMask(), madeGivens);
      EXPECT_EQ(w.board().play().givenCount, givenCountBefore);
      continue;
    }
    EXPECT_EQ(board.cues, QStringList{"success"});
    EXPECT_EQ(board.dialogs->finishedShown, 1);
    EXPECT_TRUE(w.board().play().entriesCorrect);
    const QString text = clipboard->text();
    EXPECT_EQ(text.toStdString(), c.record);
    const int givens = c.markEveryThirdCell ? 27 : 0;
    // The record is 81 digits, then the given count, then one index per given: 82 fields, or 82 +
    // 27 = 109.
    EXPECT_EQ(text.split(QLatin1Char(',')).size(), 82 + givens);
    EXPECT_FALSE(text.endsWith(QLatin1Char(',')));
    EXPECT_EQ(w.board().play().givenCount, givens);
    for (CellIndex i = 0; i < kCellCount; ++i)
      EXPECT_EQ(w.givenMask()[i], c.markEveryThirdCell && i % 3 == 0) << i;

    // The check left EntriesCorrect true: "Finished" does nothing now.
    board.dialogs->messages.clear();
    // The check left the entries marked correct, so Finished must neither show a message nor leave
    // blank-grid entry.
    QTest::mouseClick(w.finishedButton(), Qt::LeftButton);
    EXPECT_TRUE(board.dialogs->messages.isEmpty());
    EXPECT_TRUE(w.board().play().blankEntryMode);
  }
}

}  // namespace
}  // namespace gridwright
