// Checking entries: the automatic check on the first full board, "Check"
// on full and partial boards, the board's own rule check, and the two
// message dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "play/board_values.h"
#include "play/message_dialogs.h"
#include "play/widget_dialog_host.h"
#include "tests/gui/play_test_support.h"

namespace gridwright {
namespace {

using test::PlayFixture;
using test::WrongDigit;

// ------------------------------------------------------------ pure rules

TEST(BoardValuesTest, EntryTextsReadAsDigitsOrZero) {
  const std::pair<const char*, Digit> cases[] = {
      {"1", 1}, {"9", 9}, {"", 0}, {"X", 0}, {"0", 0}, {"x", 0}, {"12", 0},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(EntryValue(QString::fromLatin1(text)), value);
  }
}

Grid GridOf(const std::string& digits) {
  Grid grid{};
  for (CellIndex i = 0; i < kCellCount; ++i) grid[i] = static_cast<Digit>(digits[i] - '0');
  return grid;
}

TEST(BoardValuesTest, CompleteValidGridNeedsEveryDigitAndNoRepeatInAnyUnit) {
  std::string cyclic;  // rows and columns right, every box repeats digits
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) cyclic += static_cast<char>('1' + (r + c) % 9);
  std::string oneEmpty = test::kSolvedGrid, swappedInRow = test::kSolvedGrid,
              swappedInColumn = test::kSolvedGrid;
  oneEmpty[40] = '0';
  std::swap(swappedInRow[0], swappedInRow[9]);        // cells 0 and 9 share a column: rows repeat
  std::swap(swappedInColumn[0], swappedInColumn[1]);  // columns repeat
  const std::pair<const char*, std::string> cases[] = {
      {"solved", test::kSolvedGrid},
      {"one empty", oneEmpty},
      {"boxes repeat", cyclic},
      {"rows repeat", swappedInRow},
      {"columns repeat", swappedInColumn},
  };
  for (const auto& [name, digits] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(IsCompleteValidGrid(GridOf(digits)), std::string(name) == "solved");
  }
}

// ------------------------------------------------------------ on the board

// What the window looks like at a moment of a check.
struct Seen {
  bool autoCheckDone;
  bool checkEnabled;
};

TEST(CheckEntriesTest, FullRightBoardByTypingCongratulatesOnceAfterTheRecount) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  const std::string solution = board.Solution();
  std::vector<Seen> seen;
  board.dialogs->whileShown = [&] {
    seen.push_back({w.board().play().autoCheckDone, w.checkButton()->isEnabled()});
    w.TimerHintFired();  // a minute passes while the dialog is up
  };
  for (CellIndex i : board.OpenCells()) board.Type(i, solution[i]);

  // The recount comes 20 ms after the last keystroke.
  EXPECT_TRUE(w.timerCheck()->isActive());
  EXPECT_EQ(w.timerCheck()->interval(), 20);
  EXPECT_TRUE(board.cues.isEmpty());
  w.TimerCheckFired();

  EXPECT_EQ(board.cues, (QStringList{"success", "ding"}));
  EXPECT_EQ(board.dialogs->finishedShown, 1);
  EXPECT_TRUE(board.dialogs->messages.isEmpty());
  // The dialog came before the flag and the buttons changed.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].autoCheckDone);
  EXPECT_TRUE(seen[0].checkEnabled);
  // Solved: nothing runs, Check and Hint off, "Make Puzzle" has the focus.
  EXPECT_TRUE(w.board().play().autoCheckDone);
  EXPECT_TRUE(w.board().play().entriesCorrect);
  EXPECT_FALSE(w.checkButton()->isEnabled());
  EXPECT_FALSE(w.hintButton()->isEnabled());
  EXPECT_FALSE(w.timerHint()->isActive());
  EXPECT_FALSE(w.timerCheck()->isActive());
  EXPECT_EQ(QApplication::focusWidget(), w.makePuzzleButton());
  for (CellIndex i : board.OpenCells()) {
    EXPECT_TRUE(w.entryBox(i)->isEnabled());
    EXPECT_EQ(w.board().cell(i).entryInk, EntryInk::kBlue);
  }
}

TEST(CheckEntriesTest, FullBoardWithWrongEntriesMarksThemOnceAndCheckFindsTheCorrection) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  const std::string solution = board.Solution();
  const std::vector<CellIndex> open = board.OpenCells();
  const CellIndex wrong1 = open[3], wrong2 = open[30];
  std::string typed = solution;
  typed[wrong1] = WrongDigit(solution[wrong1]);
  typed[wrong2] = WrongDigit(solution[wrong2]);
  for (CellIndex i : open) board.Type(i, typed[i]);
  w.TimerCheckFired();

  // Wrong entries red with "error"; no dialog.
  EXPECT_EQ(board.cues, QStringList{"error"});
  EXPECT_EQ(board.dialogs->finishedShown, 0);
  EXPECT_TRUE(board.dialogs->messages.isEmpty());
  for (CellIndex i : open) {
    SCOPED_TRACE(i);
    const bool isWrong = i == wrong1 || i == wrong2;
    EXPECT_EQ(w.board().cell(i).entryInk, isWrong ? EntryInk::kRed : EntryInk::kBlue);
    EXPECT_EQ(w.entryBox(i)->palette().color(QPalette::Active, QPalette::Text),
              isWrong ? QColor(255, 0, 0) : QColor(0, 0, 255));
  }
  EXPECT_TRUE(w.board().play().autoCheckDone);
  EXPECT_FALSE(w.board().play().entriesCorrect);
  EXPECT_TRUE(w.checkButton()->isEnabled());

  // The corrections make a full right board, which is not checked again
  // by itself.
  board.cues.clear();
  board.Type(wrong1, solution[wrong1]);
  board.Type(wrong2, solution[wrong2]);
  EXPECT_EQ(w.board().cell(wrong1).entryInk, EntryInk::kBlue);
  w.TimerCheckFired();
  EXPECT_TRUE(board.cues.isEmpty());
  EXPECT_EQ(board.dialogs->finishedShown, 0);
  ASSERT_TRUE(w.checkButton()->isEnabled());

  // "Check" does.
  QTest::mouseClick(w.checkButton(), Qt::LeftButton);
  EXPECT_EQ(board.cues, QStringList{"success"});
  EXPECT_EQ(board.dialogs->finishedShown, 1);
  EXPECT_FALSE(w.checkButton()->isEnabled());
  EXPECT_FALSE(w.hintButton()->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), w.makePuzzleButton());
}

struct PartialCase {
  const char* name;
  bool withWrongEntry;
  const char* cue;
  bool recounted;  // FilledCount counts the entry typed after the last recount
  bool focusOnPanel;
};

TEST(CheckEntriesTest, CheckOnAPartialBoard) {
  const PartialCase cases[] = {
      {"right so far", false, "dingdong", true, true},
      {"a wrong entry", true, "error", false, false},
  };
  for (const PartialCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayFixture board;
    Sudoku3& w = board.w();
    board.MakeEasyPuzzle();
    const std::string solution = board.Solution();
    const std::vector<CellIndex> open = board.OpenCells();
    for (int k = 0; k < 10; ++k) board.Type(open[k], solution[open[k]]);
    if (c.withWrongEntry) board.Type(open[10], WrongDigit(solution[open[10]]));
    w.TimerCheckFired();
    const int counted = w.solveState().filledCount;
    EXPECT_EQ(counted, 81 - static_cast<int>(open.size()) + (c.withWrongEntry ? 11 : 10));
    ASSERT_TRUE(w.checkButton()->isEnabled());
    board.Type(open[20], solution[open[20]]);  // after the recount
    w.entryBox(open[20])->setFocus();

    QTest::mouseClick(w.checkButton(), Qt::LeftButton);
    EXPECT_EQ(board.cues, QStringList{c.cue});
    EXPECT_EQ(board.dialogs->finishedShown, 0);
    EXPECT_TRUE(board.dialogs->messages.isEmpty());
    EXPECT_FALSE(w.checkButton()->isEnabled());
    EXPECT_EQ(w.board().play().entriesCorrect, !c.withWrongEntry);
    EXPECT_EQ(w.solveState().filledCount, counted + (c.recounted ? 1 : 0));
    EXPECT_EQ(QApplication::focusWidget() == w.frame(0), c.focusOnPanel);
    for (int k = 0; k <= 20; ++k) {
      const bool red = c.withWrongEntry && k == 10;
      EXPECT_EQ(w.board().cell(open[k]).entryInk, red ? EntryInk::kRed : EntryInk::kBlue);
    }
    // Check comes back with the next change.
    board.Type(open[21], solution[open[21]]);
    w.TimerCheckFired();
    EXPECT_TRUE(w.checkButton()->isEnabled());
  }
}

TEST(CheckEntriesTest, RecountEnablesCheckOnlyOnceSomethingIsFilled) {
  PlayFixture board;
  Sudoku3& w = board.w();
  // Nothing given or hinted yet: one entry on an open board enables Check.
  test::WindowProbe::ShowPuzzle(w);
  board.Type(50, '4');
  w.TimerCheckFired();
  EXPECT_EQ(w.solveState().filledCount, 1);
  EXPECT_TRUE(w.checkButton()->isEnabled());
  // "Make Puzzle" empties the board for a moment: the recount disables it.
  board.dialogs->answer = test::ChooseLevel(Level::kEasy, false);
  w.MakePuzzleClicked();
  w.TimerCheckFired();
  EXPECT_EQ(w.solveState().filledCount, 0);
  EXPECT_FALSE(w.checkButton()->isEnabled());
  w.timerMakePuzzle()->stop();
}

// ------------------------------------------------------------ dialogs

// Once the modal dialog is up and active: notes what holds the focus,
// presses Escape (which must do nothing), then presses `key`.
void AnswerModal(Qt::Key key, QStringList& log) {
  QTimer::singleShot(0, [key, &log] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !QTest::qWaitForWindowActive(dialog)) {
      log << "no active dialog";
      if (dialog) dialog->hide();
      return;
    }
    QWidget* focus = QApplication::focusWidget();
    log << dialog->objectName() + (focus ? " focus " + focus->objectName() : " no focus");
    QTest::keyClick(focus ? focus : dialog, Qt::Key_Escape);
    log << (dialog->isVisible() ? "open after Escape" : "closed by Escape");
    QTest::keyClick(focus ? focus : dialog, key);
    if (dialog->isVisible()) {
      log << "open after the key";
      dialog->hide();
    }
  });
}

TEST(MessageDialogTest, OkHoldsTheFocusEscapeDoesNothingOneNotCorrectServesEveryMessage) {
  QWidget owner;
  owner.resize(400, 380);
  owner.show();
  WidgetDialogHost host(&owner, TimerIntervals{});
  QStringList log;

  AnswerModal(Qt::Key_Return, log);
  host.showMessage(QStringLiteral("Not possible !"));
  NotCorrect* first = host.notCorrect();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(first->message(), QStringLiteral("Not possible !"));

  AnswerModal(Qt::Key_Space, log);
  host.showMessage(QStringLiteral("Easy puzzle"));
  EXPECT_EQ(host.notCorrect(), first);
  EXPECT_EQ(first->message(), QStringLiteral("Easy puzzle"));

  AnswerModal(Qt::Key_Return, log);
  host.showFinished();
  ASSERT_NE(host.finished(), nullptr);
  EXPECT_FALSE(host.finished()->isVisible());
  AnswerModal(Qt::Key_Space, log);
  host.showFinished();

  const QStringList expected = {
      "NotCorrect focus Command1", "open after Escape",       "NotCorrect focus Command1",
      "open after Escape",         "Finished focus Command1", "open after Escape",
      "Finished focus Command1",   "open after Escape",
  };
  EXPECT_EQ(log, expected);
  // Owned by the window, hidden between uses.
  EXPECT_EQ(first->parentWidget(), &owner);
  EXPECT_EQ(host.finished()->parentWidget(), &owner);
}

}  // namespace
}  // namespace gridwright
