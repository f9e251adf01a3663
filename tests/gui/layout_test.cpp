// The windows as designed: every control's place, size, caption and font,
// the window sizes and flags, the fixed colours. Places are in twips and
// map to logical pixels at 15 twips a pixel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "making/random_source.h"
#include "play/framed_dialog.h"
#include "play/message_dialogs.h"
#include "play/options_dialog.h"
#include "play/print_options.h"
#include "play/sudoku3.h"
#include "play/twips.h"
#include "shell/main_window.h"
#include "shell/read_me.h"
#include "shell/start_up.h"

namespace gridwright {
namespace {

TEST(TwipsTest, RoundsToTheNearestPixel) {
  EXPECT_EQ(Twips(0), 0);
  EXPECT_EQ(Twips(15), 1);
  EXPECT_EQ(Twips(240), 16);
  EXPECT_EQ(Twips(7), 0);     // 0.47 px
  EXPECT_EQ(Twips(8), 1);     // 0.53 px
  EXPECT_EQ(Twips(475), 32);  // 31.67 px
  EXPECT_EQ(Twips(6045), 403);
}

struct Control {
  const char* window;
  const char* name;
  int left, top, width, height;  // twips, in the parent's client area
  const char* caption;           // nullptr: not checked
  const char* family;
  qreal points;
  bool bold;
};

// Children of panels with a one-pixel border sit one pixel further in.
constexpr int kPanelBorder = 1;

const Control kControls[] = {
    // Start window.
    {"StartUp", "Label1", 0, 120, 5415, 495, "Gridwright", "Arial", 21.75, true},
    {"StartUp", "Label4", 0, 720, 5415, 495, "Version 3.1.1", "Arial", 14.25, false},
    {"StartUp", "Label2(1)", 120, 1200, 5175, 975, nullptr, "Verdana", 9.75, false},
    {"StartUp", "Command1", 360, 2400, 1335, 495, "Read Me", "Verdana", 9.75, false},
    {"StartUp", "Command2", 2040, 2400, 1335, 495, "Start", "Verdana", 9.75, false},
    {"StartUp", "Command3", 3720, 2400, 1335, 495, "Exit", "Verdana", 9.75, false},
    {"StartUp", "Picture1", 0, 2760, 255, 255, nullptr, nullptr, 0, false},
    {"StartUp", "Label3", 0, 3120, 5415, 255, nullptr, "Arial", 9.75, true},
    // Information window.
    {"ReadMe", "Label2(1)", 120, 120, 7215, 495,
     "This software creates an original puzzle every time.", "Comic Sans MS", 12, false},
    {"ReadMe", "Label2(0)", 120, 600, 7335, 1095,
     "Difficult puzzles tend to take a little longer to make up than easy ones, but unless you "
     "want a symmetrical puzzle, even a difficult one will not normally take more than a few "
     "seconds.",
     "Comic Sans MS", 12, false},
    {"ReadMe", "Label2(2)", 120, 1800, 7335, 1095,
     "Symmetrical puzzles take a little longer, but this will depend on the speed of your "
     "computer.",
     "Comic Sans MS", 12, false},
    {"ReadMe", "Label2(3)", 120, 2640, 7335, 735,
     "Puzzles can be solved on screen or printed out.  Solutions can also be printed.",
     "Comic Sans MS", 12, false},
    {"ReadMe", "Label2(4)", 120, 3480, 7335, 1335,
     "To solve a puzzle on the computer from a printed source, select \"Blank grid\" and type in "
     "the given numbers.  The computer will instantly find the solution, so it can check your "
     "entries, give hints and print a solution as normal.",
     "Comic Sans MS", 12, false},
    {"ReadMe", "Command3", 3000, 5040, 1335, 495, "Close", "Verdana", 9.75, false},
    // Main window.
    {"Sudoku3", "Command1", 75, 4800, 1575, 495, "Make Puzzle", "Comic Sans MS", 12, false},
    {"Sudoku3", "Command2", 1755, 4800, 1335, 495, "Check", "Comic Sans MS", 12, false},
    {"Sudoku3", "Command4", 3195, 4800, 1335, 495, "Hint", "Comic Sans MS", 12, false},
    {"Sudoku3", "Command3", 4635, 4800, 1335, 495, "Print", "Comic Sans MS", 12, false},
    {"Sudoku3", "Picture1", 240, 4740, 5505, 615, nullptr, nullptr, 0, false},
    {"Sudoku3", "Command6", 180, 45, 1215, 495, "Cancel", "Comic Sans MS", 12, false},
    {"Sudoku3", "Label1", 1440, 120, 2625, 375, "Enter fixed numbers.", "Comic Sans MS", 12, false},
    {"Sudoku3", "Command5", 4080, 45, 1215, 495, "Finished", "Comic Sans MS", 12, false},
    {"Sudoku3", "WaitBox", 1680, 1440, 2730, 1575, nullptr, nullptr, 0, false},
    {"Sudoku3", "Label4", 0, 240, 2700, 375, "Making up puzzle", "Comic Sans MS", 12, false},
    {"Sudoku3", "Label5", 180, 720, 2340, 615, "Please wait.", "Comic Sans MS", 12, false},
    // Options dialog.
    {"Options", "Option4", 240, 180, 1575, 375, " Blank grid", "Comic Sans MS", 12, false},
    {"Options", "Option1", 240, 600, 975, 375, " Easy", "Comic Sans MS", 12, false},
    {"Options", "Option2", 240, 1020, 1575, 375, " Moderate", "Comic Sans MS", 12, false},
    {"Options", "Option3", 240, 1440, 1455, 375, " Difficult", "Comic Sans MS", 12, false},
    {"Options", "Check1", 240, 2040, 1815, 375, " Symmetrical", "Comic Sans MS", 12, false},
    {"Options", "Command1", 2160, 1320, 1215, 475, "OK", "Verdana", 9.75, false},
    {"Options", "Command2", 2160, 480, 1215, 475, "Cancel", "Verdana", 9.75, false},
    // Print options.
    {"PrintOptions", "Check1", 360, 360, 1815, 375, " Print Puzzle", "Comic Sans MS", 12, false},
    {"PrintOptions", "Check2", 360, 960, 2055, 375, " Print Solution", "Comic Sans MS", 12, false},
    {"PrintOptions", "Command1", 240, 1560, 1215, 495, "OK", "Verdana", 9.75, false},
    {"PrintOptions", "Command2", 1920, 1560, 1215, 495, "Cancel", "Verdana", 9.75, false},
    // Message dialogs.
    {"NotCorrect", "Label1", 0, 360, 3015, 375, "Not correct !", "Comic Sans MS", 12, false},
    {"NotCorrect", "Command1", 900, 960, 1215, 435, "OK", "Verdana", 9.75, false},
    {"Finished", "Label2", 0, 360, 3015, 375, "Correct", "Comic Sans MS", 12, false},
    {"Finished", "Label1", 0, 840, 3015, 375, "Well done !", "Comic Sans MS", 12, false},
    {"Finished", "Command1", 900, 1440, 1215, 435, "OK", "Verdana", 9.75, false},
};

struct WindowSize {
  const char* window;
  int width, height;  // twips
};

const WindowSize kWindowSizes[] = {
    {"StartUp", 5415, 3585},      {"ReadMe", 7500, 5655},     {"Sudoku3", 6045, 5835},
    {"Options", 3480, 2565},      {"NotCorrect", 2955, 1485}, {"Finished", 2955, 2025},
    {"PrintOptions", 3240, 2175},
};

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startUp_ = std::make_unique<StartUp>([] { return std::unique_ptr<QWidget>(); });
    readMe_ = std::make_unique<ReadMe>(nullptr);
    main_ = MakeMainWindow(RandomSource::Replay(1));
    options_ = std::make_unique<Options>(nullptr);
    notCorrect_ = std::make_unique<NotCorrect>(nullptr);
    finished_ = std::make_unique<Finished>(nullptr);
    printOptions_ = std::make_unique<PrintOptions>(nullptr);
  }

  QWidget* Window(const QString& name) const {
    for (QWidget* w :
         {static_cast<QWidget*>(startUp_.get()), static_cast<QWidget*>(readMe_.get()),
          static_cast<QWidget*>(main_.get()), static_cast<QWidget*>(options_.get()),
          static_cast<QWidget*>(notCorrect_.get()), static_cast<QWidget*>(finished_.get()),
          static_cast<QWidget*>(printOptions_.get())})
      if (w->objectName() == name) return w;
    return nullptr;
  }

  std::unique_ptr<StartUp> startUp_;
  std::unique_ptr<ReadMe> readMe_;
  std::unique_ptr<Sudoku3> main_;
  std::unique_ptr<Options> options_;
  std::unique_ptr<NotCorrect> notCorrect_;
  std::unique_ptr<Finished> finished_;
  std::unique_ptr<PrintOptions> printOptions_;
};

QString Caption(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  return QString();
}

TEST_F(LayoutTest, ControlsHaveTheirDesignedPlaceCaptionAndFont) {
  for (const Control& c : kControls) {
    SCOPED_TRACE(std::string(c.window) + "." + c.name);
    QWidget* window = Window(QString::fromLatin1(c.window));
    ASSERT_NE(window, nullptr);
    auto* w = window->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(w, nullptr);
    // Places are relative to the window or, in the light grey dialogs, to
    // their client area inside the border they draw.
    const auto* dialog = qobject_cast<const FramedDialog*>(window);
    const bool inClientArea = w->parentWidget() == (dialog ? dialog->client() : window);
    const int inset = inClientArea ? 0 : kPanelBorder;
    EXPECT_EQ(w->geometry(), TwipsRect(c.left, c.top, c.width, c.height).translated(inset, inset));
    if (c.caption) {
      EXPECT_EQ(Caption(w), QString::fromUtf8(c.caption));
    }
    if (c.family) {
      EXPECT_EQ(w->font().family(), QString::fromLatin1(c.family));
      EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points);
      EXPECT_EQ(w->font().bold(), c.bold);
    }
  }
}

TEST_F(LayoutTest, WindowsHaveTheirDesignedClientSize) {
  for (const WindowSize& s : kWindowSizes) {
    SCOPED_TRACE(s.window);
    QWidget* window = Window(QString::fromLatin1(s.window));
    ASSERT_NE(window, nullptr);
    const auto* dialog = qobject_cast<const FramedDialog*>(window);
    EXPECT_EQ((dialog ? dialog->client() : window)->size(), QSize(Twips(s.width), Twips(s.height)));
  }
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Gridwright"));
  EXPECT_FALSE(main_->windowIcon().isNull());
  EXPECT_FALSE(startUp_->windowIcon().isNull());
  EXPECT_EQ(main_->font().family(), QStringLiteral("Times New Roman"));
  EXPECT_DOUBLE_EQ(main_->font().pointSizeF(), 14.25);
}

TEST_F(LayoutTest, WindowFramesAreAsDesigned) {
  // Start window: no title bar, not in the task bar. Dialogs: no title bar.
  EXPECT_TRUE(startUp_->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(startUp_->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  for (QWidget* dialog :
       {static_cast<QWidget*>(options_.get()), static_cast<QWidget*>(notCorrect_.get()),
        static_cast<QWidget*>(finished_.get()), static_cast<QWidget*>(printOptions_.get())}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    EXPECT_TRUE(dialog->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
  }
  // Information window: a tool window with a close box only.
  EXPECT_EQ(readMe_->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(readMe_->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(readMe_->windowFlags() & Qt::WindowMinMaxButtonsHint);
  // Main window: an ordinary resizable window.
  EXPECT_EQ(main_->minimumSize(), QSize(0, 0));
}

TEST_F(LayoutTest, BoardCellsAndPanelsTileTheBoard) {
  for (int f = 0; f < 9; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(main_->frame(f)->geometry(),
              TwipsRect(240 + 1830 * (f % 3), 240 + 1440 * (f / 3), 1845, 1485));
    EXPECT_EQ(main_->frame(f)->objectName(), QStringLiteral("Frame(%1)").arg(f));
  }
  for (CellIndex i = 0; i < 81; ++i) {
    SCOPED_TRACE(i);
    const int row = i / 9, column = i % 9;
    QLineEdit* entry = main_->entryBox(i);
    QLabel* label = main_->cellLabel(i);
    EXPECT_EQ(entry->parentWidget(), main_->frame(3 * (row / 3) + column / 3));
    const QRect place = TwipsRect(600 * (column % 3), 480 * (row % 3), 615, 495)
                            .translated(kPanelBorder, kPanelBorder);
    EXPECT_EQ(entry->geometry(), place);
    EXPECT_EQ(label->geometry(), place);
    EXPECT_EQ(entry->maxLength(), 1);
    EXPECT_EQ(entry->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(entry->font().pointSizeF(), 14.25);
    EXPECT_TRUE(entry->font().bold());
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(entry->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
  }
  // The three cells of a panel row fill its inside exactly.
  EXPECT_EQ(main_->entryBox(2)->geometry().right() + 1 + kPanelBorder, main_->frame(0)->width());
  EXPECT_EQ(main_->entryBox(20)->geometry().bottom() + 1 + kPanelBorder, main_->frame(0)->height());
}

TEST_F(LayoutTest, FixedColours) {
  const QColor lightGrey(224, 224, 224), silver(192, 192, 192), blue(0, 0, 255);
  EXPECT_EQ(startUp_->palette().color(QPalette::Window), lightGrey);
  EXPECT_EQ(options_->palette().color(QPalette::Window), lightGrey);
  EXPECT_EQ(notCorrect_->palette().color(QPalette::Window), lightGrey);
  EXPECT_EQ(printOptions_->palette().color(QPalette::Window), lightGrey);
  auto choices = options_->findChildren<QAbstractButton*>();
  choices += printOptions_->findChildren<QAbstractButton*>();
  for (auto* choice : choices) {
    if (qobject_cast<QPushButton*>(choice)) continue;
    SCOPED_TRACE(choice->objectName().toStdString());
    EXPECT_TRUE(choice->autoFillBackground());
    EXPECT_EQ(choice->palette().color(choice->backgroundRole()), lightGrey);
  }
  for (QPushButton* b : main_->findChildren<QPushButton*>()) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_EQ(b->palette().color(QPalette::Button), silver);
  }
  for (auto* l : readMe_->findChildren<QLabel*>())
    EXPECT_EQ(l->palette().color(QPalette::Window), QColor(255, 255, 255));
  EXPECT_EQ(main_->entryBox(0)->palette().color(QPalette::Active, QPalette::Text), blue);
}

TEST_F(LayoutTest, MainWindowOpensWithOnlyMakePuzzleEnabled) {
  main_->show();
  EXPECT_TRUE(main_->makePuzzleButton()->isEnabled());
  EXPECT_FALSE(main_->checkButton()->isEnabled());
  EXPECT_FALSE(main_->hintButton()->isEnabled());
  EXPECT_FALSE(main_->printButton()->isEnabled());
  EXPECT_FALSE(main_->blankEntryPanel()->isVisible());
  EXPECT_FALSE(main_->waitBox()->isVisible());
  for (CellIndex i = 0; i < 81; ++i) {
    EXPECT_TRUE(main_->entryBox(i)->isVisible());
    EXPECT_FALSE(main_->entryBox(i)->isEnabled());
    EXPECT_TRUE(main_->entryBox(i)->text().isEmpty());
  }
  for (QTimer* t : {main_->timerMakePuzzle(), main_->timerCheck(), main_->timerHint()})
    EXPECT_FALSE(t->isActive());
  EXPECT_EQ(main_->timerMakePuzzle()->interval(), 20);
  EXPECT_EQ(main_->timerCheck()->interval(), 20);
  EXPECT_EQ(main_->timerHint()->interval(), 60000);
}

TEST_F(LayoutTest, TabOrderRunsPanelsMakePuzzleCellsThenTheButtons) {
  std::vector<QString> expected;
  for (int f = 0; f < 9; ++f) expected.push_back(QStringLiteral("Frame(%1)").arg(f));
  expected.push_back(QStringLiteral("Command1"));
  for (int cell : {20, 19, 18, 11, 10, 9, 2, 1, 0, 23, 22, 21, 14, 13, 12, 5, 4, 3})
    expected.push_back(QStringLiteral("Text1(%1)").arg(cell));
  for (int cell : {6, 7, 8, 15, 16, 17, 24, 25, 26})  // panel 2 in reading order
    expected.push_back(QStringLiteral("Text1(%1)").arg(cell));
  std::vector<QString> chain;
  QWidget* w = main_->frame(0);
  for (size_t k = 0; k < expected.size(); ++k, w = w->nextInFocusChain()) {
    while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
    chain.push_back(w->objectName());
  }
  EXPECT_EQ(chain, expected);
  // The tail: the last panel's last cell, then the buttons and the blank-grid panel.
  std::vector<QString> tail;
  for (w = main_->entryBox(80)->nextInFocusChain(); tail.size() < 6; w = w->nextInFocusChain())
    if (w->focusPolicy() != Qt::NoFocus) tail.push_back(w->objectName());
  EXPECT_EQ(tail, (std::vector<QString>{"Command2", "Command3", "Command4", "Picture1", "Command5",
                                        "Command6"}));
}

}  // namespace
}  // namespace gridwright
