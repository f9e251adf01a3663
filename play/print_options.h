// The PrintOptions dialog: what "Print" is to print. Every request opens
// with only " Print Puzzle" ticked; OK sums the ticks into a PrintChoice
// (1 puzzle page, 2 solution page, 3 both), Cancel leaves it 0. Created on
// first use and afterwards only hidden.
#pragma once

#include "play/framed_dialog.h"
#include "play/timer_intervals.h"
#include "play/window_layout.h"
#include "print/print_choice.h"

class QCheckBox;
class QPushButton;
class QTimer;

namespace gridwright {

// The dialog's controls.
WindowLayout PrintOptionsLayout();

class PrintOptions : public FramedDialog {
  Q_OBJECT

 public:
  explicit PrintOptions(QWidget* owner, TimerIntervals intervals = {});

  // Ticks " Print Puzzle", unticks " Print Solution", enables both and arms
  // the focus timer; Run then shows the dialog modally and returns the choice.
  void Prepare();
  PrintChoice Run();

  void FocusTimerFired();  // resets the choice and puts the focus on OK
  void OkClicked();
  void CancelClicked();

  PrintChoice printChoice() const { return printChoice_; }
  QCheckBox* puzzleBox() const { return puzzleBox_; }
  QCheckBox* solutionBox() const { return solutionBox_; }
  QPushButton* okButton() const { return okButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QTimer* focusTimer() const { return focusTimer_; }

 protected:
  void reject() override;

 private:
  PrintChoice printChoice_ = 0;
  QCheckBox* puzzleBox_;
  QCheckBox* solutionBox_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QTimer* focusTimer_;
};

}  // namespace gridwright
