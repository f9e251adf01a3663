// The make-puzzle request: the Options dialog across openings, OK and
// Cancel; the main window's steps for each choice; and the road of one
// puzzle from "Make Puzzle" to the board on a fixed seed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "making/makers.h"
#include "play/options_dialog.h"
#include "play/widget_dialog_host.h"
#include "tests/gui/gui_test_support.h"

namespace gridwright {
namespace {

using test::BoardFixture;

// ------------------------------------------------------------ Options dialog

class OptionsDialogTest : public ::testing::Test {
 protected:
  // One opening: prepare, show, let Timer1 put the focus on OK.
  void Open() {
    // Prepare hands the dialog the shared options_. The focus timer must be running at 20 ms once
    // the dialog is active, and it is fired by hand so the test needs no real wait.
    dialog_.Prepare(options_);
    dialog_.show();
    dialog_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    EXPECT_TRUE(dialog_.focusTimer()->isActive());
    EXPECT_EQ(dialog_.focusTimer()->interval(), 20);
    dialog_.FocusTimerFired();
    EXPECT_FALSE(dialog_.focusTimer()->isActive());
    EXPECT_EQ(QApplication::focusWidget(), dialog_.okButton());
  }
  void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, 8));
  }

  // Returns the first checked level or blank-grid button, or null when none of the four is
  // checked.
  QRadioButton* Selected() const {
    for (QRadioButton* b : {dialog_.easyOption(), dialog_.moderateOption(),
                            dialog_.difficultOption(), dialog_.blankGridOption()})
      if (b->isChecked()) return b;
    return nullptr;
  }

  // Shared by every opening in a test; the dialog writes its answer here and the next opening
  // reads it back.
  PuzzleOptions options_;
  Options dialog_{nullptr};
};

TEST_F(OptionsDialogTest, FirstOpeningSelectsEasyAndOkMakesAPlainEasyPuzzle) {
  // Before the first Open no choice is checked, which lets the test see that the first opening
  // picks Easy.
  EXPECT_EQ(Selected(), nullptr);  // none in the design
  Open();
  EXPECT_EQ(Selected(), dialog_.easyOption());
  EXPECT_FALSE(dialog_.symmetricalBox()->isChecked());
  EXPECT_TRUE(dialog_.symmetricalBox()->isEnabled());
  // Space on the focused button presses it, so this press is OK's.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // OK holds the focus
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(options_.level, Level::kEasy);
  EXPECT_FALSE(options_.blankGrid);
  EXPECT_FALSE(options_.symmetrical);
  EXPECT_FALSE(options_.cancelled);
}

// Ticks Symmetrical, then selects Blank grid, which disables the box but leaves its tick; a level
// click enables it again, still ticked.
TEST_F(OptionsDialogTest, BlankGridDisablesSymmetricalWithoutChangingItsTick) {
  Open();
  Click(dialog_.symmetricalBox());
  ASSERT_TRUE(dialog_.symmetricalBox()->isChecked());
  Click(dialog_.blankGridOption());
  EXPECT_FALSE(dialog_.symmetricalBox()->isEnabled());
  EXPECT_TRUE(dialog_.symmetricalBox()->isChecked());
  Click(dialog_.moderateOption());
  EXPECT_TRUE(dialog_.symmetricalBox()->isEnabled());
  EXPECT_TRUE(dialog_.symmetricalBox()->isChecked());
  // Checks that after the level click the focus is on OK.
  EXPECT_EQ(QApplication::focusWidget(), dialog_.okButton());  // a level click moves it
}

// The first opening sets Difficult; the second chooses Blank grid, and the level saved from the
// first opening survives. The tick is still read although the box was disabled at OK.
TEST_F(OptionsDialogTest, OkWithBlankGridKeepsTheLevelAndReadsTheDisabledTick) {
  Open();
  Click(dialog_.difficultOption());
  Click(dialog_.okButton());
  ASSERT_EQ(options_.level, Level::kDifficult);
  Open();
  Click(dialog_.symmetricalBox());
  Click(dialog_.blankGridOption());
  Click(dialog_.okButton());
  EXPECT_TRUE(options_.blankGrid);
  EXPECT_EQ(options_.level, Level::kDifficult);
  EXPECT_TRUE(options_.symmetrical);
}

// After Cancel, options_ keeps the last OK's Easy and no symmetry, while the dialog itself
// remembers Difficult and the tick for the next opening.
TEST_F(OptionsDialogTest, CancelKeepsWhatWasClickedForTheNextOpening) {
  Open();
  Click(dialog_.okButton());  // Easy
  Open();
  Click(dialog_.difficultOption());
  Click(dialog_.symmetricalBox());
  Click(dialog_.cancelButton());
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_TRUE(options_.cancelled);
  EXPECT_EQ(options_.level, Level::kEasy);
  EXPECT_FALSE(options_.symmetrical);
  // Cleared by hand, since options_ is reused for the next opening.
  options_.cancelled = false;
  Open();  // not the first opening: nothing is reselected
  EXPECT_EQ(Selected(), dialog_.difficultOption());
  EXPECT_TRUE(dialog_.symmetricalBox()->isChecked());
  Click(dialog_.okButton());
  EXPECT_EQ(options_.level, Level::kDifficult);
  EXPECT_TRUE(options_.symmetrical);
}

// Escape leaves the dialog open and uncancelled; the closing Cancel click hides it before the
// fixture is destroyed.
TEST_F(OptionsDialogTest, EscapeDoesNotCloseTheDialog) {
  Open();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_TRUE(dialog_.isVisible());
  EXPECT_FALSE(options_.cancelled);
  Click(dialog_.cancelButton());
}

// ------------------------------------------------------------ "Make Puzzle"

struct WaitCase {
  // One row of the wait-panel table: the chosen options and the two lines expected.
  bool symmetrical;
  Level level;
  const char* upper;
  const char* lower;
};

// Only symmetry at Moderate or Difficult changes both lines. Without symmetry, Difficult changes
// only the lower one, and Easy is the same either way.
TEST(MakePuzzleTest, WaitPanelTextsFollowLevelAndSymmetry) {
  const WaitCase cases[] = {
      {false, Level::kEasy, "Making up puzzle.", "Please wait."},
      {false, Level::kModerate, "Making up puzzle.", "Please wait."},
      {false, Level::kDifficult, "Making up puzzle.", "Please be patient."},
      {true, Level::kEasy, "Making up puzzle.", "Please wait."},
      {true, Level::kModerate, "Please be patient.", "This might take a little while."},
      {true, Level::kDifficult, "Please be patient.", "This could take quite some time."},
  };
  BoardFixture<> board;
  Sudoku3& w = *board.window;
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "symmetrical " << c.symmetrical << " level " << static_cast<int>(c.level));
    board.dialogs->answer = test::ChooseLevel(c.level, c.symmetrical);
    // Started by hand so the test can see that a request stops it.
    w.timerHint()->start();
    QTest::mouseClick(w.makePuzzleButton(), Qt::LeftButton);
    EXPECT_EQ(w.waitUpperLine()->text(), QString::fromLatin1(c.upper));
    EXPECT_EQ(w.waitLowerLine()->text(), QString::fromLatin1(c.lower));
    // The making phase: wait panel, hourglass, all four buttons disabled.
    EXPECT_TRUE(w.waitBox()->isVisible());
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(w.waitBox()->cursor().shape(), Qt::WaitCursor);
    for (QPushButton* b : {w.makePuzzleButton(), w.checkButton(), w.hintButton(), w.printButton()})
      EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(w.timerMakePuzzle()->isActive());
    EXPECT_EQ(w.timerMakePuzzle()->interval(), 20);
    EXPECT_FALSE(w.timerHint()->isActive());
    EXPECT_FALSE(w.board().play().blankEntryMode);
    // Back to the window-opened state for the next request.
    w.timerMakePuzzle()->stop();
    w.waitBox()->hide();
    w.makePuzzleButton()->setEnabled(true);
  }
}

// Cancel in Options leaves the typed digit in cell 5, stops the hint and check timers, starts no
// making, and re-enables Make Puzzle.
TEST(MakePuzzleTest, CancelLeavesTheBoardAndStopsBothTimers) {
  BoardFixture<> board;
  Sudoku3& w = *board.window;
  board.ShowOpenBoard();
  w.entryBox(5)->setText(QStringLiteral("3"));
  w.timerHint()->start();
  w.timerCheck()->start();
  board.dialogs->answer = test::ChooseCancel();
  QTest::mouseClick(w.makePuzzleButton(), Qt::LeftButton);
  EXPECT_EQ(board.dialogs->optionsRuns, 1);
  EXPECT_FALSE(w.timerHint()->isActive());
  EXPECT_FALSE(w.timerCheck()->isActive());
  EXPECT_FALSE(w.timerMakePuzzle()->isActive());
  EXPECT_FALSE(w.waitBox()->isVisible());
  EXPECT_EQ(w.entryBox(5)->text(), QStringLiteral("3"));
  EXPECT_TRUE(w.makePuzzleButton()->isEnabled());
  EXPECT_TRUE(w.puzzleOptions().cancelled);
}

// Blank grid goes straight to entry: all 81 boxes are enabled and empty, the focus is in cell 0,
// the four buttons are hidden, and the level becomes nullopt.
TEST(MakePuzzleTest, BlankGridBeginsBlankEntryWithoutWaitPanelOrTimer) {
  BoardFixture<> board;
  Sudoku3& w = *board.window;
  board.dialogs->answer = test::ChooseBlankGrid();
  QTest::mouseClick(w.makePuzzleButton(), Qt::LeftButton);
  EXPECT_FALSE(w.waitBox()->isVisible());
  EXPECT_FALSE(w.timerMakePuzzle()->isActive());
  EXPECT_TRUE(w.board().play().blankEntryMode);
  EXPECT_TRUE(w.blankEntryPanel()->isVisible());
  for (QPushButton* b : {w.makePuzzleButton(), w.checkButton(), w.hintButton(), w.printButton()})
    EXPECT_FALSE(b->isVisible());
  EXPECT_FALSE(w.hintButton()->isEnabled());
  for (CellIndex i = 0; i < 81; ++i) {
    EXPECT_TRUE(w.entryBox(i)->isVisible());
    EXPECT_TRUE(w.entryBox(i)->isEnabled());
    EXPECT_FALSE(w.cellLabel(i)->isVisible());
  }
  EXPECT_EQ(QApplication::focusWidget(), w.entryBox(0));
  EXPECT_EQ(w.puzzleOptions().level, std::nullopt);

  // "Cancel" of the panel leaves 81 empty labels; Check and Print disabled.
  QTest::keyClick(w.entryBox(0), '4');
  // Cancel throws away the typed '4' and shows an empty label in every cell.
  QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
  EXPECT_FALSE(w.blankEntryPanel()->isVisible());
  for (CellIndex i = 0; i < 81; ++i) {
    EXPECT_FALSE(w.entryBox(i)->isVisible());
    EXPECT_TRUE(w.entryBox(i)->text().isEmpty());
    EXPECT_TRUE(w.cellLabel(i)->isVisible());
    EXPECT_TRUE(w.cellLabel(i)->text().isEmpty());
  }
  EXPECT_TRUE(w.makePuzzleButton()->isVisible() && w.makePuzzleButton()->isEnabled());
  EXPECT_TRUE(w.checkButton()->isVisible() && !w.checkButton()->isEnabled());
  EXPECT_TRUE(w.printButton()->isVisible() && !w.printButton()->isEnabled());
  EXPECT_TRUE(w.hintButton()->isVisible());
}

// The scripted answer fills in Easy and then closes the window while the request is still open.
// The window must ask once for the program to end and then stop, so the digit in cell 7 stays and
// neither timer starts.
TEST(MakePuzzleTest, ClosingTheWindowWhileTheDialogIsUpEndsAtOnce) {
  BoardFixture<> board;
  Sudoku3& w = *board.window;
  board.ShowOpenBoard();
  w.entryBox(7)->setText(QStringLiteral("8"));
  board.dialogs->answer = [&](PuzzleOptions& o) {
    test::ChooseLevel(Level::kEasy, false)(o);
    w.close();
  };
  QTest::mouseClick(w.makePuzzleButton(), Qt::LeftButton);
  EXPECT_EQ(board.endRequests, 1);
  EXPECT_FALSE(w.isVisible());
  // No further step of the request ran.
  EXPECT_EQ(w.entryBox(7)->text(), QStringLiteral("8"));
  EXPECT_FALSE(w.timerMakePuzzle()->isActive());
  EXPECT_FALSE(w.timerCheck()->isActive());
}

// The singleShot fires 50 ms later, inside the modal loop that MakePuzzleClicked enters, and
// answers the real Options dialog by clicking OK.
TEST(MakePuzzleTest, RealDialogAnswersThroughItsModalLoop) {
  // The program's own dialog host: Options opens modally over the window.
  auto window = std::make_unique<Sudoku3>(RandomSource::Replay(3));
  window->setEndProgram([] {});
  window->show();
  QString seen;
  QTimer::singleShot(50, [&] {
    auto* dialog = qobject_cast<Options*>(QApplication::activeModalWidget());
    if (!dialog) return;
    seen = dialog->objectName();
    if (dialog->easyOption()->isChecked()) seen += QStringLiteral(" Easy");
    dialog->okButton()->click();
  });
  window->MakePuzzleClicked();
  EXPECT_EQ(seen, QStringLiteral("Options Easy"));
  EXPECT_EQ(window->puzzleOptions().level, Level::kEasy);
  EXPECT_TRUE(window->timerMakePuzzle()->isActive());
  // Stopped so the making step does not run after the test has ended.
  window->timerMakePuzzle()->stop();
}

// Closing the window from inside the modal loop must also end the dialog, so MakePuzzleClicked
// returns, one end request is made and no making starts.
TEST(MakePuzzleTest, ClosingTheWindowEndsTheRealModalDialogToo) {
  auto window = std::make_unique<Sudoku3>(RandomSource::Replay(3));
  int endRequests = 0;
  window->setEndProgram([&] { ++endRequests; });
  window->show();
  QWidget* dialogSeen = nullptr;
  QTimer::singleShot(50, [&] {
    dialogSeen = QApplication::activeModalWidget();
    window->close();
  });
  window->MakePuzzleClicked();  // returns once the dialog has gone
  ASSERT_NE(dialogSeen, nullptr);
  EXPECT_FALSE(dialogSeen->isVisible());
  EXPECT_EQ(endRequests, 1);
  EXPECT_FALSE(window->timerMakePuzzle()->isActive());
  EXPECT_FALSE(window->waitBox()->isVisible());
}

// Enter presses OK whatever control of Options holds the focus: a puzzle is
// made (or blank-grid entry begins), at the first opening and at a later
// one. Each control is clicked (Cancel is reached by Tab, since a click
// would press it) once the dialog has put the focus on OK.
TEST(MakePuzzleTest, EnterInOptionsPressesOkWhateverHasTheFocus) {
  // One row: the control clicked before Enter, and whether Enter should then begin blank-grid
  // entry rather than making.
  struct Case {
    const char* control;  // object name of the control clicked, or "Tab"
    bool blankGrid;       // Enter then begins blank-grid entry
  };
  const Case cases[] = {
      {"Option1", false}, {"Option2", false}, {"Option3", false},
      {"Check1", false},  {"Option4", true},  {"Tab", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    auto window = std::make_unique<Sudoku3>(RandomSource::Replay(3));
    window->setEndProgram([] {});
    window->show();
    for (int opening = 1; opening <= 2; ++opening) {
      SCOPED_TRACE(opening);
      bool answered = false;
      // Polls every 5 ms and waits until the dialog's focus timer has stopped, so the click
      // happens only after the focus has been put on OK.
      QTimer poll;
      poll.setInterval(5);
      QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Options*>(QApplication::activeModalWidget());
        if (!dialog || dialog->focusTimer()->isActive()) return;  // the focus is not on OK yet
        poll.stop();
        answered = true;
        if (QString::fromLatin1(c.control) == QStringLiteral("Tab")) {
          // Tab moves the focus from OK to Cancel; the check below confirms that Enter then still
          // presses OK.
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          EXPECT_EQ(QApplication::focusWidget(), dialog->cancelButton());
        } else {
          auto* control = dialog->findChild<QAbstractButton*>(QString::fromLatin1(c.control));
          QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, 8));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // If Enter left the dialog open, Cancel is clicked so the modal loop ends and the test can
        // go on.
        if (dialog->isVisible()) {
          ADD_FAILURE() << "Enter left the dialog open";
          dialog->cancelButton()->click();
        }
      });
      poll.start();
      window->MakePuzzleClicked();
      ASSERT_TRUE(answered);
      EXPECT_FALSE(window->puzzleOptions().cancelled);
      EXPECT_EQ(window->board().play().blankEntryMode, c.blankGrid);
      EXPECT_EQ(window->timerMakePuzzle()->isActive(), !c.blankGrid);
      // Back to a board without a request in hand.
      window->timerMakePuzzle()->stop();
      // Leaves blank-grid entry so the second opening starts from the ordinary board.
      if (c.blankGrid) window->CancelClicked();
    }
  }
}

// ------------------------------------------------------------ the road

struct RoadCase {
  Level level;
  bool symmetrical;
  int givens;
};

// The expected puzzle comes from MakePuzzle, run directly on its own replay source with the same
// seed. The window, built on that seed, must then show exactly that grid and those givens.
TEST(PuzzleRoadTest, MakePuzzleShowsExactlyTheMakersPuzzle) {
  const std::uint64_t seed = 20261213;
  for (const RoadCase& c : {RoadCase{Level::kEasy, false, 29}, RoadCase{Level::kEasy, true, 29}}) {
    SCOPED_TRACE(testing::Message() << "symmetrical " << c.symmetrical);
    // What the makers give for this seed.
    SolveState expected;
    RandomSource replay = RandomSource::Replay(seed);
    PuzzleOptions options;
    test::ChooseLevel(c.level, c.symmetrical)(options);
    const GivenMask expectedGivens = MakePuzzle(options, expected, replay);

    BoardFixture<> board(seed);
    Sudoku3& w = *board.window;
    board.dialogs->answer = test::ChooseLevel(c.level, c.symmetrical);
    QTest::mouseClick(w.makePuzzleButton(), Qt::LeftButton);
    ASSERT_TRUE(w.waitBox()->isVisible());
    // QTRY keeps the event loop running for up to 10 seconds, which lets the 20 ms making timer
    // fire and finish.
    QTRY_VERIFY_WITH_TIMEOUT(!w.waitBox()->isVisible(), 10000);  // TimerMakePuzzle, 20 ms

    EXPECT_EQ(w.solveState().grid, expected.grid);
    EXPECT_EQ(w.givenMask(), expectedGivens);
    int labels = 0;
    for (CellIndex i = 0; i < 81; ++i) {
      SCOPED_TRACE(i);
      // Givens show their digit on a black label; every other cell is an empty, enabled entry box
      // in blue ink.
      if (expectedGivens[i]) {
        ++labels;
        EXPECT_TRUE(w.cellLabel(i)->isVisible());
        EXPECT_FALSE(w.entryBox(i)->isVisible());
        EXPECT_EQ(w.cellLabel(i)->text(), QString::number(expected.grid[i]));
        EXPECT_EQ(w.board().cell(i).labelInk, LabelInk::kBlack);
        EXPECT_EQ(w.cellLabel(i)->palette().color(QPalette::Active, QPalette::WindowText),
                  QColor(0, 0, 0));
      } else {
        EXPECT_FALSE(w.cellLabel(i)->isVisible());
        EXPECT_TRUE(w.entryBox(i)->isVisible());
        EXPECT_TRUE(w.entryBox(i)->isEnabled());
        EXPECT_TRUE(w.entryBox(i)->text().isEmpty());
        EXPECT_EQ(w.board().cell(i).entryInk, EntryInk::kBlue);
        EXPECT_EQ(w.entryBox(i)->palette().color(QPalette::Active, QPalette::Text),
                  QColor(0, 0, 255));
      }
    }
    // Both Easy cases, plain and symmetrical, give 29 givens for this seed.
    EXPECT_EQ(labels, c.givens);
    EXPECT_TRUE(w.makePuzzleButton()->isEnabled());
    EXPECT_TRUE(w.printButton()->isEnabled());
    EXPECT_FALSE(w.checkButton()->isEnabled());
    EXPECT_FALSE(w.hintButton()->isEnabled());
    EXPECT_TRUE(w.timerHint()->isActive());
    EXPECT_EQ(w.timerHint()->interval(), 60000);
    EXPECT_FALSE(w.timerMakePuzzle()->isActive());
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
    // Once the puzzle is shown, the focus is on the first panel, not on a cell.
    EXPECT_EQ(QApplication::focusWidget(), w.frame(0));
  }
}

}  // namespace
}  // namespace gridwright
