// The program's dialog host: the real Options, NotCorrect and Finished
// dialogs, each made the first time it is needed, owned by the main window
// and afterwards only hidden.
#pragma once

#include "play/dialog_host.h"
#include "play/timer_intervals.h"

class QWidget;

namespace gridwright {

class Options;
class NotCorrect;
class Finished;

class WidgetDialogHost : public DialogHost {
 public:
  WidgetDialogHost(QWidget* owner, TimerIntervals intervals);

  void runOptions(PuzzleOptions& options) override;
  void showMessage(const QString& message) override;
  void showFinished() override;

  // The dialogs made so far; null until first shown.
  Options* options() const { return options_; }
  NotCorrect* notCorrect() const { return notCorrect_; }
  Finished* finished() const { return finished_; }

 private:
  QWidget* owner_;
  TimerIntervals intervals_;
  Options* options_ = nullptr;        // owned by owner_
  NotCorrect* notCorrect_ = nullptr;  // owned by owner_
  Finished* finished_ = nullptr;      // owned by owner_
};

}  // namespace gridwright
