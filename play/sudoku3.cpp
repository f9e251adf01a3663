#include "play/sudoku3.h"

#include <QApplication>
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

#include "play/entry_keys.h"
#include "play/focus_marks.h"
#include "play/look.h"
#include "play/sound_cue_player.h"
#include "play/twips.h"
#include "play/widget_dialog_host.h"
#include "print/printer_session.h"

namespace gridwright {

namespace {

constexpr qreal kCellPoints = 14.25;      // design size of the cell font
constexpr qreal kClearedCellPoints = 14;  // ClearBoard and "L"
constexpr qreal kMarkedGivenPoints = 18;  // "K"

QString CellName(const char* kind, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(kind)).arg(index);
}

QTimer* MakeTimer(QObject* parent, const QString& name, int interval) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(name);
  timer->setInterval(interval);
  return timer;
}

}  // namespace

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
  resize(Twips(6045), Twips(5835));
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
  play_.entryPoints.fill(kCellPoints);

  BuildBoard();
  BuildButtonsAndPanels();
  SetTabOrder();

  timerMakePuzzle_ = MakeTimer(this, QStringLiteral("TimerMakePuzzle"), intervals_.makePuzzleMs);
  timerCheck_ = MakeTimer(this, QStringLiteral("TimerCheck"), intervals_.checkMs);
  timerHint_ = MakeTimer(this, QStringLiteral("TimerHint"), intervals_.hintMs);
  connect(timerMakePuzzle_, &QTimer::timeout, this, &Sudoku3::TimerMakePuzzleFired);
  connect(timerCheck_, &QTimer::timeout, this, &Sudoku3::TimerCheckFired);
  connect(timerHint_, &QTimer::timeout, this, &Sudoku3::TimerHintFired);

  // Opening the window: every entry box blue and disabled, so that no cell
  // can take the focus until a puzzle is on the board.
  for (CellIndex i = 0; i < kCellCount; ++i) {
    SetEntryInk(i, EntryInk::kBlue);
    text1_[i]->setEnabled(false);
  }

  new FocusMarks(this);
  look::CentreOnScreen(this);

  // The window sees every typed character before the focused control.
  qApp->installEventFilter(this);
}

Sudoku3::~Sudoku3() = default;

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
    frames_[f] = frame;
  }
  for (CellIndex i = 0; i < kCellCount; ++i) {
    const int row = i / 9, column = i % 9;
    QFrame* frame = frames_[BoxOf(i)];
    const QRect place =
        look::InPanel(frame, TwipsRect(600 * (column % 3), 480 * (row % 3), 615, 495));

    auto* label = new QLabel(frame);  // made first: the entry box covers it
    label->setObjectName(CellName("Box", i));
    label->setGeometry(place);
    label->setFont(cellFont);
    label->setAlignment(Qt::AlignCenter);
    look::SetSunkenBorder(label);
    look::SetSystemWindowBackground(label);
    box_[i] = label;

    auto* entry = new QLineEdit(frame);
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
    // paste by menu or drop, no input-method composition.
    entry->setContextMenuPolicy(Qt::NoContextMenu);
    entry->setAcceptDrops(false);
    entry->setAttribute(Qt::WA_InputMethodEnabled, false);
    text1_[i] = entry;
    connect(entry, &QLineEdit::textChanged, this, [this, i] { EntryChanged(i); });
  }
}

void Sudoku3::BuildButtonsAndPanels() {
  const QFont comic = look::Font(QStringLiteral("Comic Sans MS"), 12);
  command1_ = look::MakeButton(this, QStringLiteral("Command1"), QStringLiteral("Make Puzzle"),
                               TwipsRect(75, 4800, 1575, 495), comic);
  command2_ = look::MakeButton(this, QStringLiteral("Command2"), QStringLiteral("Check"),
                               TwipsRect(1755, 4800, 1335, 495), comic);
  command4_ = look::MakeButton(this, QStringLiteral("Command4"), QStringLiteral("Hint"),
                               TwipsRect(3195, 4800, 1335, 495), comic);
  command3_ = look::MakeButton(this, QStringLiteral("Command3"), QStringLiteral("Print"),
                               TwipsRect(4635, 4800, 1335, 495), comic);
  command2_->setEnabled(false);
  command3_->setEnabled(false);
  command4_->setEnabled(false);

  picture1_ = new QFrame(this);
  picture1_->setObjectName(QStringLiteral("Picture1"));
  picture1_->setGeometry(TwipsRect(240, 4740, 5505, 615));
  look::SetSunkenBorder(picture1_);
  look::SetSystemWindowBackground(picture1_);
  picture1_->setFocusPolicy(Qt::TabFocus);
  command6_ = look::MakeButton(picture1_, QStringLiteral("Command6"), QStringLiteral("Cancel"),
                               look::InPanel(picture1_, TwipsRect(180, 45, 1215, 495)), comic);
  label1_ =
      look::MakeLabel(picture1_, QStringLiteral("Label1"), QStringLiteral("Enter fixed numbers."),
                      look::InPanel(picture1_, TwipsRect(1440, 120, 2625, 375)), comic);
  look::SetSystemWindowBackground(label1_);
  command5_ = look::MakeButton(picture1_, QStringLiteral("Command5"), QStringLiteral("Finished"),
                               look::InPanel(picture1_, TwipsRect(4080, 45, 1215, 495)), comic);
  picture1_->hide();

  waitBox_ = new QFrame(this);
  waitBox_->setObjectName(QStringLiteral("WaitBox"));
  waitBox_->setGeometry(TwipsRect(1680, 1440, 2730, 1575));
  look::SetSunkenBorder(waitBox_);
  waitBox_->setAutoFillBackground(true);
  waitBox_->setCursor(Qt::WaitCursor);
  label4_ = look::MakeLabel(waitBox_, QStringLiteral("Label4"), QStringLiteral("Making up puzzle"),
                            look::InPanel(waitBox_, TwipsRect(0, 240, 2700, 375)), comic);
  label5_ = look::MakeLabel(waitBox_, QStringLiteral("Label5"), QStringLiteral("Please wait."),
                            look::InPanel(waitBox_, TwipsRect(180, 720, 2340, 615)), comic);
  label5_->setWordWrap(true);
  for (QLabel* line : {label4_, label5_}) line->setForegroundRole(QPalette::WindowText);
  waitBox_->hide();

  for (QPushButton* button : {command1_, command2_, command3_, command4_, command5_, command6_})
    button->setAutoDefault(true);  // Enter presses the focused button
  connect(command1_, &QPushButton::clicked, this, &Sudoku3::MakePuzzleClicked);
  connect(command2_, &QPushButton::clicked, this, &Sudoku3::CheckClicked);
  connect(command3_, &QPushButton::clicked, this, &Sudoku3::PrintClicked);
  connect(command4_, &QPushButton::clicked, this, &Sudoku3::HintClicked);
  connect(command5_, &QPushButton::clicked, this, &Sudoku3::FinishedClicked);
  connect(command6_, &QPushButton::clicked, this, &Sudoku3::CancelClicked);
}

void Sudoku3::SetTabOrder() {
  // Panels, "Make Puzzle", the cells panel by panel (panels 0 and 1 in
  // reverse reading order), "Check", "Print", "Hint", the blank-grid panel,
  // "Finished", "Cancel".
  std::vector<QWidget*> order(frames_.begin(), frames_.end());
  order.push_back(command1_);
  for (int f = 0; f < 9; ++f) {
    std::vector<CellIndex> cells(BoxCells(f).begin(), BoxCells(f).end());
    if (f < 2) std::reverse(cells.begin(), cells.end());
    for (CellIndex i : cells) order.push_back(text1_[i]);
  }
  for (QWidget* w : {static_cast<QWidget*>(command2_), static_cast<QWidget*>(command3_),
                     static_cast<QWidget*>(command4_), static_cast<QWidget*>(picture1_),
                     static_cast<QWidget*>(command5_), static_cast<QWidget*>(command6_)})
    order.push_back(w);
  for (size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

CellIndex Sudoku3::CellOfEntryBox(const QObject* widget) const {
  for (CellIndex i = 0; i < kCellCount; ++i)
    if (text1_[i] == widget) return i;
  return -1;
}

// ---------------------------------------------------------------- cell faces

void Sudoku3::SetEntryInk(CellIndex i, EntryInk ink) {
  play_.entryInk[i] = ink;
  look::SetTextColour(text1_[i], QColor(ink == EntryInk::kRed ? look::kRed : look::kBlue));
}

void Sudoku3::SetEntryPoints(CellIndex i, qreal points) {
  play_.entryPoints[i] = points;
  QFont font = text1_[i]->font();
  font.setPointSizeF(points);
  text1_[i]->setFont(font);
}

void Sudoku3::SetLabelInk(CellIndex i, LabelInk ink) {
  play_.labelInk[i] = ink;
  look::SetTextColour(box_[i], QColor(ink == LabelInk::kGreen ? look::kGreen : look::kBlack));
}

// ---------------------------------------------------------------- keyboard

bool Sudoku3::eventFilter(QObject* watched, QEvent* event) {
  // The middle button pastes the X selection into a line edit: characters
  // reach an entry box only through the filter below.
  if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
      CellOfEntryBox(watched) >= 0) {
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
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
    default:
      break;
  }

  // A key that an entry box ignores travels on to its panel and the
  // window; only the entry box itself applies the cell rules.
  const CellIndex cell = CellOfEntryBox(watched);
  if (cell < 0) return false;
  // Paste and cut by keys that type no character (Shift+Insert,
  // Shift+Delete) would change the box past the filter.
  if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut)) return true;
  if (code != 0) return !CharacterTyped(cell, code);
  if (ArrowStep(key.key()) != 0) MoveFocus(cell, key.key());
  return false;  // the key goes on to the box as usual
}

bool Sudoku3::CharacterTyped(CellIndex i, int code) {
  const FilterOutcome outcome = FilterCharacter(code, play_.blankEntryMode);
  switch (outcome.effect) {
    case EntryEffect::kNone:
      break;
    case EntryEffect::kClearText:
      text1_[i]->setText(QString());
      break;
    case EntryEffect::kMarkGiven:
      SetEntryInk(i, EntryInk::kRed);
      SetEntryPoints(i, kMarkedGivenPoints);
      break;
    case EntryEffect::kUnmarkGiven:
      SetEntryInk(i, EntryInk::kBlue);
      SetEntryPoints(i, kClearedCellPoints);
      break;
    case EntryEffect::kInkBlue:
      SetEntryInk(i, EntryInk::kBlue);
      break;
  }
  return outcome.passOn;
}

void Sudoku3::MoveFocus(CellIndex i, int qtKey) {
  const auto target =
      MoveFocusTarget(i, ArrowStep(qtKey), [this](CellIndex t) { return !text1_[t]->isHidden(); });
  if (target) text1_[*target]->setFocus();
}

void Sudoku3::EntryChanged(CellIndex) {
  timerCheck_->start();
  timerHint_->stop();
  // While Hint is unavailable every change restarts its minute.
  if (!command4_->isEnabled()) timerHint_->start();
}

// ---------------------------------------------------------------- making

void Sudoku3::MakePuzzleClicked() {
  options_.cancelled = false;
  timerHint_->stop();
  dialogs_->runOptions(options_);
  if (ending_) return;  // the window was closed while the dialog was up
  timerCheck_->stop();
  if (options_.cancelled) {
    FinishBlankEntry();
    return;
  }
  command4_->setEnabled(false);
  command3_->setEnabled(false);
  play_.autoCheckDone = false;
  command1_->setEnabled(false);
  ClearBoard();
  if (options_.blankGrid) {
    BeginBlankEntry();
  } else {
    play_.blankEntryMode = false;
    setCursor(Qt::WaitCursor);
    options_.cancelled = false;
    const auto [upper, lower] = WaitPanelTexts(options_.symmetrical, options_.level);
    label4_->setText(upper);
    label5_->setText(lower);
    waitBox_->show();
    timerMakePuzzle_->start();
  }
  play_.entriesCorrect = false;
  command2_->setEnabled(false);
}

void Sudoku3::TimerMakePuzzleFired() {
  timerMakePuzzle_->stop();
  givens_ = MakePuzzle(options_, state_, random_);
  setCursor(Qt::ArrowCursor);
  waitBox_->hide();
  frames_[0]->setFocus();
  ShowPuzzle();
  command4_->setEnabled(false);
  timerHint_->start();
  setCursor(Qt::ArrowCursor);
}

void Sudoku3::ClearBoard() {
  for (CellIndex i = 0; i < kCellCount; ++i) {
    box_[i]->setText(QString());
    SetEntryInk(i, EntryInk::kBlue);
    SetEntryPoints(i, kClearedCellPoints);
    text1_[i]->setText(QString());  // a box that held text fires its change
  }
}

void Sudoku3::ShowPuzzle() {
  for (CellIndex i = 0; i < kCellCount; ++i) {
    if (givens_[i]) {
      SetLabelInk(i, LabelInk::kBlack);
      box_[i]->setText(QString::number(state_.grid[i]));
      box_[i]->show();
      text1_[i]->hide();
    } else {
      box_[i]->hide();
      text1_[i]->show();
      text1_[i]->setEnabled(true);
    }
  }
  command1_->setEnabled(true);
  command3_->setEnabled(true);
  timerHint_->start();
}

void Sudoku3::BlankCellLabel(CellIndex c) { box_[c]->setText(QString()); }

// ---------------------------------------------------------------- recount, hint timer

void Sudoku3::TimerCheckFired() {
  timerCheck_->stop();
  CountFilledCells();
  const int filled = state_.filledCount;
  if (filled == kCellCount || filled > play_.givenCount || filled > play_.typedGivenCount) {
    command2_->setEnabled(true);
    // The first full board gets the automatic check, but not while givens
    // are being typed: Grid then holds no solution of this board, and red
    // marks would turn into givens for the export.
    if (filled == kCellCount && !play_.autoCheckDone && !play_.blankEntryMode) {
      CheckEntries();
      play_.autoCheckDone = true;
    }
  } else {
    command2_->setEnabled(false);
  }
}

void Sudoku3::CountFilledCells() {
  int filled = 0;
  for (CellIndex i = 0; i < kCellCount; ++i)
    if (!text1_[i]->text().isEmpty() || !box_[i]->text().isEmpty()) ++filled;
  state_.filledCount = filled;
}

void Sudoku3::TimerHintFired() {
  timerHint_->stop();
  PlaySoundCue(QStringLiteral("ding"));
  command4_->setEnabled(true);
}

void Sudoku3::CheckClicked() {
  command2_->setEnabled(false);
  CheckEntries();
}

void Sudoku3::HintClicked() { GiveHint(); }
void Sudoku3::PrintClicked() { PrintRequest(); }
void Sudoku3::FinishedClicked() { FinishBlankEntry(); }
void Sudoku3::CancelClicked() { CancelBlankEntry(); }

// ---------------------------------------------------------------- blank-grid entry

void Sudoku3::BeginBlankEntry() {
  for (CellIndex i = 0; i < kCellCount; ++i) {
    box_[i]->hide();
    text1_[i]->show();
    text1_[i]->setEnabled(true);
  }
  picture1_->show();
  play_.blankEntryMode = true;
  command1_->hide();
  command2_->hide();
  command3_->hide();
  command4_->setEnabled(false);
  command4_->hide();
  text1_[0]->setFocus();
}

void Sudoku3::CancelBlankEntry() {
  for (CellIndex i = 0; i < kCellCount; ++i) {
    SetLabelInk(i, LabelInk::kBlack);
    box_[i]->setText(QString());
    box_[i]->show();
    text1_[i]->setText(QString());
    text1_[i]->hide();
  }
  picture1_->hide();
  command1_->show();
  command1_->setEnabled(true);
  command2_->show();
  command3_->show();
  command4_->show();
}

// ---------------------------------------------------------------- sound, closing

void Sudoku3::PlaySoundCue(const QString& name) { cues_->PlaySoundCue(name); }

void Sudoku3::closeEvent(QCloseEvent* event) {
  // Closing the main window ends the program at once, from any phase.
  ending_ = true;
  for (QTimer* timer : {timerMakePuzzle_, timerCheck_, timerHint_}) timer->stop();
  // A dialog that is up goes with the window; its modal loop returns into
  // a handler that sees ending_ and stops.
  for (QDialog* dialog : findChildren<QDialog*>()) dialog->hide();
  event->accept();
  if (endProgram_) endProgram_();
}

}  // namespace gridwright
