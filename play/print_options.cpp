/*
 * Asks which pages "Print" should produce and returns them as a PrintChoice. The constructor
 * builds the controls from PrintOptionsLayout and connects OK and Cancel. Prepare resets the ticks
 * and starts the focus timer on each opening. Run shows the dialog modally and returns
 * printChoice_, which is set by whichever handler closed it.
 */
#include "play/print_options.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "play/handler_timer.h"
#include "play/look.h"
#include "play/twips.h"

namespace gridwright {

WindowLayout PrintOptionsLayout() {
  using K = ControlKind;
  return {"PrintOptions",
          {3240, 2175},
          {
              {"Check1", K::kCheckBox, nullptr, 360, 360, 1815, 375, " Print Puzzle", kComicFont},
              {"Check2", K::kCheckBox, nullptr, 360, 960, 2055, 375, " Print Solution", kComicFont},
              {"Command1", K::kButton, nullptr, 240, 1560, 1215, 495, "OK", kVerdanaFont},
              {"Command2", K::kButton, nullptr, 1920, 1560, 1215, 495, "Cancel", kVerdanaFont},
          },
          {}};
}

PrintOptions::PrintOptions(QWidget* owner, TimerIntervals intervals)
    : FramedDialog(owner, QStringLiteral("PrintOptions"), TwipsSize(PrintOptionsLayout().twips)) {
  const BuiltControls built = BuildControls(client(), PrintOptionsLayout());
  puzzleBox_ = built.get<QCheckBox>("Check1");
  puzzleBox_->setChecked(true);
  solutionBox_ = built.get<QCheckBox>("Check2");
  okButton_ = built.get<QPushButton>("Command1");
  cancelButton_ = built.get<QPushButton>("Command2");

  setEnterButton(okButton_);

  focusTimer_ = MakeHandlerTimer(this, "Timer1", intervals.focusMs, &PrintOptions::FocusTimerFired);

  connect(okButton_, &QPushButton::clicked, this, &PrintOptions::OkClicked);
  connect(cancelButton_, &QPushButton::clicked, this, &PrintOptions::CancelClicked);
}

void PrintOptions::Prepare() {
  // Resets both boxes on every request, so ticks from the previous opening never carry over.
  puzzleBox_->setChecked(true);
  puzzleBox_->setEnabled(true);
  solutionBox_->setChecked(false);
  solutionBox_->setEnabled(true);
  focusTimer_->start();
}

PrintChoice PrintOptions::Run() {
  Prepare();
  exec();
  return printChoice_;
}

void PrintOptions::FocusTimerFired() {
  focusTimer_->stop();
  // Clears any value left from an earlier opening before a button is pressed. OK or Cancel then
  // sets the final value.
  printChoice_ = 0;
  okButton_->setFocus();
}

void PrintOptions::OkClicked() {
  // The timer may not have fired yet when OK comes very quickly; the choice
  // is always made from the ticks alone.
  focusTimer_->stop();
  // Puzzle ticked alone gives kPrintPuzzle. Both boxes unticked gives 0, which PrintRequest treats
  // as nothing to print.
  printChoice_ = static_cast<PrintChoice>((puzzleBox_->isChecked() ? kPrintPuzzle : 0) |
                                          (solutionBox_->isChecked() ? kPrintSolution : 0));
  done(QDialog::Accepted);
}

void PrintOptions::CancelClicked() {
  // Stopped here too, so a late firing cannot move the focus after the dialog has hidden.
  focusTimer_->stop();
  printChoice_ = 0;
  done(QDialog::Rejected);
}

// Any close request from the window system counts as Cancel and leaves the choice 0.
void PrintOptions::reject() { CancelClicked(); }

}  // namespace gridwright
