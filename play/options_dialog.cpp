/*
 * Lets the player pick the next puzzle's level, or a blank grid, and whether it is symmetrical.
 * The constructor builds the controls from OptionsLayout (positions in twips), takes them back by
 * name, and connects the handlers. Prepare binds a caller's PuzzleOptions, and OkClicked writes
 * the choice into it. Prepare has to come before OK or Cancel: with nothing bound, both only close
 * the dialog. A focus timer started on every opening moves the focus to OK, and a window-level tap
 * catches Ctrl+P for printing an empty grid.
 */
#include "play/options_dialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "play/entry_keys.h"
#include "play/handler_timer.h"
#include "play/look.h"
#include "play/twips.h"
#include "play/window_event_tap.h"

namespace gridwright {

WindowLayout OptionsLayout() {
  using K = ControlKind;
  return {
      "Options",
      {3480, 2565},
      {
          {"Option4", K::kOptionButton, nullptr, 240, 180, 1575, 375, " Blank grid", kComicFont},
          {"Option1", K::kOptionButton, nullptr, 240, 600, 975, 375, " Easy", kComicFont},
          {"Option2", K::kOptionButton, nullptr, 240, 1020, 1575, 375, " Moderate", kComicFont},
          {"Option3", K::kOptionButton, nullptr, 240, 1440, 1455, 375, " Difficult", kComicFont},
          {"Check1", K::kCheckBox, nullptr, 240, 2040, 1815, 375, " Symmetrical", kComicFont},
          {"Command1", K::kButton, nullptr, 2160, 1320, 1215, 475, "OK", kVerdanaFont},
          {"Command2", K::kButton, nullptr, 2160, 480, 1215, 475, "Cancel", kVerdanaFont},
      },
      {}};
}

Options::Options(QWidget* owner, TimerIntervals intervals)
    : FramedDialog(owner, QStringLiteral("Options"), TwipsSize(OptionsLayout().twips)) {
  // Each name matches a name in OptionsLayout. " Blank grid" is Option4, listed first so that it
  // sits at the top.
  const BuiltControls built = BuildControls(client(), OptionsLayout());
  blankGridOption_ = built.get<QRadioButton>("Option4");
  easyOption_ = built.get<QRadioButton>("Option1");
  moderateOption_ = built.get<QRadioButton>("Option2");
  difficultOption_ = built.get<QRadioButton>("Option3");
  symmetricalBox_ = built.get<QCheckBox>("Check1");
  okButton_ = built.get<QPushButton>("Command1");
  cancelButton_ = built.get<QPushButton>("Command2");
  setEnterButton(okButton_);
  // None of the four is selected until the first opening picks " Easy".
  for (QRadioButton* option : {easyOption_, moderateOption_, difficultOption_, blankGridOption_})
    option->setChecked(false);

  // The tab chain starts at " Easy" and places " Blank grid" and Symmetrical after Cancel,
  // whatever their places on screen.
  setTabOrder(easyOption_, moderateOption_);
  setTabOrder(moderateOption_, difficultOption_);
  setTabOrder(difficultOption_, okButton_);
  setTabOrder(okButton_, cancelButton_);
  setTabOrder(cancelButton_, blankGridOption_);
  setTabOrder(blankGridOption_, symmetricalBox_);

  // FocusTimerFired stops the timer at once, so each start from Prepare gives one delayed move of
  // the focus to OK.
  focusTimer_ = MakeHandlerTimer(this, "Timer1", intervals.focusMs, &Options::FocusTimerFired);

  for (QRadioButton* level : {easyOption_, moderateOption_, difficultOption_})
    connect(level, &QRadioButton::clicked, this, &Options::LevelClicked);
  connect(blankGridOption_, &QRadioButton::clicked, this, &Options::BlankGridClicked);
  connect(okButton_, &QPushButton::clicked, this, &Options::OkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &Options::CancelClicked);

  // The dialog sees every typed character before its controls.
  new WindowEventTap(this, [this](QObject*, QEvent* event) { return WindowEvent(event); });
}

void Options::Prepare(PuzzleOptions& options) {
  options_ = &options;
  // opened_ stays true for the dialog's whole life. Later openings keep whatever option the user
  // left selected.
  if (!opened_) {
    // First opening: " Easy", first in the tab order, takes the focus and
    // with it the selection, and its click handling runs.
    opened_ = true;
    easyOption_->setChecked(true);
    easyOption_->setFocus();
    // Runs the same handling as a click: Symmetrical is enabled and the focus goes to OK.
    LevelClicked();
  }
  focusTimer_->start();
}

void Options::Run(PuzzleOptions& options) {
  Prepare(options);
  exec();
}

void Options::LevelClicked() {
  symmetricalBox_->setEnabled(true);
  // Picking a level after " Blank grid" enables Symmetrical again, because BlankGridClicked
  // disabled it.
  okButton_->setFocus();
}

void Options::setPrintEmptyGrid(std::function<void()> printEmptyGrid) {
  printEmptyGrid_ = std::move(printEmptyGrid);
}

void Options::PrintEmptyGrid() {
  if (printEmptyGrid_) printEmptyGrid_();
}

// Symmetrical keeps its tick while disabled, and OkClicked still stores it.
void Options::BlankGridClicked() { symmetricalBox_->setEnabled(false); }

void Options::FocusTimerFired() {
  focusTimer_->stop();
  okButton_->setFocus();
}

void Options::OkClicked() {
  if (options_) {
    // The radio buttons are checked in a fixed order, so only the first checked one counts.
    if (easyOption_->isChecked()) {
      options_->level = Level::kEasy;
      options_->blankGrid = false;
    } else if (moderateOption_->isChecked()) {
      options_->level = Level::kModerate;
      options_->blankGrid = false;
    } else if (difficultOption_->isChecked()) {
      options_->level = Level::kDifficult;
      options_->blankGrid = false;
    } else {
      options_->blankGrid = true;  // " Blank grid" (or nothing): level kept
    }
    options_->symmetrical = symmetricalBox_->isChecked();  // read even when disabled
  }
  done(QDialog::Accepted);
}

void Options::CancelClicked() {
  // Only this sets cancelled. MakePuzzleClicked clears the flag before each run, so a true value
  // means Cancel on this opening.
  if (options_) options_->cancelled = true;
  done(QDialog::Rejected);
}

void Options::reject() {
  // Only a close request of the window system gets here (Escape does
  // nothing): treat it as Cancel.
  CancelClicked();
}

bool Options::WindowEvent(QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = *static_cast<QKeyEvent*>(event);
  // Ctrl+P counts only while " Blank grid" is selected. Otherwise it returns false and the key
  // goes on to the focused control.
  if (TypedCharCode(key) == kCodeCtrlP && blankGridOption_->isChecked()) {
    PrintEmptyGrid();
    return true;
  }
  return false;
}

}  // namespace gridwright
