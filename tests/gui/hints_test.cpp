// Hints: where a hint lands, what it counts and starts, the hint that fills
// the last empty cell, a board with nothing left to reveal, and the minute
// without changes that earns the button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/gui/play_test_support.h"

namespace gridwright {
namespace {

using test::PlayFixture;
using test::WrongDigit;

// The captions of all 81 labels, '.' for an empty one.
std::string LabelTexts(const Sudoku3& w) {
  std::string texts;
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const QString text = w.cellLabel(i)->text();
    texts += text.isEmpty() ? '.' : static_cast<char>(text.front().toLatin1());
  }
  return texts;
}

TEST(HintTest, HintsFillOnlyEmptyCellsAndAFullBoardIsLeftAlone) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  const std::string solution = board.Solution();
  const std::vector<CellIndex> open = board.OpenCells();
  // Everything filled but three cells, one entry wrong.
  const std::vector<CellIndex> empty = {open[0], open[open.size() / 2], open.back()};
  for (CellIndex i : open)
    if (std::find(empty.begin(), empty.end(), i) == empty.end()) board.Type(i, solution[i]);
  board.Type(open[5], WrongDigit(solution[open[5]]));
  w.TimerCheckFired();
  const int filled = w.solveState().filledCount;
  ASSERT_EQ(filled, 78);

  std::vector<CellIndex> hinted;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    w.TimerHintFired();  // a minute without changes
    ASSERT_TRUE(w.hintButton()->isEnabled());
    const std::string labelsBefore = LabelTexts(w);
    const std::string entriesBefore = board.EntryTexts();
    QTest::mouseClick(w.hintButton(), Qt::LeftButton);

    // Exactly one of the empty cells now shows its solution digit in green.
    CellIndex v = -1;
    for (CellIndex i = 0; i < kCellCount; ++i)
      if (LabelTexts(w)[i] != labelsBefore[i]) v = i;
    ASSERT_NE(std::find(empty.begin(), empty.end(), v), empty.end());
    EXPECT_EQ(std::find(hinted.begin(), hinted.end(), v), hinted.end());
    hinted.push_back(v);
    EXPECT_EQ(w.cellLabel(v)->text(), QString(QChar::fromLatin1(solution[v])));
    EXPECT_TRUE(w.cellLabel(v)->isVisible());
    EXPECT_FALSE(w.entryBox(v)->isVisible());
    EXPECT_EQ(w.board().cell(v).labelInk, LabelInk::kGreen);
    EXPECT_EQ(w.cellLabel(v)->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(0, 128, 0));
    EXPECT_EQ(board.EntryTexts(), entriesBefore);
    // Counted as fixed; the next minute starts; no change, so no recount.
    EXPECT_EQ(w.board().play().givenCount, k + 1);
    EXPECT_EQ(w.board().play().typedGivenCount, k + 1);
    EXPECT_FALSE(w.hintButton()->isEnabled());
    EXPECT_TRUE(w.timerHint()->isActive());
    EXPECT_FALSE(w.timerCheck()->isActive());
    EXPECT_EQ(w.solveState().filledCount, filled);
  }

  // Nothing is left to reveal: an enabled "Hint" returns at once.
  w.TimerHintFired();
  const std::string labelsBefore = LabelTexts(w);
  const std::string entriesBefore = board.EntryTexts();
  QTest::mouseClick(w.hintButton(), Qt::LeftButton);
  EXPECT_EQ(LabelTexts(w), labelsBefore);
  EXPECT_EQ(board.EntryTexts(), entriesBefore);
  EXPECT_EQ(w.board().play().givenCount, 3);
  EXPECT_EQ(w.board().play().typedGivenCount, 3);
  EXPECT_FALSE(w.timerHint()->isActive());
  EXPECT_FALSE(w.timerCheck()->isActive());
}

TEST(HintTest, HintFillingTheLastEmptyCellStartsNoRecount) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  const std::string solution = board.Solution();
  const std::vector<CellIndex> open = board.OpenCells();
  const CellIndex last = open[7];
  for (CellIndex i : open)
    if (i != last) board.Type(i, solution[i]);
  w.TimerCheckFired();
  ASSERT_EQ(w.solveState().filledCount, 80);

  w.TimerHintFired();
  QTest::mouseClick(w.hintButton(), Qt::LeftButton);
  EXPECT_EQ(w.cellLabel(last)->text(), QString(QChar::fromLatin1(solution[last])));
  EXPECT_FALSE(w.timerCheck()->isActive());
  EXPECT_EQ(board.dialogs->finishedShown, 0);

  // Check still sees 80 filled cells: "dingdong", then the recount to 81.
  QTest::mouseClick(w.checkButton(), Qt::LeftButton);
  EXPECT_EQ(board.cues, (QStringList{"ding", "dingdong"}));
  EXPECT_EQ(board.dialogs->finishedShown, 0);
  EXPECT_EQ(w.solveState().filledCount, 81);

  // The congratulation needs a further change, and the automatic check,
  // which has not run yet, gives it.
  board.Type(open[0], WrongDigit(solution[open[0]]));
  board.Type(open[0], solution[open[0]]);
  w.TimerCheckFired();
  EXPECT_EQ(board.dialogs->finishedShown, 1);
  EXPECT_EQ(board.cues.back(), QStringLiteral("success"));
}

TEST(HintTest, SteadyTypingKeepsHintDisabledAndOnceEnabledItStays) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  const std::vector<CellIndex> open = board.OpenCells();
  ASSERT_TRUE(w.timerHint()->isActive());
  EXPECT_EQ(w.timerHint()->interval(), 60000);
  // Each change starts the minute again, so it never runs out while the
  // player keeps typing.
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE(k);
    board.Type(open[k % 5], static_cast<char>('1' + k % 9));
    EXPECT_FALSE(w.hintButton()->isEnabled());
    EXPECT_TRUE(w.timerHint()->isActive());
    EXPECT_GT(w.timerHint()->remainingTime(), 59000);
  }
  // A minute's silence: "ding" and Hint available.
  w.TimerHintFired();
  EXPECT_EQ(board.cues, QStringList{"ding"});
  EXPECT_TRUE(w.hintButton()->isEnabled());
  for (int k = 0; k < 10; ++k) {
    board.Type(open[k], '5');
    w.TimerCheckFired();
    EXPECT_TRUE(w.hintButton()->isEnabled());
    EXPECT_FALSE(w.timerHint()->isActive());
  }
}

}  // namespace
}  // namespace gridwright
