// The Options dialog: the level of the next puzzle, or "Blank grid" to type
// a puzzle in, and whether it is to be symmetrical. Created on first use
// and afterwards only hidden, so its buttons keep what the user left in
// them for the whole run, after OK and Cancel alike.
#pragma once

#include <functional>

#include "making/makers.h"
#include "play/framed_dialog.h"
#include "play/timer_intervals.h"
#include "play/window_layout.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace gridwright {

// The dialog's controls.
WindowLayout OptionsLayout();

class Options : public FramedDialog {
  Q_OBJECT

 public:
  explicit Options(QWidget* owner, TimerIntervals intervals = {});

  // Shows the dialog modally; returns when OK or Cancel has hidden it,
  // with the choice written into `options`.
  void Run(PuzzleOptions& options);
  // The steps of Run before the dialog is shown: bind `options`, make the
  // first opening select " Easy", start the focus timer. Run then calls exec().
  void Prepare(PuzzleOptions& options);

  // Handlers.
  void LevelClicked();      // " Easy", " Moderate", " Difficult"
  void BlankGridClicked();  // " Blank grid"
  void FocusTimerFired();
  void OkClicked();
  void CancelClicked();
  // Ctrl+P while " Blank grid" is selected: runs what setPrintEmptyGrid
  // gave; the dialog stays open and unchanged.
  void PrintEmptyGrid();
  void setPrintEmptyGrid(std::function<void()> printEmptyGrid);

  QRadioButton* blankGridOption() const { return blankGridOption_; }
  QRadioButton* easyOption() const { return easyOption_; }
  QRadioButton* moderateOption() const { return moderateOption_; }
  QRadioButton* difficultOption() const { return difficultOption_; }
  QCheckBox* symmetricalBox() const { return symmetricalBox_; }
  QPushButton* okButton() const { return okButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QTimer* focusTimer() const { return focusTimer_; }

 protected:
  void reject() override;

 private:
  // Ctrl+P, before the focused control sees it (WindowEventTap).
  bool WindowEvent(QEvent* event);

  PuzzleOptions* options_ = nullptr;
  bool opened_ = false;
  std::function<void()> printEmptyGrid_;
  QRadioButton* easyOption_;
  QRadioButton* moderateOption_;
  QRadioButton* difficultOption_;
  QRadioButton* blankGridOption_;
  QCheckBox* symmetricalBox_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
  QTimer* focusTimer_;
};

}  // namespace gridwright
