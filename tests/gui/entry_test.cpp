// Cell entry: the character filter, the authoring keys of blank-grid entry,
// the arrow keys, the change handling with its timers, and the window
// shortcuts that never reach an entry box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "play/entry_keys.h"
#include "play/sound_cue_player.h"
#include "tests/gui/gui_test_support.h"

namespace gridwright {
namespace {

using test::BoardFixture;

// ------------------------------------------------------------ pure rules

struct CodeCase {
  // One key press and the code TypedCharCode must give for it; 0 means the key types no character.
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  int code;
};

TEST(TypedCharCodeTest, KeysTypeTheirCharacterCodes) {
  // Ctrl with a letter gives the letter's place in the alphabet (C 3, D 4, E 5, P 16), whether the
  // event's text is the control character, the plain letter or empty.
  const CodeCase cases[] = {
      {Qt::Key_5, Qt::NoModifier, "5", '5'},
      {Qt::Key_X, Qt::ShiftModifier, "X", 'X'},
      {Qt::Key_X, Qt::NoModifier, "x", 'x'},
      {Qt::Key_Space, Qt::NoModifier, " ", ' '},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
      {Qt::Key_C, Qt::ControlModifier, "\x03", 3},
      {Qt::Key_C, Qt::ControlModifier, "c", 3},  // as test tools send it
      {Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier, "", 4},
      {Qt::Key_E, Qt::ControlModifier, "\x05", 5},
      {Qt::Key_P, Qt::ControlModifier, "\x10", 16},
      {Qt::Key_Return, Qt::NoModifier, "\r", 13},
      {Qt::Key_Tab, Qt::NoModifier, "\t", 0},  // the focus moves instead
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", 0},
      {Qt::Key_Left, Qt::NoModifier, "", 0},
      {Qt::Key_F1, Qt::NoModifier, "", 0},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.key);
    // A key press with no widget to receive it; TypedCharCode reads only the event.
    const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
    EXPECT_EQ(TypedCharCode(event), c.code);
  }
}

// A character code, the mode it is typed in, and the effect and pass-on flag FilterCharacter must
// give.
struct FilterCase {
  int code;
  bool blankEntryMode;
  EntryEffect effect;
  bool passOn;
};

TEST(FilterCharacterTest, FirstMatchingRuleApplies) {
  // Backspace always clears and passes on; 'X' passes only in blank entry; 'K' and 'L' set and
  // clear a given there but never reach the box; lower case, '0', space, Return and other control
  // codes are refused; 1 to 9 ink blue and pass on.
  const FilterCase cases[] = {
      {8, false, EntryEffect::kClearText, true},     {8, true, EntryEffect::kClearText, true},
      {'X', true, EntryEffect::kNone, true},         {'K', true, EntryEffect::kMarkGiven, false},
      {'L', true, EntryEffect::kUnmarkGiven, false}, {'X', false, EntryEffect::kNone, false},
      {'K', false, EntryEffect::kNone, false},       {'L', false, EntryEffect::kNone, false},
      {'x', true, EntryEffect::kNone, false},        {'k', true, EntryEffect::kNone, false},
      {'l', true, EntryEffect::kNone, false},        {'1', false, EntryEffect::kInkBlue, true},
      {'9', true, EntryEffect::kInkBlue, true},      {'0', false, EntryEffect::kNone, false},
      {' ', false, EntryEffect::kNone, false},       {3, false, EntryEffect::kNone, false},
      {5, true, EntryEffect::kNone, false},          {13, false, EntryEffect::kNone, false},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " blank " << c.blankEntryMode);
    const FilterOutcome outcome = FilterCharacter(c.code, c.blankEntryMode);
    EXPECT_EQ(outcome.effect, c.effect);
    EXPECT_EQ(outcome.passOn, c.passOn);
  }
}

struct MoveCase {
  CellIndex from;
  Qt::Key key;
  std::vector<CellIndex> hidden;  // cells showing their label instead
  CellIndex expected;             // == from: the focus stays
};

// Right and Left step by 1 and run on across the ends of rows; Up and Down step by 9, so from 40
// Up reaches 31 and Down reaches 49; at an edge of the board the focus stays.
const MoveCase kMoveCases[] = {
    {8, Qt::Key_Right, {}, 9},  // end of a row: on to the next row
    {9, Qt::Key_Left, {}, 8},
    {0, Qt::Key_Left, {}, 0},     // first cell
    {80, Qt::Key_Right, {}, 80},  // last cell
    {4, Qt::Key_Up, {}, 4},       // top row
    {76, Qt::Key_Down, {}, 76},   // bottom row
    {40, Qt::Key_Up, {}, 31},
    {40, Qt::Key_Down, {}, 49},
    {0, Qt::Key_Right, {1, 2, 3}, 4},                        // hidden boxes stepped over
    {0, Qt::Key_Right, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},     // the tenth cell on
    {0, Qt::Key_Right, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},  // ten at most
    {0, Qt::Key_Down, {9, 18}, 27},
    {2, Qt::Key_Down, {11, 20, 29, 38, 47, 56, 65, 74}, 2},  // rest of the column hidden
    {75, Qt::Key_Right, {76, 77, 78, 79, 80}, 75},
    {13, Qt::Key_Left, {12, 11, 10, 9}, 8},
};

TEST(MoveFocusTargetTest, ArrowStepsOverHiddenBoxesTenCellsAtMost) {
  for (const MoveCase& c : kMoveCases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key);
    // A cell is open when it is not in the case's hidden list.
    const auto open = [&](CellIndex t) {
      return std::find(c.hidden.begin(), c.hidden.end(), t) == c.hidden.end();
    };
    const auto target = MoveFocusTarget(c.from, ArrowStep(c.key), open);
    // No target is read as the focus staying where it was.
    EXPECT_EQ(target.value_or(c.from), c.expected);
  }
  // Home has no arrow step, so there is no target at all.
  EXPECT_FALSE(MoveFocusTarget(5, ArrowStep(Qt::Key_Home), [](CellIndex) { return true; }));
}

// ------------------------------------------------------------ on the board

TEST(CellEntryTest, ArrowKeysMoveTheFocusOnTheBoard) {
  BoardFixture<> board;
  board.ShowOpenBoard();
  for (const MoveCase& c : kMoveCases) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << c.key);
    Board& cells = test::WindowProbe::board(*board.window);
    // All the cases share one window, so every box is shown again before this case's cells are
    // hidden.
    for (CellIndex i = 0; i < 81; ++i) cells.ShowEntry(i, true);
    for (CellIndex h : c.hidden) cells.ShowEntry(h, false);
    board.window->entryBox(c.from)->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), board.window->entryBox(c.from));
    QTest::keyClick(board.window->entryBox(c.from), c.key);
    EXPECT_EQ(QApplication::focusWidget(), board.window->entryBox(c.expected));
  }
}

TEST(CellEntryTest, NoCellTakesTheFocusRightAfterOpening) {
  BoardFixture<> board;
  // The frame gets the focus instead of a box; neither a digit nor an arrow key may reach a cell
  // from there.
  board.window->frame(0)->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  for (CellIndex i = 0; i < 81; ++i) EXPECT_TRUE(board.window->entryBox(i)->text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), board.window->frame(0));
}

// A key by its code, or a character as the keyboard types it ('X' with
// Shift held gives the text "X").
struct Stroke {
  Qt::Key key;
  // When the character is 0, the key is sent instead.
  char character = 0;
};

struct TypingCase {
  const char* name;
  bool blankEntry;
  QString before;
  EntryInk inkBefore;
  bool selectAll;
  std::vector<Stroke> keys;
  QString after;
  EntryInk inkAfter;
  qreal pointsAfter;  // 0: unchanged
};

TEST(CellEntryTest, TypedCharactersPassTheFilter) {
  // A typed digit turns red ink blue even when it is refused; Backspace clears the box even with
  // the cursor before the digit; 'K' makes the cell a given in red at 18 points, and 'L' brings it
  // back to blue at 14.
  const TypingCase cases[] = {
      {"digit typed",
       false,
       "",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, '7'}},
       "7",
       EntryInk::kBlue,
       0},
      {"zero refused",
       false,
       "",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, '0'}},
       "",
       EntryInk::kBlue,
       0},
      {"letter refused",
       false,
       "",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, 'a'}},
       "",
       EntryInk::kBlue,
       0},
      {"X refused in play",
       false,
       "",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, 'X'}},
       "",
       EntryInk::kBlue,
       0},
      {"second digit refused",
       false,
       "4",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, '5'}},
       "4",
       EntryInk::kBlue,
       0},
      {"digit replaces selection",
       false,
       "4",
       EntryInk::kBlue,
       true,
       {{Qt::Key_unknown, '5'}},
       "5",
       EntryInk::kBlue,
       0},
      {"red turns blue though refused",
       false,
       "4",
       EntryInk::kRed,
       false,
       {{Qt::Key_unknown, '5'}},
       "4",
       EntryInk::kBlue,
       0},
      {"backspace before the digit",
       false,
       "4",
       EntryInk::kRed,
       false,
       {{Qt::Key_Home}, {Qt::Key_Backspace}},
       "",
       EntryInk::kRed,
       0},
      {"X typed in blank entry",
       true,
       "",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, 'X'}},
       "X",
       EntryInk::kBlue,
       0},
      {"lower x refused",
       true,
       "",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, 'x'}},
       "",
       EntryInk::kBlue,
       0},
      {"K marks a given",
       true,
       "6",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, 'K'}},
       "6",
       EntryInk::kRed,
       18},
      {"K on an empty cell",
       true,
       "",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, 'K'}},
       "",
       EntryInk::kRed,
       18},
      {"L takes the mark away",
       true,
       "6",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, 'K'}, {Qt::Key_unknown, 'L'}},
       "6",
       EntryInk::kBlue,
       14},
      {"lower k refused",
       true,
       "6",
       EntryInk::kBlue,
       false,
       {{Qt::Key_unknown, 'k'}},
       "6",
       EntryInk::kBlue,
       0},
  };
  BoardFixture<> board;
  board.ShowOpenBoard();
  // The Options answer picks a blank grid, so MakePuzzleClicked enters blank-grid entry.
  board.dialogs->answer = test::ChooseBlankGrid();
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The mode is only ever switched into blank entry, so the table must list the play cases
    // first; the assert below stops on any other order.
    if (c.blankEntry != board.window->board().play().blankEntryMode) {
      if (c.blankEntry) board.window->MakePuzzleClicked();  // blank grid: BeginBlankEntry
    }
    ASSERT_EQ(board.window->board().play().blankEntryMode, c.blankEntry);
    // Each case sets up the text and ink of this one cell afresh.
    const CellIndex cell = 40;
    QLineEdit* entry = board.window->entryBox(cell);
    entry->setText(c.before);
    test::WindowProbe::board(*board.window).SetEntryInk(cell, c.inkBefore);
    const qreal pointsBefore = board.window->board().cell(cell).entryPoints;
    entry->setFocus();
    // The cursor goes to the end of the text, so a second digit is appended and must be refused.
    entry->setCursorPosition(entry->text().size());
    if (c.selectAll) entry->selectAll();
    for (const Stroke& stroke : c.keys) {
      // A character is sent as the keyboard types it, so 'X' arrives as Shift with the text "X".
      if (stroke.character)
        QTest::keyClick(entry, stroke.character);
      else
        QTest::keyClick(entry, stroke.key);
    }
    EXPECT_EQ(entry->text(), c.after);
    EXPECT_EQ(board.window->board().cell(cell).entryInk, c.inkAfter);
    const QColor shown = entry->palette().color(QPalette::Active, QPalette::Text);
    // The box's text colour must match its ink: pure red for red, pure blue for blue.
    EXPECT_EQ(shown, c.inkAfter == EntryInk::kRed ? QColor(255, 0, 0) : QColor(0, 0, 255));
    // A pointsAfter of 0 means the size must not have changed.
    const qreal points = c.pointsAfter ? c.pointsAfter : pointsBefore;
    EXPECT_DOUBLE_EQ(board.window->board().cell(cell).entryPoints, points);
    EXPECT_DOUBLE_EQ(entry->font().pointSizeF(), points);
  }
}

TEST(CellEntryTest, ChangesArmTheRecountAndRestartTheHintMinute) {
  BoardFixture<> board;
  board.ShowOpenBoard();
  Sudoku3& w = *board.window;
  QLineEdit* entry = w.entryBox(10);
  entry->setFocus();

  // Hint unavailable: each change starts the recount and a fresh minute.
  QTest::keyClick(entry, Qt::Key_3);
  EXPECT_TRUE(w.timerCheck()->isActive());
  // The recount runs 20 ms after a change.
  EXPECT_EQ(w.timerCheck()->interval(), 20);
  EXPECT_TRUE(w.timerHint()->isActive());
  EXPECT_GT(w.timerHint()->remainingTime(), 59000);

  // The recount after the change enables Check (nothing is given).
  w.TimerCheckFired();
  EXPECT_FALSE(w.timerCheck()->isActive());
  // The open board has no givens, so the single typed digit is the whole count.
  EXPECT_EQ(w.solveState().filledCount, 1);
  EXPECT_TRUE(w.checkButton()->isEnabled());

  // A minute later Hint becomes available with the cue "ding".
  QStringList cues;
  // Cues are gathered from both signals, so the ding counts whether it played or fell back.
  QObject::connect(&w.soundCues(), &SoundCuePlayer::cueStarted,
                   [&](const QString& path) { cues << path; });
  QObject::connect(&w.soundCues(), &SoundCuePlayer::fellBack,
                   [&](const QString& path) { cues << path; });
  w.TimerHintFired();
  EXPECT_FALSE(w.timerHint()->isActive());
  EXPECT_TRUE(w.hintButton()->isEnabled());
  ASSERT_EQ(cues.size(), 1);
  EXPECT_TRUE(cues[0].endsWith(QStringLiteral("/Sounds/ding.wav")));

  // Hint available: a change leaves the hint timer stopped.
  QTest::keyClick(entry, Qt::Key_Backspace);
  EXPECT_TRUE(entry->text().isEmpty());
  EXPECT_TRUE(w.timerCheck()->isActive());
  EXPECT_FALSE(w.timerHint()->isActive());
  EXPECT_TRUE(w.hintButton()->isEnabled());
}

TEST(CellEntryTest, ClearBoardFiresChangesOnlyForBoxesThatHeldText) {
  BoardFixture<> board;
  board.ShowOpenBoard();
  Sudoku3& w = *board.window;
  // Clearing a board whose boxes are all empty changes no text, so neither timer starts.
  test::WindowProbe::ClearBoard(w);
  EXPECT_FALSE(w.timerCheck()->isActive());
  EXPECT_FALSE(w.timerHint()->isActive());
  w.entryBox(30)->setText(QStringLiteral("2"));
  test::WindowProbe::board(w).SetEntryInk(30, EntryInk::kRed);
  // The timers are stopped, so their running after the clear can only come from the changed box.
  w.timerCheck()->stop();
  w.timerHint()->stop();
  test::WindowProbe::ClearBoard(w);
  EXPECT_TRUE(w.timerCheck()->isActive());
  EXPECT_TRUE(w.timerHint()->isActive());
  EXPECT_TRUE(w.entryBox(30)->text().isEmpty());
  EXPECT_EQ(w.board().cell(30).entryInk, EntryInk::kBlue);
  // Clearing a box also brings its ink back to blue and its font to 14 points.
  EXPECT_DOUBLE_EQ(w.entryBox(30)->font().pointSizeF(), 14);
}

// Counts the routed shortcut operations.
class RecordingSudoku3 : public Sudoku3 {
 public:
  using Sudoku3::Sudoku3;
  // Each routed shortcut is counted here, in place of copying a picture or writing an export.
  int puzzlePictures = 0, solutionPictures = 0, recordExports = 0;
  void CopyPuzzlePicture() override { ++puzzlePictures; }
  void CopySolutionPicture() override { ++solutionPictures; }
  void PuzzleRecordExport() override { ++recordExports; }
};

TEST(CellEntryTest, ControlShortcutsRunTheirOperationAndNeverReachTheEntryBox) {
  BoardFixture<RecordingSudoku3> board;
  board.ShowOpenBoard();
  RecordingSudoku3& w = *board.window;
  QLineEdit* entry = w.entryBox(22);
  entry->setText(QStringLiteral("7"));
  entry->setFocus();
  entry->selectAll();
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->setText(QStringLiteral("before"));
  // The stopped recount timer shows that no later key changed the box.
  w.timerCheck()->stop();

  QTest::keyClick(entry, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(entry, Qt::Key_D, Qt::ControlModifier);
  entry->setCursorPosition(0);
  QTest::keyClick(entry, Qt::Key_D, Qt::ControlModifier);  // would delete forward
  QTest::keyClick(entry, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(w.puzzlePictures, 1);
  // Ctrl+D was pressed twice, the second time with the cursor at the start of the box.
  EXPECT_EQ(w.solutionPictures, 2);
  EXPECT_EQ(w.recordExports, 1);
  EXPECT_EQ(entry->text(), QStringLiteral("7"));
  EXPECT_EQ(clipboard->text(), QStringLiteral("before"));  // nothing copied out of the box
  EXPECT_FALSE(w.timerCheck()->isActive());                // no change

  // The shortcuts work wherever the focus is; other control keys do nothing.
  w.makePuzzleButton()->setFocus();
  QTest::keyClick(w.makePuzzleButton(), Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(w.recordExports, 2);
  entry->setFocus();
  entry->selectAll();
  QTest::keyClick(entry, Qt::Key_X, Qt::ControlModifier);  // cut: discarded
  clipboard->setText(QStringLiteral("9"));
  QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);  // paste: discarded
  EXPECT_EQ(entry->text(), QStringLiteral("7"));
  // Paste and cut by keys that type no character, and the middle button.
  clipboard->setText(QStringLiteral("a"));
  // The selection clipboard is filled too, because the middle button pastes from it.
  clipboard->setText(QStringLiteral("a"), QClipboard::Selection);
  entry->selectAll();
  // Shift+Insert pastes and Shift+Delete cuts without typing a character; the middle click pastes;
  // all three must leave the "7".
  QTest::keyClick(entry, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(entry, Qt::Key_Delete, Qt::ShiftModifier);
  QTest::mouseClick(entry, Qt::MiddleButton);
  EXPECT_EQ(entry->text(), QStringLiteral("7"));
  EXPECT_EQ(board.dialogs->optionsRuns, 0);

  // The shortcuts belong to the window: a control added to it later has
  // them too; a window of its own does not.
  auto* later = new QPushButton(QStringLiteral("later"), w.frame(4));
  later->show();
  later->setFocus();
  QTest::keyClick(later, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(w.recordExports, 3);
  // A top-level line edit of its own is outside the window, so Ctrl+E there runs no export.
  QLineEdit elsewhere;
  QTest::keyClick(&elsewhere, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(w.recordExports, 3);
}

}  // namespace
}  // namespace gridwright
