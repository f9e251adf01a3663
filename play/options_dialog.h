// The Options dialog: the level of the next puzzle, or "Blank grid" to type
// a puzzle in, and whether it is to be symmetrical. Created on first use
// and afterwards only hidden, so its buttons keep what the user left in
// them for the whole run, after OK and Cancel alike.
#pragma once

#include <functional>

#include "making/makers.h"
#include "play/framed_dialog.h"
#include "play/timer_intervals.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QTimer;

namespace gridwright {

class Options : public FramedDialog {
  Q_OBJECT

 public:
  explicit Options(QWidget* owner, TimerIntervals intervals = {});

  // Shows the dialog modally; returns when OK or Cancel has hidden it,
  // with the choice written into `options`.
  void Run(PuzzleOptions& options);
  // The steps of Run before the dialog is shown: bind `options`, make the
  // first opening select " Easy", start Timer1. Run then calls exec().
  void Prepare(PuzzleOptions& options);

  // Handlers.
  void LevelClicked();      // " Easy", " Moderate", " Difficult"
  void BlankGridClicked();  // " Blank grid"
  void Timer1Fired();
  void OkClicked();
  void CancelClicked();
  // Ctrl+P while " Blank grid" is selected: runs what setPrintEmptyGrid
  // gave; the dialog stays open and unchanged.
  void PrintEmptyGrid();
  void setPrintEmptyGrid(std::function<void()> printEmptyGrid);

  QRadioButton* blankGridOption() const { return option4_; }
  QRadioButton* easyOption() const { return option1_; }
  QRadioButton* moderateOption() const { return option2_; }
  QRadioButton* difficultOption() const { return option3_; }
  QCheckBox* symmetricalBox() const { return check1_; }
  QPushButton* okButton() const { return command1_; }
  QPushButton* cancelButton() const { return command2_; }
  QTimer* timer1() const { return timer1_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  PuzzleOptions* options_ = nullptr;
  bool opened_ = false;
  std::function<void()> printEmptyGrid_;
  QRadioButton* option1_;
  QRadioButton* option2_;
  QRadioButton* option3_;
  QRadioButton* option4_;
  QCheckBox* check1_;
  QPushButton* command1_;
  QPushButton* command2_;
  QTimer* timer1_;
};

}  // namespace gridwright
