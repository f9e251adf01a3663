// The windows as designed: every control built as its window's table says,
// the rules the tables keep without stating them (inside the parent, apart
// from its siblings, room for its caption), the window flags, the board's
// cells and the fixed colours. Places are in twips and map to logical pixels
// at 15 twips a pixel.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <set>
#include <vector>

#include "making/random_source.h"
#include "play/framed_dialog.h"
#include "play/message_dialogs.h"
#include "play/options_dialog.h"
#include "play/print_options.h"
#include "play/sudoku3.h"
#include "play/twips.h"
#include "play/window_layout.h"
#include "shell/main_window.h"
#include "shell/read_me.h"
#include "shell/start_up.h"

namespace gridwright {
namespace {

// The cases sit on either side of the half-pixel point: 7 twips is 7/15 = 0.47 px and gives 0, 8
// twips is 0.53 px and gives 1. So truncation would fail on 8 and on 475 (31.67 px, expected 32),
// while 6045 is exactly 403 px.
TEST(TwipsTest, RoundsToTheNearestPixel) {
  EXPECT_EQ(Twips(0), 0);
  EXPECT_EQ(Twips(15), 1);
  EXPECT_EQ(Twips(240), 16);
  EXPECT_EQ(Twips(7), 0);     // 0.47 px
  EXPECT_EQ(Twips(8), 1);     // 0.53 px
  EXPECT_EQ(Twips(475), 32);  // 31.67 px
  EXPECT_EQ(Twips(6045), 403);
}

// Children of panels with a one-pixel border sit one pixel further in.
constexpr int kPanelBorder = 1;

// Builds one of each window afresh for every test in SetUp. Each is held by a unique_ptr, so all
// of them are destroyed when the test ends and none carries state into the next test.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda handed to StartUp returns an empty unique_ptr; only the start window itself is
    // examined here.
    startUp_ = std::make_unique<StartUp>([] { return std::unique_ptr<QWidget>(); });
    readMe_ = std::make_unique<ReadMe>(nullptr);
    main_ = MakeMainWindow(RandomSource::Replay(1));
    options_ = std::make_unique<Options>(nullptr);
    notCorrect_ = std::make_unique<NotCorrect>(nullptr);
    finished_ = std::make_unique<Finished>(nullptr);
    printOptions_ = std::make_unique<PrintOptions>(nullptr);
  }

  // Each window with its table.
  std::vector<std::pair<QWidget*, WindowLayout>> Windows() const {
    // Pairs each built window with its table; the table-driven tests below check only the windows
    // listed here, so a window added to the fixture is unchecked until it is also added to this
    // list.
    return {{startUp_.get(), StartUpLayout()},          {readMe_.get(), ReadMeLayout()},
            {main_.get(), MainWindowLayout()},          {options_.get(), OptionsLayout()},
            {notCorrect_.get(), NotCorrectLayout()},    {finished_.get(), FinishedLayout()},
            {printOptions_.get(), PrintOptionsLayout()}};
  }

  std::unique_ptr<StartUp> startUp_;
  std::unique_ptr<ReadMe> readMe_;
  std::unique_ptr<Sudoku3> main_;
  std::unique_ptr<Options> options_;
  std::unique_ptr<NotCorrect> notCorrect_;
  std::unique_ptr<Finished> finished_;
  std::unique_ptr<PrintOptions> printOptions_;
};

// Where a window's controls lie: the window or a light grey dialog's client area.
QWidget* ClientArea(QWidget* window) {
  // qobject_cast yields null for anything that is not a FramedDialog, so plain windows are their
  // own client area.
  const auto* dialog = qobject_cast<const FramedDialog*>(window);
  return dialog ? dialog->client() : window;
}

// A label or button gives its text; every other kind, such as a panel or focus sink, gives an
// empty string, which is what its table caption must then hold.
QString Caption(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  return QString();
}

// Each case tests the widget's class against the kind written in the table row.
bool KindMatches(const QWidget* w, ControlKind kind) {
  switch (kind) {
    case ControlKind::kPanel:
      // QLabel derives from QFrame, so without the second test a label would also pass as a panel.
      return qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w);
    case ControlKind::kButton:
      return qobject_cast<const QPushButton*>(w);
    case ControlKind::kLabel:
      return qobject_cast<const QLabel*>(w);
    case ControlKind::kOptionButton:
      return qobject_cast<const QRadioButton*>(w);
    case ControlKind::kCheckBox:
      return qobject_cast<const QCheckBox*>(w);
    case ControlKind::kFocusSink:
      // Compares the exact meta-object, so only a plain QWidget counts; any subclass fails.
      return w->metaObject() == &QWidget::staticMetaObject;
  }
  // Reached only for a value outside the enumeration.
  return false;
}

// The room a caption has inside its control, and the flags it is drawn with.
QRect CaptionRoom(const QWidget* w, int* flags) {
  // Labels draw inside contentsRect, which leaves out any frame and margins, using their own
  // alignment plus word wrap when it is on.
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    *flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->contentsRect();
  }
  *flags = Qt::AlignCenter;
  // Push buttons get a two-pixel inset on each side and centred text.
  if (qobject_cast<const QPushButton*>(w)) return w->rect().adjusted(2, 2, -2, -2);
  // Option buttons and check boxes: the indicator and its spacing first.
  QStyleOptionButton option;
  // The metrics are asked of the widget's own style, so the indicator room follows the platform
  // style in use.
  option.initFrom(w);
  const QStyle* style = w->style();
  const bool radio = qobject_cast<const QRadioButton*>(w);
  // The caption starts after the indicator and its spacing; with, say, a 13-pixel indicator and 4
  // pixels of spacing, the room begins 17 pixels in from the left.
  const int indicator =
      style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                         &option, w) +
      style->pixelMetric(
          radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &option, w);
  *flags = Qt::AlignLeft | Qt::AlignVCenter;
  return w->rect().adjusted(indicator, 0, 0, 0);
}

// For every window: its object name and client size come from the table, and each control row is
// looked up by name and checked for kind, parent, geometry, caption and, when given, font.
TEST_F(LayoutTest, ControlsAreBuiltAsTheirTablesSay) {
  for (const auto& [window, layout] : Windows()) {
    ASSERT_EQ(window->objectName(), QString::fromLatin1(layout.name));
    EXPECT_EQ(ClientArea(window)->size(), TwipsSize(layout.twips)) << layout.name;
    for (const ControlRow& c : layout.controls) {
      SCOPED_TRACE(std::string(layout.name) + "." + c.name);
      auto* w = window->findChild<QWidget*>(QString::fromLatin1(c.name));
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(KindMatches(w, c.kind));
      // A row without a parent belongs directly to the window's client area.
      QWidget* parent = c.parent ? window->findChild<QWidget*>(QString::fromLatin1(c.parent))
                                 : ClientArea(window);
      EXPECT_EQ(w->parentWidget(), parent);
      // Only children of a panel are shifted by the panel's border; controls on the client area
      // sit exactly where the twips say.
      const int inset = c.parent ? kPanelBorder : 0;
      EXPECT_EQ(w->geometry(),
                TwipsRect(c.left, c.top, c.width, c.height).translated(inset, inset));
      EXPECT_EQ(Caption(w), c.caption);
      // The font is checked only for rows whose table names a family; the other rows keep whatever
      // font they inherit.
      if (c.font.family) {
        EXPECT_EQ(w->font().family(), QString::fromLatin1(c.font.family));
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.font.points);
        EXPECT_EQ(w->font().bold(), c.font.bold);
      }
    }
  }
  // Row 1 of the start table must be Label4, with a caption beginning "Version ".
  const WindowLayout start = StartUpLayout();
  EXPECT_TRUE(start.controls[1].caption.startsWith(QStringLiteral("Version ")));
  EXPECT_EQ(QString::fromLatin1(start.controls[1].name), QStringLiteral("Label4"));
}

// Two table rules checked together: each control lies inside its parent, and two siblings overlap
// only when the table's overlap list names the pair.
TEST_F(LayoutTest, ControlsLieInsideTheirParentAndApartUnlessTheTableSaysSo) {
  // The message lines of NotCorrect and Finished are 60 twips wider than
  // the dialog, as designed.
  const std::set<std::string> wider = {"NotCorrect.Label1", "Finished.Label1", "Finished.Label2"};
  for (const auto& [window, layout] : Windows()) {
    std::vector<QWidget*> built;
    for (const ControlRow& c : layout.controls) {
      SCOPED_TRACE(std::string(layout.name) + "." + c.name);
      QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(c.name));
      built.push_back(w);
      // Panel children must fit within the contents rectangle, so they may not cover the panel's
      // border.
      const QRect inside =
          c.parent ? w->parentWidget()->contentsRect() : ClientArea(window)->rect();
      if (!wider.count(std::string(layout.name) + "." + c.name)) {
        EXPECT_TRUE(inside.contains(w->geometry())) << "outside its parent";
      }
    }
    // Each unordered pair of controls sharing a parent is checked once. An undeclared overlap
    // fails, and so does a declared pair that no longer touches.
    for (size_t a = 0; a < built.size(); ++a) {
      for (size_t b = a + 1; b < built.size(); ++b) {
        if (built[a]->parentWidget() != built[b]->parentWidget()) continue;
        const std::string first = layout.controls[a].name, second = layout.controls[b].name;
        bool declared = false;
        // The overlap list may name a pair in either order.
        for (const auto& [x, y] : layout.overlaps)
          declared = declared || (first == x && second == y) || (first == y && second == x);
        SCOPED_TRACE(std::string(layout.name) + ": " + first + " and " + second);
        EXPECT_EQ(built[a]->geometry().intersects(built[b]->geometry()), declared);
        // Where a later control covers an earlier label, the label's text
        // ends above it.
        if (declared) {
          // Only the earlier control of the pair is tested as a label. Its text is measured in its
          // own coordinates and then moved by the label's position into the parent's coordinates,
          // where the later control's geometry lies.
          if (auto* label = qobject_cast<QLabel*>(built[a]); label && !label->text().isEmpty()) {
            int flags = 0;
            const QRect room = CaptionRoom(label, &flags);
            const QRect text = QFontMetrics(label->font()).boundingRect(room, flags, label->text());
            EXPECT_FALSE(text.translated(label->pos()).intersects(built[b]->geometry()));
          }
        }
      }
    }
  }
}

// Measures the table's caption in the font the widget actually got. The trace names the family
// resolved by QFontInfo, which may differ from the one requested if that family is missing.
TEST_F(LayoutTest, EveryCaptionFitsItsControlInTheResolvedFont) {
  for (const auto& [window, layout] : Windows()) {
    for (const ControlRow& c : layout.controls) {
      if (c.caption.isEmpty()) continue;
      SCOPED_TRACE(std::string(layout.name) + "." + c.name + " in " +
                   QFontInfo(window->findChild<QWidget*>(QString::fromLatin1(c.name))->font())
                       .family()
                       .toStdString());
      QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(c.name));
      int flags = 0;
      const QRect room = CaptionRoom(w, &flags);
      const QRect text = QFontMetrics(w->font()).boundingRect(room, flags, c.caption);
      // Width and height are checked separately, so a caption that wraps into too many lines fails
      // on its height.
      EXPECT_LE(text.width(), room.width());
      EXPECT_LE(text.height(), room.height());
    }
  }
}

TEST_F(LayoutTest, MainWindowTitleIconAndFont) {
  EXPECT_EQ(main_->windowTitle(), QStringLiteral("Gridwright"));
  EXPECT_FALSE(main_->windowIcon().isNull());
  EXPECT_FALSE(startUp_->windowIcon().isNull());
  EXPECT_EQ(main_->font().family(), QStringLiteral("Times New Roman"));
  EXPECT_DOUBLE_EQ(main_->font().pointSizeF(), 14.25);
}

TEST_F(LayoutTest, WindowFramesAreAsDesigned) {
  // Start window: no title bar, not in the task bar. Dialogs: no title bar.
  EXPECT_TRUE(startUp_->windowFlags() & Qt::FramelessWindowHint);
  // WindowType_Mask keeps only the window-type bits, so hints such as FramelessWindowHint do not
  // disturb the comparison with Qt::Tool.
  EXPECT_EQ(startUp_->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  for (QWidget* dialog :
       {static_cast<QWidget*>(options_.get()), static_cast<QWidget*>(notCorrect_.get()),
        static_cast<QWidget*>(finished_.get()), static_cast<QWidget*>(printOptions_.get())}) {
    SCOPED_TRACE(dialog->objectName().toStdString());
    // Without CustomizeWindowHint, Qt would supply the default title-bar hints, so clearing the
    // title and close hints would have no effect.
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

// Panels step 1830 twips across and 1440 down but are 1845 by 1485 twips, so neighbours share 15
// twips (one pixel) of border. Panel 4, for example, starts at 2070, 1680 twips.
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
    // The panel index comes from the row band and column band: cell 40 is row 4, column 4, so it
    // is in panel 3*1 + 1 = 4.
    EXPECT_EQ(entry->parentWidget(), main_->frame(3 * (row / 3) + column / 3));
    // Cells step 600 by 480 twips but are 615 by 495, so neighbouring cells also share a one-pixel
    // edge. Cell 40 (row 4, column 4) sits at 600, 480 twips inside panel 4, then one pixel
    // further in.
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
    // Push buttons are skipped; only option buttons and check boxes must fill their own
    // background.
    if (qobject_cast<QPushButton*>(choice)) continue;
    SCOPED_TRACE(choice->objectName().toStdString());
    // Without autoFillBackground, the light grey in the palette would never be painted behind the
    // choice.
    EXPECT_TRUE(choice->autoFillBackground());
    EXPECT_EQ(choice->palette().color(choice->backgroundRole()), lightGrey);
  }
  for (QPushButton* b : main_->findChildren<QPushButton*>()) {
    SCOPED_TRACE(b->objectName().toStdString());
    EXPECT_EQ(b->palette().color(QPalette::Button), silver);
  }
  for (auto* l : readMe_->findChildren<QLabel*>())
    EXPECT_EQ(l->palette().color(QPalette::Window), QColor(255, 255, 255));
  // The blue is checked in the Active colour group, the one used while the window has focus.
  EXPECT_EQ(main_->entryBox(0)->palette().color(QPalette::Active, QPalette::Text), blue);
}

TEST_F(LayoutTest, MainWindowOpensWithOnlyMakePuzzleEnabled) {
  // The window is shown first, because isVisible is false for every child of a window that has
  // never been shown.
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
  // No timer runs before the first request. Their intervals are fixed even so: 20 ms for making
  // and checking, and a minute for the hint.
  for (QTimer* t : {main_->timerMakePuzzle(), main_->timerCheck(), main_->timerHint()})
    EXPECT_FALSE(t->isActive());
  EXPECT_EQ(main_->timerMakePuzzle()->interval(), 20);
  EXPECT_EQ(main_->timerCheck()->interval(), 20);
  EXPECT_EQ(main_->timerHint()->interval(), 60000);
}

// Walks the focus chain from the first panel and skips widgets that cannot take focus. The nine
// panels and Command1 come first, then the cells of panels 0 and 1 from bottom right to top left,
// then panel 2 in reading order.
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
  // After the chain advances, the inner loop moves past any NoFocus widgets, so every recorded
  // name belongs to a widget that can take focus.
  for (size_t k = 0; k < expected.size(); ++k, w = w->nextInFocusChain()) {
    while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
    chain.push_back(w->objectName());
  }
  EXPECT_EQ(chain, expected);
  // The tail: the last panel's last cell, then the buttons and the blank-grid panel.
  std::vector<QString> tail;
  // Collects the first six focusable widgets after the last cell, entry box 80.
  for (w = main_->entryBox(80)->nextInFocusChain(); tail.size() < 6; w = w->nextInFocusChain())
    if (w->focusPolicy() != Qt::NoFocus) tail.push_back(w->objectName());
  EXPECT_EQ(tail, (std::vector<QString>{"Command2", "Command3", "Command4", "Picture1", "Command5",
                                        "Command6"}));
}

}  // namespace
}  // namespace gridwright
