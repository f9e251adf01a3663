// Shared pieces of the desktop tests: a dialog host that answers at once,
// and a main window on a fixed random seed.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "making/random_source.h"
#include "play/dialog_host.h"
#include "play/sudoku3.h"

namespace gridwright::test {

// The window's board and the operations behind its handlers, for tests
// that set a board up directly.
struct WindowProbe {
  static Board& board(Sudoku3& w) { return w.board_; }
  static void ShowPuzzle(Sudoku3& w) { w.ShowPuzzle(); }
  static void ClearBoard(Sudoku3& w) { w.ClearBoard(); }
  static void PrintBlankGrid(Sudoku3& w, QWidget* dialog) { w.PrintBlankGrid(dialog); }
  static void GiveHint(Sudoku3& w) { w.GiveHint(); }
};

// Answers the Options dialog with `answer` (nothing: the options stay as
// they were) and records messages.
class AnsweringDialogHost : public DialogHost {
 public:
  std::function<void(PuzzleOptions&)> answer;
  int optionsRuns = 0;
  QStringList messages;
  int finishedShown = 0;

  void runOptions(PuzzleOptions& options) override {
    ++optionsRuns;
    if (answer) answer(options);
  }
  void showMessage(const QString& message) override { messages << message; }
  void showFinished() override { ++finishedShown; }
  // What PrintOptions answers; 0 prints nothing.
  PrintChoice printChoice = 0;
  int printOptionsRuns = 0;
  PrintChoice runPrintOptions() override {
    ++printOptionsRuns;
    return printChoice;
  }
  // What the pencil-mark menu answers, and the marks it was shown with.
  int markChoice = 0;
  QList<std::uint16_t> markMenus;
  int runMarkMenu(std::uint16_t marks, QPoint) override {
    markMenus << marks;
    return markChoice;
  }
};

// What OK writes for a level choice.
inline std::function<void(PuzzleOptions&)> ChooseLevel(Level level, bool symmetrical) {
  return [=](PuzzleOptions& o) {
    o.level = level;
    o.blankGrid = false;
    o.symmetrical = symmetrical;
  };
}
inline std::function<void(PuzzleOptions&)> ChooseBlankGrid() {
  return [](PuzzleOptions& o) { o.blankGrid = true; };
}
inline std::function<void(PuzzleOptions&)> ChooseCancel() {
  return [](PuzzleOptions& o) { o.cancelled = true; };
}

// A shown main window on Replay(seed) whose close does not end the tests.
template <typename Window = Sudoku3>
struct BoardFixture {
  AnsweringDialogHost* dialogs = nullptr;
  std::unique_ptr<Window> window;
  int endRequests = 0;

  explicit BoardFixture(std::uint64_t seed = 1, TimerIntervals intervals = {}) {
    auto host = std::make_unique<AnsweringDialogHost>();
    dialogs = host.get();
    window = std::make_unique<Window>(RandomSource::Replay(seed), std::move(host), intervals);
    window->setEndProgram([this] { ++endRequests; });
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // A board in play without givens: 81 empty, enabled, visible entry boxes.
  void ShowOpenBoard() {
    WindowProbe::ShowPuzzle(*window);
    window->timerHint()->stop();
  }
};

}  // namespace gridwright::test
