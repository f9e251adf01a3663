// "Print", Ctrl+P in Options and the picture shortcuts, as the main window
// wires them to the printing layer. Print dialogs are answered by a runner
// that chooses PDF output into a temporary folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "play/options_dialog.h"
#include "play/print_options.h"
#include "print/board_picture.h"
#include "print/printer_session.h"
#include "tests/gui/gui_test_support.h"

namespace gridwright {
namespace {

using test::BoardFixture;

// Confirms every print dialog with PDF output into `folder`, counting calls.
class PdfFolderDialog : public PrintDialogRunner {
 public:
  // Keeps only a pointer to the counter, so the int it points at has to be alive whenever Run is
  // called; PrintBoard passes its own dialogCalls.
  explicit PdfFolderDialog(QString folder, int* calls)
      : folder_(std::move(folder)), calls_(calls) {}
  // Each call counts once. The output name is only the folder plus a trailing slash, so the file
  // names the tests look for (gridwright-puzzle.pdf, gridwright-grid.pdf, ...) come from the
  // printing layer. The returned empty QString is an engaged optional, which the session takes as
  // a confirmed dialog.
  std::optional<QString> Run(QPrinter& printer, QWidget*, PrintFlags) override {
    ++*calls_;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder_ + QLatin1Char('/'));
    return QString();
  }

 private:
  QString folder_;
  int* calls_;
};

// The main window of BoardFixture with a printer session whose dialogs write PDFs into a fresh
// QTemporaryDir, which is deleted with the fixture, so each test starts with an empty folder.
struct PrintBoard : BoardFixture<> {
  QTemporaryDir folder;
  int dialogCalls = 0;

  PrintBoard() {
    window->setPrinterSession(std::make_unique<PrinterSession>(
        std::make_unique<PdfFolderDialog>(folder.path(), &dialogCalls)));
    // A board with three givens and one entry of the player's.
    Board& cells = test::WindowProbe::board(*window);
    // Cells 0, 40 and 80 become givens, shown as labels with their entry boxes hidden; the text is
    // i % 9 + 1, so cell 40 gets 40 % 9 + 1 = 5 and cell 80 gets 9.
    for (CellIndex i : {0, 40, 80}) {
      cells.SetLabelText(i, QString::number(i % 9 + 1));
      cells.ShowLabel(i, true);
      cells.ShowEntry(i, false);
    }
    // Cell 1 keeps its entry box and gets a typed "5". It stands for a player's entry, which the
    // puzzle texts and the puzzle picture must leave out.
    window->entryBox(1)->setText(QStringLiteral("5"));
    // Stopped so the periodic check cannot fire during a test and act on the board set up here.
    window->timerCheck()->stop();
  }

  // Sorted by name so the expected lists can be compared in a fixed order.
  QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }
};

TEST(PrintRequestTest, PuzzleTextsAreTheShownLabelsOnly) {
  PrintBoard board;
  // Only the labels shown for 0, 40 and 80 give text; cell 1's typed "5" must come out empty.
  const auto texts = board.window->board().PuzzleCellTexts();
  for (CellIndex i = 0; i < 81; ++i) {
    SCOPED_TRACE(i);
    const bool given = i == 0 || i == 40 || i == 80;
    EXPECT_EQ(texts[i], given ? QString::number(i % 9 + 1) : QString());
  }
}

// PrintChoice acts as puzzle 1 plus solution 2. Choice 0 prints nothing and opens no print dialog,
// and choice 3 prints both files after a single dialog.
TEST(PrintRequestTest, ChoiceDecidesDialogAndPages) {
  struct Case {
    PrintChoice choice;
    int dialogs;
    QStringList files;
  };
  const QString puzzle = QStringLiteral("gridwright-puzzle.pdf");
  const QString solution = QStringLiteral("gridwright-solution.pdf");
  for (const Case& c : {Case{0, 0, {}}, Case{1, 1, {puzzle}}, Case{2, 1, {solution}},
                        Case{3, 1, {puzzle, solution}}}) {
    SCOPED_TRACE(c.choice);
    PrintBoard board;
    board.dialogs->printChoice = c.choice;
    // While the button is disabled the click reaches nothing, not even the options dialog.
    QTest::mouseClick(board.window->printButton(), Qt::LeftButton);  // disabled: nothing
    EXPECT_EQ(board.dialogs->printOptionsRuns, 0);
    board.window->printButton()->setEnabled(true);
    QTest::mouseClick(board.window->printButton(), Qt::LeftButton);
    EXPECT_EQ(board.dialogs->printOptionsRuns, 1);
    EXPECT_EQ(board.dialogCalls, c.dialogs);
    EXPECT_EQ(board.Files(), c.files);
    EXPECT_TRUE(board.dialogs->messages.isEmpty());
    // Printing has to put the arrow cursor back, whatever was chosen.
    EXPECT_EQ(board.window->cursor().shape(), Qt::ArrowCursor);
  }
}

// The dialog is confirmed but the file cannot be created, because /proc takes no new folders. The
// failure must come as one non-empty message and must not leave a busy cursor.
TEST(PrintRequestTest, FailureAfterConfirmationIsToldInTheMessageDialog) {
  PrintBoard board;
  // PDF output into a folder that cannot be written.
  class UnwritableDialog : public PrintDialogRunner {
   public:
    std::optional<QString> Run(QPrinter& printer, QWidget*, PrintFlags) override {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QStringLiteral("/proc/gridwright-no-such-folder/page.pdf"));
      return QString();
    }
  };
  board.window->setPrinterSession(
      std::make_unique<PrinterSession>(std::make_unique<UnwritableDialog>()));
  // Both pages are asked for, yet the failure is told only once.
  board.dialogs->printChoice = 3;
  board.window->PrintClicked();
  ASSERT_EQ(board.dialogs->messages.size(), 1);
  EXPECT_FALSE(board.dialogs->messages[0].isEmpty());
  EXPECT_EQ(board.window->cursor().shape(), Qt::ArrowCursor);
}

// The last case cancels with both boxes ticked and must give 0. Each Prepare must reset the ticks
// to puzzle only, even after a run that left other ticks.
TEST(PrintOptionsTest, EveryRequestOpensWithOnlyThePuzzleTicked) {
  QWidget owner;
  PrintOptions dialog(&owner);
  struct Case {
    bool puzzle;
    bool solution;
    bool ok;
    PrintChoice choice;
  };
  for (const Case& c :
       {Case{true, true, true, 3}, Case{false, true, true, 2}, Case{true, false, true, 1},
        Case{false, false, true, 0}, Case{true, true, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.puzzle << c.solution << c.ok);
    dialog.Prepare();
    EXPECT_TRUE(dialog.puzzleBox()->isChecked());
    EXPECT_FALSE(dialog.solutionBox()->isChecked());
    EXPECT_TRUE(dialog.puzzleBox()->isEnabled());
    EXPECT_TRUE(dialog.solutionBox()->isEnabled());
    EXPECT_TRUE(dialog.focusTimer()->isActive());
    // Fired by hand, before the ticks are changed, so the timer cannot fire later while OK or
    // Cancel is being pressed.
    dialog.FocusTimerFired();
    dialog.puzzleBox()->setChecked(c.puzzle);
    dialog.solutionBox()->setChecked(c.solution);
    if (c.ok)
      dialog.OkClicked();
    else
      dialog.CancelClicked();
    EXPECT_EQ(dialog.printChoice(), c.choice);
  }
}

// The first run leaves both boxes ticked (3). The second Prepare resets them, and an OK that comes
// before the timer has fired must still read puzzle only (1) and stop the timer.
TEST(PrintOptionsTest, OkBeforeTheResetTimerStillGivesTheTickedPages) {
  QWidget owner;
  PrintOptions dialog(&owner);
  dialog.Prepare();
  dialog.solutionBox()->setChecked(true);
  dialog.OkClicked();
  ASSERT_EQ(dialog.printChoice(), 3);
  dialog.Prepare();  // Timer1 has not fired when OK comes
  dialog.OkClicked();
  EXPECT_EQ(dialog.printChoice(), 1);
  EXPECT_FALSE(dialog.focusTimer()->isActive());
}

TEST(PrintOptionsTest, ModalDialogIgnoresEscapeAndConfirmsWithEnter) {
  QWidget owner;
  PrintOptions dialog(&owner);
  // Run is modal, so this single shot fires inside its event loop. Escape must leave the dialog
  // open, and Return on the focused OK then ends Run with both pages (3).
  QTimer::singleShot(200, &dialog, [&dialog] {
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.solutionBox()->setChecked(true);
    QTest::keyClick(dialog.okButton(), Qt::Key_Return);  // OK holds the focus
  });
  EXPECT_EQ(dialog.Run(), 3);
  EXPECT_FALSE(dialog.isVisible());
}

// Enter presses OK whatever control holds the focus, at the first opening
// and at a later one: the ticks are printed.
TEST(PrintOptionsTest, EnterPressesOkWhateverHasTheFocus) {
  // Check1 clicked unticks the puzzle (0), Check2 ticks the solution as well (3), and Tab moves
  // the focus to Cancel, where Enter still presses OK on the reset ticks (1). The second opening
  // proves that Prepare starts over each time.
  QWidget owner;
  PrintOptions dialog(&owner);
  struct Case {
    const char* control;  // clicked, or "Tab" to reach Cancel from OK
    PrintChoice choice;
  };
  for (const Case& c : {Case{"Check1", 0}, Case{"Check2", 3}, Case{"Tab", 1}}) {
    SCOPED_TRACE(c.control);
    for (int opening = 1; opening <= 2; ++opening) {
      SCOPED_TRACE(opening);
      QTimer poll;
      poll.setInterval(5);
      QObject::connect(&poll, &QTimer::timeout, [&] {
        // Waits until the dialog is the active modal widget and its focus timer has finished, so
        // the click and the keys are not undone by the timer's focus step.
        if (QApplication::activeModalWidget() != &dialog || dialog.focusTimer()->isActive()) return;
        poll.stop();
        if (QString::fromLatin1(c.control) == QStringLiteral("Tab")) {
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          EXPECT_EQ(QApplication::focusWidget(), dialog.cancelButton());
        } else {
          auto* box = dialog.findChild<QCheckBox*>(QString::fromLatin1(c.control));
          // The click lands at (8, 8), near the box's top-left corner, so it hits the check box
          // itself.
          QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Cancel makes Run return, so a failing case does not hang the loop on a dialog still
        // open.
        if (dialog.isVisible()) {
          ADD_FAILURE() << "Enter left the dialog open";
          dialog.cancelButton()->click();
        }
      });
      poll.start();
      EXPECT_EQ(dialog.Run(), c.choice);
    }
  }
}

// With the default selection (" Easy"), Ctrl+P must not print. Once the blank grid is selected, it
// calls the print callback once, and the dialog stays open with its choice kept.
TEST(PrintBlankGridTest, CtrlPInOptionsPrintsOnlyWithBlankGridSelected) {
  QWidget owner;
  Options options(&owner);
  int printed = 0;
  options.setPrintEmptyGrid([&printed] { ++printed; });
  PuzzleOptions choice;
  options.Prepare(choice);
  options.show();
  options.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&options));
  QTest::keyClick(options.okButton(), Qt::Key_P, Qt::ControlModifier);  // " Easy"
  EXPECT_EQ(printed, 0);
  options.blankGridOption()->click();
  QTest::keyClick(options.blankGridOption(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(printed, 1);
  EXPECT_TRUE(options.isVisible());
  EXPECT_TRUE(options.blankGridOption()->isChecked());
  options.hide();
}

// PrintClicked runs one dialog and prints the puzzle. Each blank grid prints after a dialog of its
// own, giving 3 dialog calls, and the second grid gets a new name instead of overwriting the
// first. "-2" sorts before ".pdf" because '-' comes before '.'.
TEST(PrintBlankGridTest, EmptyGridGoesToTheCurrentPrinter) {
  PrintBoard board;
  board.dialogs->printChoice = 1;
  board.window->PrintClicked();  // chooses the folder as the current output
  QWidget dialog;
  test::WindowProbe::PrintBlankGrid(*board.window, &dialog);
  test::WindowProbe::PrintBlankGrid(*board.window,
                                    &dialog);  // twice: two sheets, the second beside the first
  EXPECT_EQ(board.dialogCalls, 3);
  EXPECT_EQ(board.Files(),
            (QStringList{"gridwright-grid-2.pdf", "gridwright-grid.pdf", "gridwright-puzzle.pdf"}));
  EXPECT_TRUE(board.dialogs->messages.isEmpty());
}

// Ctrl+C copies the puzzle picture and Ctrl+D the solution picture, each 362 by 362. Both are
// compared as RGB32 so that pixel formats do not matter. The entry text must stay "5", so the
// shortcut is not typed into the box.
TEST(PicturesTest, CtrlCAndCtrlDPutTheBoardPicturesOnTheClipboard) {
  PrintBoard board;
  Sudoku3& w = *board.window;
  QClipboard* clipboard = QApplication::clipboard();
  w.entryBox(1)->setFocus();
  QTest::keyClick(w.entryBox(1), Qt::Key_C, Qt::ControlModifier);
  const QImage puzzle = clipboard->image();
  ASSERT_EQ(puzzle.size(), QSize(362, 362));
  EXPECT_EQ(puzzle.convertToFormat(QImage::Format_RGB32),
            DrawBoardPicture(w.board().PuzzleCellTexts(),
                             QApplication::palette().color(QPalette::WindowText))
                .convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(w.entryBox(1)->text(), QStringLiteral("5"));

  QTest::keyClick(w.entryBox(1), Qt::Key_D, Qt::ControlModifier);
  const QImage solution = clipboard->image();
  ASSERT_EQ(solution.size(), QSize(362, 362));
  EXPECT_NE(solution.convertToFormat(QImage::Format_RGB32),
            puzzle.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace gridwright
