// Undo and redo, pencil marks, a puzzle pasted with Ctrl+V, the names a
// screen reader hears for the cells, and the reason a hint's label gives.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "engine/grading.h"
#include "play/look.h"
#include "play/twips.h"
#include "tests/gui/play_test_support.h"

namespace gridwright {
namespace {

using test::PlayFixture;
using test::WindowProbe;
using test::WrongDigit;

// What a screen reader reads for a widget.
QString Spoken(QWidget* widget, QAccessible::Text text = QAccessible::Name) {
  // Queries the widget's accessibility interface and reads one of its texts, the name unless told
  // otherwise; a widget with no interface reads as an empty string, so a check against it fails
  // instead of crashing.
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(text) : QString();
}

// Sends the key to the focused widget only when that widget belongs to w, and otherwise to w
// itself, so a focus left in some other window cannot swallow the key and shortcuts are tested
// wherever the focus sits.
void KeyInWindow(Sudoku3& w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus && focus->window() == &w ? focus : &w, key, modifiers);
}
void Undo(Sudoku3& w) { KeyInWindow(w, Qt::Key_Z, Qt::ControlModifier); }

// "Row r, column c: " for cell i.
std::string SpokenCellPrefix(CellIndex i) {
  // Cells are numbered row by row, so i / 9 gives the row and i % 9 the column, both shown from
  // one: cell 40 gives "Row 5, column 5: ".
  return "Row " + std::to_string(i / 9 + 1) + ", column " + std::to_string(i % 9 + 1) + ": ";
}

// The first line of a file in tests/data.
std::string FirstPuzzle(const char* file) {
  // GRIDWRIGHT_GUI_TEST_DATA names the data folder; a failed open is recorded by EXPECT_TRUE but
  // the test goes on and gets an empty string back.
  QFile data(QStringLiteral(GRIDWRIGHT_GUI_TEST_DATA "/") + QLatin1String(file));
  EXPECT_TRUE(data.open(QIODevice::ReadOnly | QIODevice::Text));
  while (!data.atEnd()) {
    // Lines are trimmed, then empty lines and lines starting with '#' are skipped, so the first
    // puzzle line is returned without its line ending.
    const QByteArray line = data.readLine().trimmed();
    if (!line.isEmpty() && line[0] != '#') return line.toStdString();
  }
  return {};
}

TEST(UndoTest, UndoEmptiesATypedCellThroughTheChangeHandlingAndRedoRetypesIt) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  const std::string solution = board.Solution();
  const CellIndex cell = board.OpenCells()[3];
  // Every cell that is not open holds a given, so the givens are 81 minus the open cells.
  const int givens = kCellCount - static_cast<int>(board.OpenCells().size());
  board.Type(cell, solution[cell]);
  // The recount is run at once by calling the timer's handler instead of waiting for the timer.
  w.TimerCheckFired();
  ASSERT_EQ(w.solveState().filledCount, givens + 1);
  ASSERT_TRUE(w.checkButton()->isEnabled());
  // The focus is moved off the board, so the undo that follows must work from any widget and bring
  // the focus back to the cell it changed.
  w.makePuzzleButton()->setFocus();

  Undo(w);  // wherever the focus is
  EXPECT_TRUE(w.entryBox(cell)->text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), w.entryBox(cell));
  EXPECT_TRUE(w.timerCheck()->isActive());
  // More than 59000 ms left on the hint timer means the undo's change restarted the hint minute.
  EXPECT_GT(w.timerHint()->remainingTime(), 59000);
  w.TimerCheckFired();
  EXPECT_EQ(w.solveState().filledCount, givens);

  // Ctrl+Y redoes the typed digit; the undo and Ctrl+Shift+Z that follow check the second redo key
  // gives the same result.
  KeyInWindow(w, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(w.entryBox(cell)->text(), QString(QChar::fromLatin1(solution[cell])));
  Undo(w);
  KeyInWindow(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.entryBox(cell)->text(), QString(QChar::fromLatin1(solution[cell])));
  // Nothing left to redo, and after two undos nothing to undo: no sound.
  KeyInWindow(w, Qt::Key_Y, Qt::ControlModifier);
  Undo(w);
  Undo(w);
  EXPECT_TRUE(w.entryBox(cell)->text().isEmpty());
  // The cues list stays empty, which shows that a redo with nothing to redo and an undo with
  // nothing to undo stay silent.
  EXPECT_TRUE(board.cues.isEmpty());
}

TEST(UndoTest, UndoThatFillsTheBoardRightShowsFinished) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  const std::string solution = board.Solution();
  const std::vector<CellIndex> open = board.OpenCells();
  for (CellIndex i : open) board.Type(i, solution[i]);
  // The last digit is taken back before the recount runs.
  QTest::keyClick(w.entryBox(open.back()), Qt::Key_Backspace);
  w.TimerCheckFired();
  // 80 is all 81 cells less the one box whose digit was taken back.
  ASSERT_EQ(w.solveState().filledCount, 80);
  ASSERT_EQ(board.dialogs->finishedShown, 0);

  // Undoing the backspace types the last digit again, so the change handling must arm the recount
  // that finds the board complete.
  Undo(w);
  ASSERT_TRUE(w.timerCheck()->isActive());
  w.TimerCheckFired();
  EXPECT_EQ(board.dialogs->finishedShown, 1);
  EXPECT_EQ(board.cues, QStringList{"success"});
}

TEST(UndoTest, UndoStepsOverAHint) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  const std::string solution = board.Solution();
  const std::vector<CellIndex> open = board.OpenCells();
  // All open cells typed right but two; the hint takes one of them.
  for (CellIndex i : open)
    if (i != open[0] && i != open[1]) board.Type(i, solution[i]);
  // Calling the hint timer's handler makes Hint available without waiting the minute.
  w.TimerHintFired();
  QTest::mouseClick(w.hintButton(), Qt::LeftButton);
  // The hint fills one of the two empty cells and shows it as a label; the test takes whichever
  // label is visible.
  const CellIndex hinted = w.cellLabel(open[0])->isVisible() ? open[0] : open[1];
  ASSERT_TRUE(w.cellLabel(hinted)->isVisible());

  // Undo takes back the last typed digit, not the hint.
  Undo(w);
  // The loop types the open cells in order, so open.back() holds the last digit typed, and that is
  // what the undo clears.
  EXPECT_TRUE(w.entryBox(open.back())->text().isEmpty());
  // The hinted cell keeps its label with the solution digit and its entry box stays hidden, so the
  // undo did not touch it.
  EXPECT_EQ(w.cellLabel(hinted)->text(), QString(QChar::fromLatin1(solution[hinted])));
  EXPECT_FALSE(w.entryBox(hinted)->isVisible());
}

TEST(MarkTest, CtrlDigitAndTheMenuMarkAnEmptyBoxOnly) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  const std::vector<CellIndex> open = board.OpenCells();
  const CellIndex cell = open[0];
  QLineEdit* entry = w.entryBox(cell);
  entry->setFocus();
  QTest::keyClick(entry, Qt::Key_4, Qt::ControlModifier);
  QTest::keyClick(entry, Qt::Key_1, Qt::ControlModifier);
  QTest::keyClick(entry, Qt::Key_9, Qt::ControlModifier);
  QTest::keyClick(entry, Qt::Key_9, Qt::ControlModifier);
  // Marks are a bitmask with bit d for digit d: Ctrl+4 and Ctrl+1 set bits 4 and 1, and Ctrl+9
  // pressed twice sets bit 9 and clears it again, leaving 2 + 16 = 18.
  EXPECT_EQ(w.board().cell(cell).marks, (1 << 1) | (1 << 4));
  EXPECT_TRUE(entry->text().isEmpty());
  // Marks leave the box's text alone, so the recount timer is not armed.
  EXPECT_FALSE(w.timerCheck()->isActive());  // no text change

  // The right button's menu shows the ticks and toggles the digit chosen.
  board.dialogs->markChoice = 7;
  QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), entry->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(entry, &menu);
  // The menu was shown once, with the marks the cell held before the choice.
  EXPECT_EQ(board.dialogs->markMenus, (QList<std::uint16_t>{(1 << 1) | (1 << 4)}));
  EXPECT_EQ(w.board().cell(cell).marks, (1 << 1) | (1 << 4) | (1 << 7));
  // Marks are read out as the digits of the set bits in rising order after the cell's state.
  EXPECT_EQ(Spoken(entry).toStdString(), SpokenCellPrefix(cell) + "empty, marks 1 4 7");

  // Marks are undone step by step.
  Undo(w);
  // One undo takes back only the menu's 7; the two marks typed earlier stay.
  EXPECT_EQ(w.board().cell(cell).marks, (1 << 1) | (1 << 4));

  // A box with a digit has no menu and takes no mark.
  const CellIndex typed = open[1];
  board.Type(typed, '5');
  // Ctrl+3 on a box that holds a digit adds no mark, and a context menu sent from the keyboard
  // opens no menu, so the count of menus stays at 1.
  QTest::keyClick(w.entryBox(typed), Qt::Key_3, Qt::ControlModifier);
  QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint(5, 5), QPoint(5, 5));
  QApplication::sendEvent(w.entryBox(typed), &again);
  EXPECT_EQ(w.board().cell(typed).marks, 0);
  EXPECT_EQ(board.dialogs->markMenus.size(), 1);
  EXPECT_EQ(w.entryBox(typed)->text(), QStringLiteral("5"));
}

TEST(PasteTest, APastedPuzzleIsTypedIntoABlankGridAndGradedAsTheBatchToolDoes) {
  PlayFixture board;
  Sudoku3& w = board.w();
  // A board already in play is replaced by the paste without a question.
  board.MakeEasyPuzzle();  // a board in play is replaced without a question
  const int optionsRuns = board.dialogs->optionsRuns;
  const std::string line = FirstPuzzle("sudoku_exchange_medium.txt");
  // A puzzle line has one character per cell, so it must be 81 long.
  ASSERT_EQ(line.size(), 81u);
  // The trailing newline checks that a pasted line keeps its puzzle despite its line ending.
  QApplication::clipboard()->setText(QString::fromStdString(line) + QStringLiteral("\n"));
  w.hintButton()->setFocus();
  KeyInWindow(w, Qt::Key_V, Qt::ControlModifier);

  // The count of Options runs is unchanged, so the paste opened no Options dialog.
  EXPECT_EQ(board.dialogs->optionsRuns, optionsRuns);
  EXPECT_TRUE(w.board().play().blankEntryMode);
  EXPECT_TRUE(w.blankEntryPanel()->isVisible());
  EXPECT_FALSE(w.makePuzzleButton()->isVisible());
  std::string typed = line;
  // The expected box texts are the line with each '0' turned into '.'.
  std::replace(typed.begin(), typed.end(), '0', '.');
  EXPECT_EQ(board.EntryTexts(), typed);
  // In blank-grid entry every cell shows its entry box, givens included.
  for (CellIndex i = 0; i < kCellCount; ++i) EXPECT_TRUE(w.entryBox(i)->isVisible()) << i;
  EXPECT_TRUE(w.timerCheck()->isActive());  // typed in: the change handling ran
  // The paste is not the player's to undo.
  Undo(w);
  EXPECT_EQ(board.EntryTexts(), typed);

  // Clicking Finished grades the typed grid; the same line graded by GradeTypedGrid on a fresh
  // SolveState must give the same message and grid, and blank entry ends.
  QTest::mouseClick(w.finishedButton(), Qt::LeftButton);
  SolveState fresh;
  const GradeOutcome batch = GradeTypedGrid(ParseGridLine(line).value(), fresh);
  const std::string_view grade = GradeMessage(batch.grade);
  EXPECT_EQ(board.dialogs->messages,
            QStringList{QString::fromLatin1(grade.data(), static_cast<qsizetype>(grade.size()))});
  EXPECT_EQ(w.solveState().grid, fresh.grid);
  EXPECT_FALSE(w.board().play().blankEntryMode);
}

TEST(PasteTest, TextThatIsNoPuzzleChangesNothingAndSaysWhyInOneLine) {
  // The messages are measured in this font; staying within Twips(3015) means each message fits on
  // one line.
  const QFontMetrics metrics(look::Font(QStringLiteral("Comic Sans MS"), 12));
  for (const QString& junk : {QStringLiteral("hello"), QString(80, u'1'),
                              QStringLiteral("11") + QString(79, u'.'), QString()}) {
    SCOPED_TRACE(junk.toStdString());
    // Each case gets a fresh window, so nothing from one case carries into the next.
    PlayFixture board;
    Sudoku3& w = board.w();
    board.MakeEasyPuzzle();
    const std::string entries = board.EntryTexts();
    const CellIndex cell = board.OpenCells()[0];
    board.Type(cell, '3');
    QApplication::clipboard()->setText(junk);
    KeyInWindow(w, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(board.dialogs->messages.size(), 1);
    EXPECT_LE(metrics.horizontalAdvance(board.dialogs->messages[0]), Twips(3015))
        << board.dialogs->messages[0].toStdString();
    EXPECT_EQ(board.cues, QStringList{"error"});
    EXPECT_FALSE(w.board().play().blankEntryMode);
    EXPECT_EQ(w.entryBox(cell)->text(), QStringLiteral("3"));
    // The history still holds the typed digit.
    Undo(w);
    // One undo takes back the typed '3' and brings back the texts from before it, so the refused
    // paste left no step in the history.
    EXPECT_EQ(board.EntryTexts(), entries);
  }
}

TEST(AccessibleBoardTest, CellsAndControlsCarryTheirNames) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  const std::string solution = board.Solution();
  const std::vector<CellIndex> open = board.OpenCells();
  CellIndex given = 0;
  while (w.entryBox(given)->isVisible()) ++given;
  // Three different open cells: one typed right, one typed wrong and one left empty.
  const CellIndex right = open[0], wrong = open[1], empty = open[2];
  board.Type(right, solution[right]);
  board.Type(wrong, WrongDigit(solution[wrong]));
  w.TimerCheckFired();
  QTest::mouseClick(w.checkButton(), Qt::LeftButton);  // the wrong entry turns red
  w.TimerHintFired();
  QTest::mouseClick(w.hintButton(), Qt::LeftButton);
  CellIndex hinted = -1;
  // After the hint, the open cell that shows a visible label is the hinted one.
  for (CellIndex i : open)
    if (w.cellLabel(i)->isVisible()) hinted = i;
  ASSERT_GE(hinted, 0);

  const auto says = [&](CellIndex i, const std::string& state) {
    return SpokenCellPrefix(i) + state;
  };
  EXPECT_EQ(Spoken(w.cellLabel(given)).toStdString(),
            says(given, std::string(1, solution[given]) + ", given"));
  EXPECT_EQ(Spoken(w.entryBox(right)).toStdString(), says(right, std::string(1, solution[right])));
  EXPECT_EQ(Spoken(w.entryBox(wrong)).toStdString(),
            says(wrong, std::string(1, WrongDigit(solution[wrong])) + ", wrong"));
  // The hint may have filled the cell left empty; its name then ends in "hint", so the "empty"
  // check is skipped.
  if (hinted != empty) {
    EXPECT_EQ(Spoken(w.entryBox(empty)).toStdString(), says(empty, "empty"));
  }
  EXPECT_EQ(Spoken(w.cellLabel(hinted)).toStdString(),
            says(hinted, std::string(1, solution[hinted]) + ", hint"));
  // Buttons and panels by their captions and roles.
  EXPECT_EQ(Spoken(w.makePuzzleButton()), QStringLiteral("Make Puzzle"));
  EXPECT_EQ(Spoken(w.hintButton()), QStringLiteral("Hint"));
  // Box frames are named from one, so frame 0 is "Box 1".
  EXPECT_EQ(Spoken(w.frame(0)), QStringLiteral("Box 1"));
}

TEST(HintReasonTest, AHintsLabelSaysWhyAndANewPuzzleClearsIt) {
  PlayFixture board;
  Sudoku3& w = board.w();
  board.MakeEasyPuzzle();
  w.TimerHintFired();
  QTest::mouseClick(w.hintButton(), Qt::LeftButton);
  CellIndex cell = 0;
  // The scan stops at the first cell whose label has text in green ink, which the test takes to be
  // the hinted cell.
  while (w.cellLabel(cell)->text().isEmpty() || w.board().cell(cell).labelInk != LabelInk::kGreen)
    ++cell;
  QLabel* label = w.cellLabel(cell);
  EXPECT_FALSE(label->toolTip().isEmpty());
  // The label's tooltip also serves as the description a screen reader hears.
  EXPECT_EQ(Spoken(label, QAccessible::Description), label->toolTip());

  // A new puzzle reuses the same label, which must lose both its tooltip and its description.
  board.MakeEasyPuzzle();
  EXPECT_TRUE(label->toolTip().isEmpty());
  EXPECT_TRUE(Spoken(label, QAccessible::Description).isEmpty());
}

}  // namespace
}  // namespace gridwright
