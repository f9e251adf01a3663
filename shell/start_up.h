// The start window: product name, version, notices, and "Read Me",
// "Start", "Exit". It opens the main window on "Start" and is then hidden
// for the rest of the run.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "play/timer_intervals.h"
#include "play/window_layout.h"

class QPushButton;
class QTimer;

namespace gridwright {

class ReadMe;

// The start window's controls.
WindowLayout StartUpLayout();

class StartUp : public QFrame {
  Q_OBJECT

 public:
  using MainWindowFactory = std::function<std::unique_ptr<QWidget>()>;

  // `makeMainWindow` empty: the program's main window, chance from the clock.
  explicit StartUp(MainWindowFactory makeMainWindow = {}, TimerIntervals intervals = {});
  ~StartUp() override;

  // Where the program starts: arm the focus timer and show the window without
  // blocking.
  void Main();

  // What "Exit" runs; QCoreApplication::exit(0) by default.
  void setEndProgram(std::function<void()> endProgram);

  // Handlers.
  void ReadMeClicked();
  void StartClicked();
  void ExitClicked();
  void FocusTimerFired();

  QWidget* mainWindow() const { return mainWindow_.get(); }
  ReadMe* readMe() const { return readMe_; }
  QWidget* focusSink() const { return focusSink_; }
  QTimer* focusTimer() const { return focusTimer_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MainWindowFactory makeMainWindow_;
  std::function<void()> endProgram_;
  std::unique_ptr<QWidget> mainWindow_;  // made on the first "Start"
  ReadMe* readMe_ = nullptr;             // made on the first "Read Me"; owned by this
  QWidget* focusSink_;
  QTimer* focusTimer_;
};

}  // namespace gridwright
