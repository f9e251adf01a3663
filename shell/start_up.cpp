#include "shell/start_up.h"

#include <gridwright_version.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "making/random_source.h"
#include "play/focus_marks.h"
#include "play/handler_timer.h"
#include "play/look.h"
#include "play/twips.h"
#include "play/window_names.h"
#include "shell/main_window.h"
#include "shell/read_me.h"

namespace gridwright {

namespace {

// The notice about private use (two blanks after "only.") and the maker's
// one-line notice.
constexpr const char* kUseNotice =
    "Free for private use only.  Puzzles made with it may be shared and printed freely.";
constexpr const char* kMakerNotice = "Made by the Gridwright developers";

}  // namespace

WindowLayout StartUpLayout() {
  using K = ControlKind;
  return {
      "StartUp",
      {5415, 3585},
      {
          {"Label1", K::kLabel, nullptr, 0, 120, 5415, 495, "Gridwright", {"Arial", 21.75, true}},
          {"Label4",
           K::kLabel,
           nullptr,
           0,
           720,
           5415,
           495,
           QStringLiteral("Version ") + QString::fromUtf8(kVersion),
           {"Arial", 14.25}},
          {"Label2(1)", K::kLabel, nullptr, 120, 1200, 5175, 975, QString::fromUtf8(kUseNotice),
           kVerdanaFont},
          {"Label3",
           K::kLabel,
           nullptr,
           0,
           3120,
           5415,
           255,
           QString::fromUtf8(kMakerNotice),
           {"Arial", 9.75, true}},
          {"Command1", K::kButton, nullptr, 360, 2400, 1335, 495, "Read Me", kVerdanaFont},
          {"Command2", K::kButton, nullptr, 2040, 2400, 1335, 495, "Start", kVerdanaFont},
          {"Command3", K::kButton, nullptr, 3720, 2400, 1335, 495, "Exit", kVerdanaFont},
          // Holds the focus unseen.
          {"Picture1", K::kFocusSink, nullptr, 0, 2760, 255, 255, {}, {}},
      },
      // The version line's empty lower edge under the notice.
      {{"Label4", "Label2(1)"}}};
}

StartUp::StartUp(MainWindowFactory makeMainWindow, TimerIntervals intervals)
    : QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint),
      makeMainWindow_(std::move(makeMainWindow)),
      endProgram_([] { QCoreApplication::exit(0); }) {
  if (!makeMainWindow_) {
    makeMainWindow_ = [intervals] { return MakeMainWindow(RandomSource::FromClock(), intervals); };
  }
  setObjectName(QStringLiteral("StartUp"));
  setWindowIcon(look::ProgramIcon());
  const WindowLayout layout = StartUpLayout();
  setFixedSize(TwipsSize(layout.twips));
  setFrameStyle(QFrame::Box | QFrame::Plain);  // the thin fixed border
  setLineWidth(1);
  look::SetBackground(this, QColor(look::kLightGrey));

  const BuiltControls built = BuildControls(this, layout);
  auto* notice = built.get<QLabel>("Label2(1)");
  notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  notice->setWordWrap(true);
  auto* readMe = built.get<QPushButton>("Command1");
  auto* start = built.get<QPushButton>("Command2");
  auto* exit = built.get<QPushButton>("Command3");
  connect(readMe, &QPushButton::clicked, this, &StartUp::ReadMeClicked);
  connect(start, &QPushButton::clicked, this, &StartUp::StartClicked);
  connect(exit, &QPushButton::clicked, this, &StartUp::ExitClicked);

  // An invisible control that takes the focus, so that no button shows a
  // focus mark after start and Enter presses nothing.
  focusSink_ = built.get<QWidget>("Picture1");
  focusSink_->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(readMe, start);
  setTabOrder(start, exit);
  setTabOrder(exit, focusSink_);
  KeepCaptionEmpty(this);
  new FocusMarks(this, {focusSink_});  // the invisible control shows nothing

  focusTimer_ = MakeHandlerTimer(this, "Timer1", intervals.focusMs, &StartUp::FocusTimerFired);
}

StartUp::~StartUp() = default;

void StartUp::setEndProgram(std::function<void()> endProgram) {
  endProgram_ = std::move(endProgram);
}

void StartUp::Main() {
  focusTimer_->start();
  // The focus sits on the invisible control from the first paint on; the focus timer
  // puts it back there should the window system have moved it.
  focusSink_->setFocus();
  look::CentreOnScreen(this);
  show();
}

void StartUp::FocusTimerFired() {
  focusTimer_->stop();
  focusSink_->setFocus();
}

void StartUp::ReadMeClicked() {
  if (!readMe_) {
    readMe_ = new ReadMe(this);
    look::CentreOnScreen(readMe_);
  }
  readMe_->exec();
}

void StartUp::StartClicked() {
  if (!mainWindow_) mainWindow_ = makeMainWindow_();
  mainWindow_->show();
  hide();
}

void StartUp::ExitClicked() {
  if (endProgram_) endProgram_();
}

void StartUp::closeEvent(QCloseEvent* event) {
  // A close request of the window system (Alt+F4, a task bar's Close) to
  // the shown start window ends the program as "Exit" does; hidden, the
  // window has nothing to end.
  QFrame::closeEvent(event);  // accepts
  if (isVisible()) ExitClicked();
}

}  // namespace gridwright
