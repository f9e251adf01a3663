// How the windows look beyond their layout: the border that the light grey
// dialogs draw themselves, the focus mark on every control that can take
// the focus, the empty title of the windows without a caption, and a board
// that looks the same disabled and enabled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "play/look.h"
#include "play/message_dialogs.h"
#include "play/options_dialog.h"
#include "play/print_options.h"
#include "play/twips.h"
#include "shell/main_window.h"
#include "shell/read_me.h"
#include "shell/start_up.h"
#include "tests/gui/gui_test_support.h"

namespace gridwright {
namespace {

using test::BoardFixture;

void ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// ------------------------------------------------------------ dialog border

TEST(DialogBorderTest, LightGreyDialogsDrawARaisedBorderAroundTheirClientArea) {
  Options options(nullptr);
  PrintOptions printOptions(nullptr);
  NotCorrect notCorrect(nullptr);
  Finished finished(nullptr);
  struct Case {
    FramedDialog* dialog;
    int width, height;  // client area, twips
  };
  const int b = look::kDialogBorder;
  for (const Case& c : {Case{&options, 3480, 2565}, Case{&printOptions, 3240, 2175},
                        Case{&notCorrect, 2955, 1485}, Case{&finished, 2955, 2025}}) {
    SCOPED_TRACE(c.dialog->objectName().toStdString());
    const QSize client(Twips(c.width), Twips(c.height));
    EXPECT_EQ(c.dialog->client()->geometry(), QRect(QPoint(b, b), client));
    EXPECT_EQ(c.dialog->size(), client + QSize(2 * b, 2 * b));

    ShowActive(c.dialog);
    const QImage shot = c.dialog->grab().toImage();
    c.dialog->hide();
    const int w = shot.width(), h = shot.height();
    // At the middle of each edge, from the outside in: the dark outline,
    // then the bevel, light above and to the left, shaded below and to the
    // right; then the light grey client area.
    const QColor outline(look::kBorderOutline);
    EXPECT_EQ(shot.pixelColor(w / 2, 0), outline);
    EXPECT_EQ(shot.pixelColor(0, h / 2), outline);
    EXPECT_EQ(shot.pixelColor(w / 2, h - 1), outline);
    EXPECT_EQ(shot.pixelColor(w - 1, h / 2), outline);
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(shot.pixelColor(w / 2, 1 + k), QColor(look::kBevelLight[k]));
      EXPECT_EQ(shot.pixelColor(1 + k, h / 2), QColor(look::kBevelLight[k]));
      EXPECT_EQ(shot.pixelColor(w / 2, h - 2 - k), QColor(look::kBevelShade[k]));
      EXPECT_EQ(shot.pixelColor(w - 2 - k, h / 2), QColor(look::kBevelShade[k]));
    }
    EXPECT_EQ(shot.pixelColor(b, b), QColor(look::kLightGrey));
    EXPECT_EQ(shot.pixelColor(w - 1 - b, h - 1 - b), QColor(look::kLightGrey));
  }
}

// ------------------------------------------------------------ focus mark

// Whether the focus mark lies on all four edges of `control` in a picture of
// its window: both pixel rows (or columns) of the ring at each edge's middle.
bool MarkedInPicture(const QWidget* control) {
  QWidget* window = control->window();
  const QImage shot = window->grab().toImage();
  const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
  const QColor mark(look::kFocusMark);
  const QPoint middle = r.center();
  for (int k = 0; k < look::kFocusMarkWidth; ++k) {
    if (shot.pixelColor(middle.x(), r.top() + k) != mark ||
        shot.pixelColor(middle.x(), r.bottom() - k) != mark ||
        shot.pixelColor(r.left() + k, middle.y()) != mark ||
        shot.pixelColor(r.right() - k, middle.y()) != mark)
      return false;
  }
  return true;
}

// The controls of `window` that can take the focus now, in creation order.
QList<QWidget*> FocusableControls(const QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
      controls << w;
  }
  return controls;
}

// Gives the focus to each control of the shown, active `window` that can
// take it, in turn: each shows the mark, and the one before no longer does.
void ExpectEachFocusMarked(QWidget* window, const QList<QWidget*>& unmarked = {}) {
  const QList<QWidget*> controls = FocusableControls(window);
  EXPECT_FALSE(controls.isEmpty());
  const QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    SCOPED_TRACE(control->objectName().toStdString());
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control);
    if (unmarked.contains(control)) {
      EXPECT_FALSE(MarkedInPicture(control));
      continue;
    }
    EXPECT_TRUE(MarkedInPicture(control));
    if (previous) {
      EXPECT_FALSE(MarkedInPicture(previous)) << previous->objectName().toStdString();
    }
    previous = control;
  }
}

TEST(FocusMarkTest, EveryControlOfTheMainWindowShowsTheMarkWhenFocused) {
  BoardFixture<> board;
  Sudoku3& w = *board.window;
  // A board in play: the panels, "Make Puzzle", 81 entry boxes and the
  // other three buttons.
  board.ShowOpenBoard();
  for (QPushButton* b : {w.checkButton(), w.hintButton(), w.printButton()}) b->setEnabled(true);
  ExpectEachFocusMarked(&w);
  EXPECT_EQ(FocusableControls(&w).size(), 9 + 4 + 81);

  // The cell colours stay: an empty focused entry box is white inside and
  // types blue.
  w.entryBox(40)->setFocus();
  const QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.pixelColor(w.entryBox(40)->mapTo(&w, QPoint(8, 8))), QColor(look::kWhite));
  EXPECT_EQ(w.entryBox(40)->palette().color(QPalette::Active, QPalette::Text), QColor(look::kBlue));

  // Blank-grid entry: the panel of its buttons and the two buttons too.
  board.dialogs->answer = test::ChooseBlankGrid();
  w.MakePuzzleClicked();
  ExpectEachFocusMarked(&w);
  EXPECT_EQ(FocusableControls(&w).size(), 9 + 81 + 3);
}

TEST(FocusMarkTest, EveryControlOfTheSmallWindowsShowsTheMarkWhenFocused) {
  Options options(nullptr);
  PrintOptions printOptions(nullptr);
  NotCorrect notCorrect(nullptr);
  Finished finished(nullptr);
  ReadMe readMe(nullptr);
  for (QWidget* window :
       std::initializer_list<QWidget*>{&options, &printOptions, &notCorrect, &finished, &readMe}) {
    SCOPED_TRACE(window->objectName().toStdString());
    ShowActive(window);
    ExpectEachFocusMarked(window);
    window->hide();
  }

  // The start window's invisible control holds the focus unseen.
  StartUp startUp([] { return std::unique_ptr<QWidget>(); });
  startUp.setEndProgram([] {});
  startUp.Main();
  ShowActive(&startUp);
  EXPECT_EQ(FocusableControls(&startUp).size(), 4);
  ExpectEachFocusMarked(&startUp, {startUp.focusSink()});
}

TEST(FocusMarkTest, TheMarkFollowsTheActiveWindow) {
  BoardFixture<> board;
  Sudoku3& w = *board.window;
  w.makePuzzleButton()->setFocus();
  ASSERT_TRUE(MarkedInPicture(w.makePuzzleButton()));
  NotCorrect message(&w);
  bool mainMarked = true, okMarked = false;
  QTimer::singleShot(50, &message, [&] {
    mainMarked = MarkedInPicture(w.makePuzzleButton());
    okMarked = MarkedInPicture(message.okButton());
    message.okButton()->click();
  });
  message.exec();
  EXPECT_FALSE(mainMarked);
  EXPECT_TRUE(okMarked);
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_TRUE(MarkedInPicture(w.makePuzzleButton()));
}

// ------------------------------------------------------------ names

TEST(WindowNamesTest, WindowsWithoutACaptionHaveAnEmptyTitle) {
  StartUp startUp([] { return std::unique_ptr<QWidget>(); });
  startUp.setEndProgram([] {});
  ReadMe readMe(nullptr);
  Options options(nullptr);
  PrintOptions printOptions(nullptr);
  NotCorrect notCorrect(nullptr);
  Finished finished(nullptr);
  for (QWidget* window : std::initializer_list<QWidget*>{&startUp, &readMe, &options, &printOptions,
                                                         &notCorrect, &finished}) {
    SCOPED_TRACE(window->objectName().toStdString());
    window->show();
    EXPECT_TRUE(window->windowTitle().isEmpty());
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_TRUE(window->windowHandle()->title().isEmpty());
    window->hide();
  }
  auto main = MakeMainWindow(RandomSource::Replay(1));
  main->setEndProgram([] {});
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Gridwright"));
}

// ------------------------------------------------------------ disabled board

// The board's picture: the nine panels with their cells.
QImage BoardPicture(Sudoku3& w) {
  return w.grab(w.frame(0)->geometry().united(w.frame(8)->geometry())).toImage();
}

TEST(DisabledBoardTest, LooksTheSameAtOpeningInPlayAndAfterCancel) {
  BoardFixture<> board;
  Sudoku3& w = *board.window;
  w.makePuzzleButton()->setFocus();  // no focus mark on the board
  // At opening: 81 disabled entry boxes, drawn exactly as the enabled empty
  // boxes of a puzzle in play.
  const QImage opening = BoardPicture(w);
  std::vector<QImage> disabledBoxes;
  for (CellIndex i = 0; i < kCellCount; ++i) {
    ASSERT_FALSE(w.entryBox(i)->isEnabled());
    disabledBoxes.push_back(w.entryBox(i)->grab().toImage());
  }
  board.ShowOpenBoard();
  w.makePuzzleButton()->setFocus();
  for (CellIndex i = 0; i < kCellCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(w.entryBox(i)->isEnabled());
    EXPECT_EQ(w.entryBox(i)->grab().toImage(), disabledBoxes[i]);
  }

  // After "Cancel" of a blank grid: 81 empty labels, as white as the boxes.
  board.dialogs->answer = test::ChooseBlankGrid();
  w.MakePuzzleClicked();
  w.CancelClicked();
  w.makePuzzleButton()->setFocus();
  const QImage cancelled = BoardPicture(w);
  const QPoint origin = w.frame(0)->geometry().topLeft();
  for (CellIndex i = 0; i < kCellCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(w.cellLabel(i)->isVisible());
    const QPoint centre = w.cellLabel(i)->mapTo(&w, w.cellLabel(i)->rect().center()) - origin;
    EXPECT_EQ(opening.pixelColor(centre), QColor(look::kWhite));
    EXPECT_EQ(cancelled.pixelColor(centre), QColor(look::kWhite));
  }
}

}  // namespace
}  // namespace gridwright
