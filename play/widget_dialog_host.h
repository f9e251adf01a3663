// The program's dialog host: the real Options, NotCorrect and Finished
// dialogs, each made the first time it is needed, owned by the main window
// and afterwards only hidden.
#pragma once

#include <functional>

#include "play/dialog_host.h"
#include "play/timer_intervals.h"

class QWidget;

namespace gridwright {

class Options;
class NotCorrect;
class Finished;
class PrintOptions;

class WidgetDialogHost : public DialogHost {
 public:
  WidgetDialogHost(QWidget* owner, TimerIntervals intervals);

  void runOptions(PuzzleOptions& options) override;
  void showMessage(const QString& message) override;
  void showFinished() override;
  PrintChoice runPrintOptions() override;
  int runMarkMenu(std::uint16_t marks, QPoint at) override;

  // What Ctrl+P in Options runs while " Blank grid" is selected; it gets the
  // Options dialog, which stays open.
  void setPrintEmptyGrid(std::function<void(QWidget* dialog)> printEmptyGrid);

  // The dialogs made so far; null until first shown.
  Options* options() const { return options_; }
  NotCorrect* notCorrect() const { return notCorrect_; }
  Finished* finished() const { return finished_; }
  PrintOptions* printOptions() const { return printOptions_; }

 private:
  QWidget* owner_;
  TimerIntervals intervals_;
  Options* options_ = nullptr;            // owned by owner_
  NotCorrect* notCorrect_ = nullptr;      // owned by owner_
  Finished* finished_ = nullptr;          // owned by owner_
  PrintOptions* printOptions_ = nullptr;  // owned by owner_
  std::function<void(QWidget*)> printEmptyGrid_;
};

}  // namespace gridwright
