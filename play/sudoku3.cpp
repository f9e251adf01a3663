#include "play/sudoku3.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>

#include "play/cell_entry_box.h"
#include "play/cell_speech.h"
#include "play/entry_keys.h"
#include "play/focus_marks.h"
#include "play/handler_timer.h"
#include "play/look.h"
#include "play/puzzle_paste.h"
#include "play/sound_cue_player.h"
#include "play/twips.h"
#include "play/widget_dialog_host.h"
#include "play/window_event_tap.h"
#include "play/window_layout.h"
#include "print/printer_session.h"

namespace gridwright {

namespace {

QString CellName(const char* kind, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(kind)).arg(index);
}

}  // namespace

WindowLayout MainWindowLayout() {
  using K = ControlKind;
  return {"Sudoku3",
          {6045, 5835},
          {
              {"Command1", K::kButton, nullptr, 75, 4800, 1575, 495, "Make Puzzle", kComicFont},
              {"Command2", K::kButton, nullptr, 1755, 4800, 1335, 495, "Check", kComicFont},
              {"Command4", K::kButton, nullptr, 3195, 4800, 1335, 495, "Hint", kComicFont},
              {"Command3", K::kButton, nullptr, 4635, 4800, 1335, 495, "Print", kComicFont},
              // Blank-grid entry: in place of the button row.
              {"Picture1", K::kPanel, nullptr, 240, 4740, 5505, 615, {}, {}},
              {"Command6", K::kButton, "Picture1", 180, 45, 1215, 495, "Cancel", kComicFont},
              {"Label1", K::kLabel, "Picture1", 1440, 120, 2625, 375, "Enter fixed numbers.",
               kComicFont},
              {"Command5", K::kButton, "Picture1", 4080, 45, 1215, 495, "Finished", kComicFont},
              // While a puzzle is made: over the middle of the board.
              {"WaitBox", K::kPanel, nullptr, 1680, 1440, 2730, 1575, {}, {}},
              {"Label4", K::kLabel, "WaitBox", 0, 240, 2700, 375, "Making up puzzle", kComicFont},
              {"Label5", K::kLabel, "WaitBox", 180, 720, 2340, 615, "Please wait.", kComicFont},
          },
          {{"Picture1", "Command1"},
           {"Picture1", "Command2"},
           {"Picture1", "Command4"},
           {"Picture1", "Command3"}}};
}

std::pair<QString, QString> WaitPanelTexts(bool symmetrical, std::optional<Level> level) {
  const QString making = QStringLiteral("Making up puzzle.");
  const QString patient = QStringLiteral("Please be patient.");
  if (!symmetrical) {
    if (level == Level::kDifficult) return {making, patient};
    return {making, QStringLiteral("Please wait.")};
  }
  if (level == Level::kModerate)
    return {patient, QStringLiteral("This might take a little while.")};
  if (level == Level::kDifficult)
    return {patient, QStringLiteral("This could take quite some time.")};
  return {making, QStringLiteral("Please wait.")};
}

Sudoku3::Sudoku3(RandomSource random, std::unique_ptr<DialogHost> dialogs, TimerIntervals intervals,
                 QWidget* parent)
    : QWidget(parent),
      random_(std::move(random)),
      intervals_(intervals),
      dialogs_(std::move(dialogs)),
      endProgram_([] { QCoreApplication::exit(0); }) {
  setObjectName(QStringLiteral("Sudoku3"));
  setWindowTitle(QStringLiteral("Gridwright"));
  setWindowIcon(look::ProgramIcon());
  setFont(look::Font(QStringLiteral("Times New Roman"), 14.25));
  resize(TwipsSize(MainWindowLayout().twips));
  if (!dialogs_) {
    auto host = std::make_unique<WidgetDialogHost>(this, intervals_);
    host->setPrintEmptyGrid([this](QWidget* dialog) { PrintBlankGrid(dialog); });
    dialogs_ = std::move(host);
  }
  printer_ = std::make_unique<PrinterSession>();
  cues_ = new SoundCuePlayer(this);
  // The audio output opens once the window is up, not during start-up.
  QTimer::singleShot(0, cues_, &SoundCuePlayer::Prepare);
  state_.blankCellLabel = [this](CellIndex c) { BlankCellLabel(c); };

  BuildBoard();
  BuildButtonsAndPanels();
  SetTabOrder();

  makePuzzleTimer_ = MakeHandlerTimer(this, "TimerMakePuzzle", intervals_.makePuzzleMs,
                                      &Sudoku3::TimerMakePuzzleFired);
  checkTimer_ = MakeHandlerTimer(this, "TimerCheck", intervals_.checkMs, &Sudoku3::TimerCheckFired);
  hintTimer_ = MakeHandlerTimer(this, "TimerHint", intervals_.hintMs, &Sudoku3::TimerHintFired);

  // Opening the window: every entry box blue and disabled, so that no cell
  // can take the focus until a puzzle is on the board.
  for (CellIndex i = 0; i < kCellCount; ++i) {
    look::SetTextColour(entryBoxes_[i], QColor(look::kBlue));
    entryBoxes_[i]->setEnabled(board_.cell(i).entryEnabled);
  }
  board_.setObserver([this](CellIndex i, const BoardCell& before, const BoardCell& after) {
    CellChanged(i, before, after);
  });

  new FocusMarks(this);
  look::CentreOnScreen(this);

  // The window sees every typed character before the focused control.
  new WindowEventTap(
      this, [this](QObject* watched, QEvent* event) { return WindowEvent(watched, event); });
}

Sudoku3::~Sudoku3() = default;

QLineEdit* Sudoku3::entryBox(CellIndex i) const { return entryBoxes_[i]; }

void Sudoku3::setEndProgram(std::function<void()> endProgram) {
  endProgram_ = std::move(endProgram);
}

void Sudoku3::BuildBoard() {
  const QFont cellFont = look::Font(QStringLiteral("Times New Roman"), kCellPoints, true);
  for (int f = 0; f < 9; ++f) {
    auto* frame = new QFrame(this);
    frame->setObjectName(CellName("Frame", f));
    frame->setGeometry(TwipsRect(240 + 1830 * (f % 3), 240 + 1440 * (f / 3), 1845, 1485));
    look::SetSunkenBorder(frame);
    look::SetSystemWindowBackground(frame);
    frame->setFocusPolicy(Qt::TabFocus);  // panels take the focus, cells do not get it then
    boxPanels_[f] = frame;
  }
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const int row = i / 9, column = i % 9;
    QFrame* frame = boxPanels_[BoxOf(i)];
    const QRect place =
        look::InPanel(frame, TwipsRect(600 * (column % 3), 480 * (row % 3), 615, 495));

    auto* label = new QLabel(frame);  // made first: the entry box covers it
    label->setObjectName(CellName("Box", i));
    label->setGeometry(place);
    label->setFont(cellFont);
    label->setAlignment(Qt::AlignCenter);
    look::SetSunkenBorder(label);
    look::SetSystemWindowBackground(label);
    cellLabels_[i] = label;

    auto* entry = new CellEntryBox(frame);
    entry->setObjectName(CellName("Text1", i));
    entry->setGeometry(place);
    entry->setFont(cellFont);
    entry->setAlignment(Qt::AlignCenter);
    entry->setMaxLength(1);
    entry->setTextMargins(0, 0, 0, 0);
    // Disabled (at opening) as white as enabled: the board looks the same
    // in every phase.
    look::KeepBaseWhenDisabled(entry);
    // Characters reach the box only as key presses through the filter: no
    // paste by menu or drop, no input-method composition. The box's menu
    // event is the window's (WindowEvent): the pencil marks, never the
    // editing menu.
    entry->setContextMenuPolicy(Qt::DefaultContextMenu);
    entry->setAcceptDrops(false);
    entry->setAttribute(Qt::WA_InputMethodEnabled, false);
    entryBoxes_[i] = entry;
    connect(entry, &QLineEdit::textChanged, this, [this, i] { EntryChanged(i); });
    const QString spoken = SpokenCell(i, board_.cell(i), false);
    entry->setAccessibleName(spoken);
    label->setAccessibleName(spoken);
  }
  // The panels take the focus: a screen reader names the box.
  for (int f = 0; f < 9; ++f) boxPanels_[f]->setAccessibleName(QStringLiteral("Box %1").arg(f + 1));
}

void Sudoku3::BuildButtonsAndPanels() {
  const BuiltControls built = BuildControls(this, MainWindowLayout());
  makePuzzleButton_ = built.get<QPushButton>("Command1");
  checkButton_ = built.get<QPushButton>("Command2");
  hintButton_ = built.get<QPushButton>("Command4");
  printButton_ = built.get<QPushButton>("Command3");
  checkButton_->setEnabled(false);
  printButton_->setEnabled(false);
  hintButton_->setEnabled(false);

  blankEntryPanel_ = built.get<QFrame>("Picture1");
  blankEntryPanel_->setAccessibleName(QStringLiteral("Blank grid entry"));
  look::SetSystemWindowBackground(blankEntryPanel_);
  blankEntryPanel_->setFocusPolicy(Qt::TabFocus);
  cancelButton_ = built.get<QPushButton>("Command6");
  blankEntryCaption_ = built.get<QLabel>("Label1");
  look::SetSystemWindowBackground(blankEntryCaption_);
  finishedButton_ = built.get<QPushButton>("Command5");
  blankEntryPanel_->hide();

  waitBox_ = built.get<QFrame>("WaitBox");
  waitBox_->setAutoFillBackground(true);
  waitBox_->setCursor(Qt::WaitCursor);
  waitUpperLine_ = built.get<QLabel>("Label4");
  waitLowerLine_ = built.get<QLabel>("Label5");
  waitLowerLine_->setWordWrap(true);
  for (QLabel* line : {waitUpperLine_, waitLowerLine_})
    line->setForegroundRole(QPalette::WindowText);
  waitBox_->hide();

  for (QPushButton* button :
       {makePuzzleButton_, checkButton_, printButton_, hintButton_, finishedButton_, cancelButton_})
    button->setAutoDefault(true);  // Enter presses the focused button
  connect(makePuzzleButton_, &QPushButton::clicked, this, &Sudoku3::MakePuzzleClicked);
  connect(checkButton_, &QPushButton::clicked, this, &Sudoku3::CheckClicked);
  connect(printButton_, &QPushButton::clicked, this, &Sudoku3::PrintClicked);
  connect(hintButton_, &QPushButton::clicked, this, &Sudoku3::HintClicked);
  connect(finishedButton_, &QPushButton::clicked, this, &Sudoku3::FinishedClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &Sudoku3::CancelClicked);
}

void Sudoku3::SetTabOrder() {
  // Panels, "Make Puzzle", the cells panel by panel (panels 0 and 1 in
  // reverse reading order), "Check", "Print", "Hint", the blank-grid panel,
  // "Finished", "Cancel".
  std::vector<QWidget*> order(boxPanels_.begin(), boxPanels_.end());
  order.push_back(makePuzzleButton_);
  for (int f = 0; f < 9; ++f) {
    std::vector<CellIndex> cells(BoxCells(f).begin(), BoxCells(f).end());
    if (f < 2) std::reverse(cells.begin(), cells.end());
    for (CellIndex i : cells) order.push_back(entryBoxes_[i]);
  }
  for (QWidget* w : {static_cast<QWidget*>(checkButton_), static_cast<QWidget*>(printButton_),
                     static_cast<QWidget*>(hintButton_), static_cast<QWidget*>(blankEntryPanel_),
                     static_cast<QWidget*>(finishedButton_), static_cast<QWidget*>(cancelButton_)})
    order.push_back(w);
  for (size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

CellIndex Sudoku3::CellOfEntryBox(const QObject* widget) const {
  for (CellIndex i = 0; i < kCellCount; ++i)
    if (entryBoxes_[i] == widget) return i;
  return -1;
}

// ---------------------------------------------------------------- cell faces

void Sudoku3::CellChanged(CellIndex i, const BoardCell& before, const BoardCell& after) {
  CellEntryBox* entry = entryBoxes_[i];
  QLabel* label = cellLabels_[i];
  if (after.entryInk != before.entryInk)
    look::SetTextColour(entry, QColor(after.entryInk == EntryInk::kRed ? look::kRed : look::kBlue));
  if (after.entryPoints != before.entryPoints) {
    QFont font = entry->font();
    font.setPointSizeF(after.entryPoints);
    entry->setFont(font);
  }
  if (after.labelInk != before.labelInk) {
    look::SetTextColour(label,
                        QColor(after.labelInk == LabelInk::kGreen ? look::kGreen : look::kBlack));
  }
  if (after.labelText != before.labelText) label->setText(after.labelText);
  if (after.labelShown != before.labelShown) label->setVisible(after.labelShown);
  if (after.entryShown != before.entryShown) entry->setVisible(after.entryShown);
  if (after.entryEnabled != before.entryEnabled) entry->setEnabled(after.entryEnabled);
  entry->setMarks(after.marks);
  if (after.labelNote != before.labelNote) {
    label->setToolTip(after.labelNote);
    label->setAccessibleDescription(after.labelNote);
  }
  const QString spoken = SpokenCell(i, after, board_.play().blankEntryMode);
  if (entry->accessibleName() != spoken) {
    entry->setAccessibleName(spoken);
    label->setAccessibleName(spoken);
  }
  // A program-made text change runs the change handling, as typing does;
  // a change that came from the box itself is already there.
  if (entry->text() != after.entryText) entry->setText(after.entryText);
}

// ---------------------------------------------------------------- keyboard

bool Sudoku3::WindowEvent(QObject* watched, QEvent* event) {
  // The menu of an entry box (right button, menu key) is the pencil marks'.
  if (event->type() == QEvent::ContextMenu && CellOfEntryBox(watched) >= 0) {
    const CellIndex cell = CellOfEntryBox(watched);
    if (MarkableCell(cell)) ShowMarkMenu(cell, static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
  }
  // The middle button pastes the X selection into a line edit: characters
  // reach an entry box only through the filter below.
  if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
      CellOfEntryBox(watched) >= 0) {
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = *static_cast<QKeyEvent*>(event);
  const int code = TypedCharCode(key);

  // Window shortcuts: they run their operation and never reach the focused
  // control (an entry box would discard them anyway, and must not copy).
  switch (code) {
    case kCodeCtrlC:
      CopyPuzzlePicture();
      return true;
    case kCodeCtrlD:
      CopySolutionPicture();
      return true;
    case kCodeCtrlE:
      PuzzleRecordExport();
      return true;
    case kCodeCtrlV:
      PastePuzzle();
      return true;
    case kCodeCtrlY:
      RedoChange();
      return true;
    case kCodeCtrlZ:
      if (key.modifiers() & Qt::ShiftModifier) {
        RedoChange();
      } else {
        UndoChange();
      }
      return true;
    default:
      break;
  }

  // A key that an entry box ignores travels on to its panel and the
  // window; only the entry box itself applies the cell rules.
  const CellIndex cell = CellOfEntryBox(watched);
  if (cell < 0) return false;
  // Ctrl+1..9: a pencil mark in an empty cell; never typed.
  if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_1 && key.key() <= Qt::Key_9) {
    if (MarkableCell(cell)) board_.ToggleMark(cell, static_cast<Digit>(key.key() - Qt::Key_0));
    return true;
  }
  // Each key press in a box is one step of the undo history.
  board_.BeginStep();
  // Paste and cut by keys that type no character (Shift+Insert,
  // Shift+Delete) would change the box past the filter.
  if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut)) return true;
  if (code != 0) return !CharacterTyped(cell, code);
  if (ArrowStep(key.key()) != 0) MoveFocus(cell, key.key());
  return false;  // the key goes on to the box as usual
}

bool Sudoku3::CharacterTyped(CellIndex i, int code) {
  const FilterOutcome outcome = FilterCharacter(code, board_.play().blankEntryMode);
  board_.ApplyEntryEffect(i, outcome.effect);
  return outcome.passOn;
}

bool Sudoku3::MarkableCell(CellIndex i) const {
  const BoardCell& cell = board_.cell(i);
  return cell.entryShown && cell.entryEnabled && cell.entryText.isEmpty();
}

void Sudoku3::ShowMarkMenu(CellIndex i, QPoint at) {
  const int digit = dialogs_->runMarkMenu(board_.cell(i).marks, at);
  if (ending_ || digit < 1 || digit > 9 || !MarkableCell(i)) return;
  board_.ToggleMark(i, static_cast<Digit>(digit));
}

void Sudoku3::MoveFocus(CellIndex i, int qtKey) {
  const auto target =
      MoveFocusTarget(i, ArrowStep(qtKey), [this](CellIndex t) { return board_.EntryOpen(t); });
  if (target) entryBoxes_[*target]->setFocus();
}

void Sudoku3::EntryChanged(CellIndex i) {
  board_.TypeEntry(i, entryBoxes_[i]->text());
  checkTimer_->start();
  hintTimer_->stop();
  // While Hint is unavailable every change restarts its minute.
  if (!hintButton_->isEnabled()) hintTimer_->start();
}

// ---------------------------------------------------------------- making

void Sudoku3::MakePuzzleClicked() {
  options_.cancelled = false;
  hintTimer_->stop();
  dialogs_->runOptions(options_);
  if (ending_) return;  // the window was closed while the dialog was up
  checkTimer_->stop();
  if (options_.cancelled) {
    FinishBlankEntry();
    return;
  }
  StartRequest();
}

void Sudoku3::StartRequest() {
  hintButton_->setEnabled(false);
  printButton_->setEnabled(false);
  board_.play().autoCheckDone = false;
  makePuzzleButton_->setEnabled(false);
  ClearBoard();
  if (options_.blankGrid) {
    BeginBlankEntry();
  } else {
    board_.play().blankEntryMode = false;
    setCursor(Qt::WaitCursor);
    options_.cancelled = false;
    const auto [upper, lower] = WaitPanelTexts(options_.symmetrical, options_.level);
    waitUpperLine_->setText(upper);
    waitLowerLine_->setText(lower);
    waitBox_->show();
    makePuzzleTimer_->start();
  }
  board_.play().entriesCorrect = false;
  checkButton_->setEnabled(false);
}

void Sudoku3::TimerMakePuzzleFired() {
  makePuzzleTimer_->stop();
  givens_ = MakePuzzle(options_, state_, random_);
  setCursor(Qt::ArrowCursor);
  waitBox_->hide();
  boxPanels_[0]->setFocus();
  ShowPuzzle();
  hintButton_->setEnabled(false);
  hintTimer_->start();
  setCursor(Qt::ArrowCursor);
}

void Sudoku3::ClearBoard() { board_.Clear(); }

void Sudoku3::ShowPuzzle() {
  board_.ShowPuzzle(state_.grid, givens_);
  makePuzzleButton_->setEnabled(true);
  printButton_->setEnabled(true);
  hintTimer_->start();
}

void Sudoku3::BlankCellLabel(CellIndex c) { board_.BlankLabel(c); }

// ---------------------------------------------------------------- paste, undo

void Sudoku3::PastePuzzle() {
  if (makePuzzleTimer_->isActive()) return;  // a puzzle is on its way
  const ParseResult<Grid> puzzle = ReadPastedPuzzle(QGuiApplication::clipboard()->text());
  if (!puzzle) {
    PlaySoundCue(QStringLiteral("error"));
    dialogs_->showMessage(QString::fromStdString(puzzle.error()));
    return;
  }
  // As "Make Puzzle" with " Blank grid" and OK, then the digits typed in.
  hintTimer_->stop();
  checkTimer_->stop();
  options_.blankGrid = true;
  options_.cancelled = false;
  StartRequest();
  board_.EnterGivens(puzzle.value());
}

// The focus follows an undone or redone step to its cell, when that cell
// can hold it. Nothing to undo or redo: nothing happens.
void Sudoku3::UndoChange() { FocusChangedCell(board_.Undo()); }
void Sudoku3::RedoChange() { FocusChangedCell(board_.Redo()); }

void Sudoku3::FocusChangedCell(std::optional<CellIndex> cell) {
  if (cell && board_.cell(*cell).entryShown && board_.cell(*cell).entryEnabled)
    entryBoxes_[*cell]->setFocus();
}

// ---------------------------------------------------------------- recount, hint timer

void Sudoku3::TimerCheckFired() {
  checkTimer_->stop();
  CountFilledCells();
  const RecountDecision decision = board_.Recount(state_.filledCount);
  checkButton_->setEnabled(decision.enableCheck);
  if (decision.autoCheck) {
    CheckEntries();
    board_.play().autoCheckDone = true;
  }
}

void Sudoku3::CountFilledCells() { state_.filledCount = board_.CountFilled(); }
void Sudoku3::TimerHintFired() {
  hintTimer_->stop();
  PlaySoundCue(QStringLiteral("ding"));
  hintButton_->setEnabled(true);
}

void Sudoku3::CheckClicked() {
  checkButton_->setEnabled(false);
  CheckEntries();
}

void Sudoku3::HintClicked() { GiveHint(); }
void Sudoku3::PrintClicked() { PrintRequest(); }
void Sudoku3::FinishedClicked() { FinishBlankEntry(); }
void Sudoku3::CancelClicked() { CancelBlankEntry(); }

// ---------------------------------------------------------------- blank-grid entry

void Sudoku3::BeginBlankEntry() {
  board_.OpenEveryEntry();
  blankEntryPanel_->show();
  board_.play().blankEntryMode = true;
  makePuzzleButton_->hide();
  checkButton_->hide();
  printButton_->hide();
  hintButton_->setEnabled(false);
  hintButton_->hide();
  entryBoxes_[0]->setFocus();
}

void Sudoku3::CancelBlankEntry() {
  board_.CloseEveryEntry();
  blankEntryPanel_->hide();
  makePuzzleButton_->show();
  makePuzzleButton_->setEnabled(true);
  checkButton_->show();
  printButton_->show();
  hintButton_->show();
}

// ---------------------------------------------------------------- sound, closing

void Sudoku3::PlaySoundCue(const QString& name) { cues_->PlaySoundCue(name); }

void Sudoku3::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once, from any phase.
  ending_ = true;
  for (QTimer* timer : {makePuzzleTimer_, checkTimer_, hintTimer_}) timer->stop();
  // A dialog that is up goes with the window; its modal loop returns into
  // a handler that sees ending_ and stops.
  for (QDialog* dialog : findChildren<QDialog*>()) dialog->hide();
  event->accept();
  if (endProgram_) endProgram_();
}

}  // namespace gridwright
