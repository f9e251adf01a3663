// Blank-grid entry: grading typed puzzles from public sets, "Finished" with
// nothing typed, "Cancel", the recount while givens are typed, and the
// graded puzzle played like a made one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "play/board_values.h"
#include "tests/gui/play_test_support.h"

namespace gridwright {
namespace {

using test::PlayFixture;

// The puzzles of tests/data/typed_grades.txt in order, '.' for an empty
// cell.
std::vector<std::string> TypedPuzzles() {
  // The directory comes from GRIDWRIGHT_GUI_TEST_DATA, joined to the file name by string-literal
  // concatenation, so the macro must expand to a string literal.
  QFile file(QStringLiteral(GRIDWRIGHT_GUI_TEST_DATA "/typed_grades.txt"));
  // A failed open is recorded but does not stop the function; the result then holds no puzzles,
  // which the size assertion in TypedPuzzlesGetTheirGrade reports.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  std::vector<std::string> puzzles;
  while (!file.atEnd()) {
    // trimmed() drops the newline and surrounding blanks, so each kept line is just the cell
    // characters.
    std::string line = file.readLine().trimmed().toStdString();
    // Blank lines and lines starting with '#' are skipped and do not count, so a puzzle's index is
    // its place among puzzle lines only.
    if (line.empty() || line[0] == '#') continue;
    // Both spellings of an empty cell end up as '.', which TypedCount and every typed[i] == '.'
    // test below rely on.
    std::replace(line.begin(), line.end(), '0', '.');
    puzzles.push_back(line);
  }
  return puzzles;
}

// Counts every character other than '.', so an 'X' or any other stray character typed into a cell
// counts as a typed given.
int TypedCount(const std::string& cells) {
  return static_cast<int>(
      std::count_if(cells.begin(), cells.end(), [](char c) { return c != '.'; }));
}

// One graded case: the puzzle is loaded by index, one cell may then be overwritten, and the
// message and pass count are what the Finished button must produce.
struct GradeCase {
  const char* name;
  int puzzle;           // line of typed_grades.txt
  CellIndex extraCell;  // -1, or a cell typed in addition
  char extra;
  const char* message;
  // effortCount is compared only when this is zero or more.
  int effort;  // -1: not checked
};

TEST(GradeTypedGridTest, TypedPuzzlesGetTheirGrade) {
  // Puzzle indices are not in file order: each row picks the puzzle whose grade it checks, and the
  // last two rows spoil puzzle 0 by writing into its cell 0.
  const GradeCase cases[] = {
      {"easy, 8 passes", 0, -1, 0, "Easy puzzle", 8},
      {"moderate, 9 passes", 3, -1, 0, "Moderate difficulty", 9},
      {"moderate, 15 passes", 4, -1, 0, "Moderate difficulty", 15},
      {"difficult, 16 passes", 1, -1, 0, "Difficult puzzle", 16},
      {"trials", 2, -1, 0, "Very difficult puzzle !", 41},
      {"one solution beyond the trials", 5, -1, 0, "Very difficult puzzle !", -1},
      {"no solution", 6, -1, 0, "Not possible !", -1},
      {"several solutions", 7, -1, 0, "Not possible !", -1},
      {"givens clash", 0, 0, '6', "Not possible !", 0},  // a second 6 in row 0
      {"an X", 0, 0, 'X', "Not possible !", 0},
  };
  const std::vector<std::string> puzzles = TypedPuzzles();
  // Eight puzzles are expected, and the table uses indices 0 to 7.
  ASSERT_EQ(puzzles.size(), 8u);
  for (const GradeCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string typed = puzzles[c.puzzle];
    // The extra character replaces whatever cell extraCell held. Cell 0 of puzzle 0 is empty,
    // since after Backspace the count in CorrectedEntriesAreGradedOnTheNextFinished equals the
    // puzzle's own count.
    if (c.extraCell >= 0) typed[c.extraCell] = c.extra;
    // Only the text "Not possible !" marks a case that keeps the board in entry mode; every other
    // message means the puzzle was graded and play starts.
    const bool solvable = std::string(c.message) != "Not possible !";

    PlayFixture board;
    Sudoku3& w = board.w();
    board.BeginBlankGrid();
    board.TypeBoard(typed);
    bool movedBeforeMessage = false;
    // Runs while the message dialog is shown. It records whether the first typed given had already
    // moved from its entry box to a visible label, with the panel and entry mode still in place.
    board.dialogs->whileShown = [&] {
      movedBeforeMessage = w.blankEntryPanel()->isVisible() && w.board().play().blankEntryMode &&
                           w.cellLabel(typed.find_first_not_of('.'))->isVisible();
      // The recount armed by the moves runs while the message is up.
      if (w.timerCheck()->isActive()) w.TimerCheckFired();
    };
    QTest::mouseClick(w.finishedButton(), Qt::LeftButton);

    EXPECT_EQ(board.dialogs->messages, QStringList{QString::fromLatin1(c.message)});
    // The typed-given count is kept even when grading fails.
    EXPECT_EQ(w.board().play().typedGivenCount, TypedCount(typed));
    if (c.effort >= 0) {
      EXPECT_EQ(w.solveState().effortCount, c.effort);
    }
    if (!solvable) {
      // Still typing: the board, the panel and the mode stay.
      EXPECT_EQ(board.cues, QStringList{"error"});
      EXPECT_EQ(board.EntryTexts(), typed);
      EXPECT_TRUE(w.board().play().blankEntryMode);
      EXPECT_TRUE(w.blankEntryPanel()->isVisible());
      EXPECT_FALSE(w.makePuzzleButton()->isVisible());
      // On failure all 81 entry boxes stay visible, the open ones and the typed ones alike.
      for (CellIndex i = 0; i < kCellCount; ++i) EXPECT_TRUE(w.entryBox(i)->isVisible());
      continue;
    }
    EXPECT_TRUE(board.cues.isEmpty());
    EXPECT_TRUE(movedBeforeMessage);
    // Grid holds the solution of the typed givens.
    Grid solution = w.solveState().grid;
    EXPECT_TRUE(IsCompleteValidGrid(solution));
    for (CellIndex i = 0; i < kCellCount; ++i) {
      SCOPED_TRACE(i);
      if (typed[i] == '.') {
        EXPECT_TRUE(w.entryBox(i)->isVisible());
        EXPECT_TRUE(w.entryBox(i)->isEnabled());
        EXPECT_FALSE(w.cellLabel(i)->isVisible());
        continue;
      }
      // A typed character becomes its digit by subtracting '0', e.g. '7' - '0' = 7, and the
      // solution must keep each typed given.
      EXPECT_EQ(solution[i], typed[i] - '0');
      EXPECT_FALSE(w.entryBox(i)->isVisible());
      EXPECT_TRUE(w.entryBox(i)->text().isEmpty());
      EXPECT_TRUE(w.cellLabel(i)->isVisible());
      EXPECT_EQ(w.cellLabel(i)->text(), QString(QChar::fromLatin1(typed[i])));
      EXPECT_EQ(w.board().cell(i).labelInk, LabelInk::kBlack);
    }
    // Playing: the button row is back, Check off until the next change.
    EXPECT_FALSE(w.board().play().blankEntryMode);
    EXPECT_TRUE(w.puzzleOptions().blankGrid);
    EXPECT_FALSE(w.blankEntryPanel()->isVisible());
    EXPECT_TRUE(w.makePuzzleButton()->isVisible() && w.makePuzzleButton()->isEnabled());
    // Check stays disabled right after grading, and Print is enabled.
    EXPECT_TRUE(w.checkButton()->isVisible() && !w.checkButton()->isEnabled());
    EXPECT_TRUE(w.printButton()->isVisible() && w.printButton()->isEnabled());
    EXPECT_TRUE(w.hintButton()->isVisible());
  }
}

TEST(GradeTypedGridTest, CorrectedEntriesAreGradedOnTheNextFinished) {
  const std::string puzzle = TypedPuzzles()[0];
  PlayFixture board;
  Sudoku3& w = board.w();
  board.BeginBlankGrid();
  board.TypeBoard(puzzle);
  // The 'X' in cell 0 makes the first Finished fail.
  board.Type(0, 'X');
  QTest::mouseClick(w.finishedButton(), Qt::LeftButton);
  ASSERT_EQ(board.dialogs->messages, QStringList{"Not possible !"});

  w.entryBox(0)->setFocus();
  // Backspace empties cell 0 again, leaving exactly puzzle 0 to be graded.
  QTest::keyClick(w.entryBox(0), Qt::Key_Backspace);
  QTest::mouseClick(w.finishedButton(), Qt::LeftButton);
  // Messages pile up across both presses, so the list holds the failure followed by the grade.
  EXPECT_EQ(board.dialogs->messages, (QStringList{"Not possible !", "Easy puzzle"}));
  EXPECT_FALSE(w.board().play().blankEntryMode);
  EXPECT_EQ(w.board().play().typedGivenCount, TypedCount(puzzle));
}

struct NothingTypedCase {
  const char* name;
  bool puzzleMadeBefore;
  QStringList messages;
  QStringList cues;
};

TEST(FinishBlankEntryTest, FinishedWithNothingTyped) {
  const NothingTypedCase cases[] = {
      {"first blank grid of the run", false, {}, {}},
      {"after a made puzzle", true, {"Not possible !"}, {"error"}},
  };
  for (const NothingTypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayFixture board;
    Sudoku3& w = board.w();
    if (c.puzzleMadeBefore) board.MakeEasyPuzzle();
    board.BeginBlankGrid();
    // Cues left over from making a puzzle are dropped, so only Finished's cue is compared.
    board.cues.clear();
    // With nothing typed, the first blank grid of a run shows nothing, but after a made puzzle it
    // shows "Not possible !" with the error cue. In both cases entry mode stays.
    QTest::mouseClick(w.finishedButton(), Qt::LeftButton);
    EXPECT_EQ(board.dialogs->messages, c.messages);
    EXPECT_EQ(board.cues, c.cues);
    EXPECT_TRUE(w.board().play().blankEntryMode);
    EXPECT_TRUE(w.blankEntryPanel()->isVisible());
  }
}

TEST(FinishBlankEntryTest, CancellingTheOptionsDialogGradesTheTypedGivens) {
  const std::string puzzle = TypedPuzzles()[0];
  PlayFixture board;
  Sudoku3& w = board.w();
  board.BeginBlankGrid();
  board.TypeBoard(puzzle);
  // The options dialog is answered with Cancel, and that path must still grade the typed givens as
  // Finished would.
  board.dialogs->answer = test::ChooseCancel();
  w.MakePuzzleClicked();
  EXPECT_EQ(board.dialogs->messages, QStringList{"Easy puzzle"});
  EXPECT_FALSE(w.board().play().blankEntryMode);
  EXPECT_TRUE(w.makePuzzleButton()->isVisible());
}

TEST(FinishBlankEntryTest, CancellingOptionsWhilePlayingAGradedPuzzleKeepsItsSolution) {
  const std::string puzzle = TypedPuzzles()[0];
  PlayFixture board;
  Sudoku3& w = board.w();
  board.BeginBlankGrid();
  board.TypeBoard(puzzle);
  QTest::mouseClick(w.finishedButton(), Qt::LeftButton);
  ASSERT_EQ(board.dialogs->messages, QStringList{"Easy puzzle"});
  const std::string solution = board.Solution();
  const auto typedGivens = w.board().play().typedGivenCount;

  // The player types three entries, then asks for a new puzzle and cancels.
  const std::vector<CellIndex> open = board.OpenCells();
  for (int k = 0; k < 3; ++k) board.Type(open[k], solution[open[k]]);
  board.dialogs->answer = test::ChooseCancel();
  w.MakePuzzleClicked();
  // Cancelling while a graded puzzle is played neither grades again nor replaces its solution or
  // typed-given count.
  EXPECT_EQ(board.dialogs->messages, QStringList{"Easy puzzle"});  // nothing graded
  EXPECT_EQ(board.Solution(), solution);
  EXPECT_EQ(w.board().play().typedGivenCount, typedGivens);
  EXPECT_FALSE(board.cues.contains(QStringLiteral("error")));
}

TEST(CancelBlankEntryTest, CancelLeavesEightyOneEmptyBlackLabels) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  // Firing the hint timer enables Hint, and the click then leaves one label green, which Cancel
  // must turn back to black.
  w.TimerHintFired();
  w.HintClicked();  // one green label
  board.BeginBlankGrid();
  board.TypeBoard(TypedPuzzles()[0]);
  QTest::mouseClick(w.cancelButton(), Qt::LeftButton);

  for (CellIndex i = 0; i < kCellCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(w.cellLabel(i)->isVisible());
    EXPECT_TRUE(w.cellLabel(i)->text().isEmpty());
    EXPECT_EQ(w.board().cell(i).labelInk, LabelInk::kBlack);
    // The widget's palette is checked as well as the ink field, so the colour really shown is
    // black too.
    EXPECT_EQ(w.cellLabel(i)->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(0, 0, 0));
    EXPECT_FALSE(w.entryBox(i)->isVisible());
    EXPECT_TRUE(w.entryBox(i)->text().isEmpty());
  }
  EXPECT_FALSE(w.blankEntryPanel()->isVisible());
  EXPECT_TRUE(w.makePuzzleButton()->isVisible() && w.makePuzzleButton()->isEnabled());
  EXPECT_TRUE(w.checkButton()->isVisible() && !w.checkButton()->isEnabled());
  // Unlike after grading, Print is disabled after Cancel.
  EXPECT_TRUE(w.printButton()->isVisible() && !w.printButton()->isEnabled());
  EXPECT_TRUE(w.hintButton()->isVisible());
  EXPECT_TRUE(board.dialogs->messages.isEmpty());
}

TEST(BlankEntryRecountTest, AFullBoardOfTypedGivensGetsNoAutomaticCheck) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();  // Grid holds another puzzle's solution
  // The stored solution differs from the typed grid, so an automatic check would have had
  // something to report.
  ASSERT_NE(board.Solution(), test::kSolvedGrid);
  board.BeginBlankGrid();
  board.TypeBoard(test::kSolvedGrid);
  // Cells 0, 3, 6 up to 78 get 'K', which is 27 cells, and they show in red ink.
  for (CellIndex i = 0; i < kCellCount; i += 3) board.Type(i, 'K');
  w.TimerCheckFired();

  EXPECT_EQ(w.solveState().filledCount, 81);
  EXPECT_TRUE(board.cues.isEmpty());
  EXPECT_EQ(board.dialogs->finishedShown, 0);
  EXPECT_FALSE(w.board().play().autoCheckDone);
  for (CellIndex i = 0; i < kCellCount; ++i)
    EXPECT_EQ(w.board().cell(i).entryInk, i % 3 == 0 ? EntryInk::kRed : EntryInk::kBlue) << i;

  // So the export takes exactly the marked cells as givens.
  QTest::keyClick(w.entryBox(40), Qt::Key_E, Qt::ControlModifier);
  // 81 / 3 = 27 marked cells become the exported givens.
  EXPECT_EQ(w.board().play().givenCount, 27);
  for (CellIndex i = 0; i < kCellCount; ++i) EXPECT_EQ(w.givenMask()[i], i % 3 == 0) << i;
}

TEST(BlankEntryPlayTest, GradedPuzzlePlaysLikeAMadeOne) {
  const std::string puzzle = TypedPuzzles()[0];
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  board.BeginBlankGrid();
  // Hint is hidden while givens are typed.
  EXPECT_FALSE(w.hintButton()->isVisible());

  // While givens are typed, the hidden Hint still earns its minute.
  board.TypeBoard(puzzle);
  EXPECT_TRUE(w.timerHint()->isActive());
  // More than 59 000 ms remain, so close to a full minute is still to run after the typing.
  EXPECT_GT(w.timerHint()->remainingTime(), 59000);
  w.TimerHintFired();
  EXPECT_EQ(board.cues, QStringList{"ding"});
  EXPECT_TRUE(w.hintButton()->isEnabled());
  // The timer enables the hidden Hint, but it stays hidden until grading ends entry mode.
  EXPECT_FALSE(w.hintButton()->isVisible());

  QTest::mouseClick(w.finishedButton(), Qt::LeftButton);
  ASSERT_EQ(board.dialogs->messages, QStringList{"Easy puzzle"});
  EXPECT_TRUE(w.hintButton()->isVisible() && w.hintButton()->isEnabled());
  const std::string solution = board.Solution();

  // A hint reveals the typed puzzle's solution; a full right board is
  // congratulated by the automatic check.
  QTest::mouseClick(w.hintButton(), Qt::LeftButton);
  // A hint adds one cell to the typed givens.
  EXPECT_EQ(w.board().play().typedGivenCount, TypedCount(puzzle) + 1);
  for (CellIndex i : board.OpenCells()) board.Type(i, solution[i]);
  w.TimerCheckFired();
  EXPECT_EQ(board.dialogs->finishedShown, 1);
  EXPECT_EQ(board.cues.back(), QStringLiteral("success"));
  for (CellIndex i = 0; i < kCellCount; ++i) {
    // Each cell is read from its entry box if that is shown, otherwise from its label, so givens
    // and typed answers are compared alike.
    const QString shown =
        w.entryBox(i)->isVisible() ? w.entryBox(i)->text() : w.cellLabel(i)->text();
    EXPECT_EQ(shown, QString(QChar::fromLatin1(solution[i]))) << i;
  }
}

}  // namespace
}  // namespace gridwright
