// Pieces shared by the tests of playing a puzzle: checking, hints,
// blank-grid entry and the record export. A main window on a fixed seed
// whose dialogs answer at once and can look at the window while they are
// "up", a log of the sound cues, and ways to put a puzzle on the board and
// type into it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "play/sound_cue_player.h"
#include "play/sudoku3.h"
#include "tests/gui/gui_test_support.h"

namespace gridwright::test {

// Records the dialogs like AnsweringDialogHost and runs `whileShown`, if
// set, at the moment a message or the congratulation would be on screen.
class WatchingDialogHost : public AnsweringDialogHost {
 public:
  std::function<void()> whileShown;

  void showMessage(const QString& message) override {
    AnsweringDialogHost::showMessage(message);
    if (whileShown) whileShown();
  }
  void showFinished() override {
    AnsweringDialogHost::showFinished();
    if (whileShown) whileShown();
  }
};

// A shown main window on Replay(seed) that records its cues by name
// ("error", "success", ...) and never beeps.
struct PlayFixture {
  WatchingDialogHost* dialogs = nullptr;
  std::unique_ptr<Sudoku3> window;
  QStringList cues;

  explicit PlayFixture(std::uint64_t seed = 7) {
    auto host = std::make_unique<WatchingDialogHost>();
    dialogs = host.get();
    window = std::make_unique<Sudoku3>(RandomSource::Replay(seed), std::move(host));
    window->setEndProgram([] {});
    SoundCuePlayer& player = window->soundCues();
    player.setFallback([] {});
    const auto record = [this](const QString& path) { cues << QFileInfo(path).baseName(); };
    QObject::connect(&player, &SoundCuePlayer::cueStarted, record);
    QObject::connect(&player, &SoundCuePlayer::fellBack, record);
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  Sudoku3& w() const { return *window; }

  // "Make Puzzle" with an easy plain puzzle, made at once.
  void MakeEasyPuzzle() {
    dialogs->answer = ChooseLevel(Level::kEasy, false);
    window->MakePuzzleClicked();
    window->TimerMakePuzzleFired();
  }

  // "Make Puzzle" with " Blank grid": blank-grid entry begins.
  void BeginBlankGrid() {
    dialogs->answer = ChooseBlankGrid();
    window->MakePuzzleClicked();
  }

  // Types `ch` into cell i as the keyboard does, replacing what it holds.
  void Type(CellIndex i, char ch) const {
    QLineEdit* entry = window->entryBox(i);
    entry->setFocus();
    entry->selectAll();
    QTest::keyClick(entry, ch);
  }

  // Types a board given as 81 characters: '.' leaves the cell alone; a
  // digit or 'X' is typed into it.
  void TypeBoard(const std::string& cells) const {
    for (CellIndex i = 0; i < kCellCount; ++i)
      if (cells[i] != '.') Type(i, cells[i]);
  }

  // The solution on the board, as 81 digits.
  std::string Solution() const {
    std::string digits;
    for (const Digit d : window->solveState().grid) digits += static_cast<char>('0' + d);
    return digits;
  }

  // The cells of the board that show an entry box.
  std::vector<CellIndex> OpenCells() const {
    std::vector<CellIndex> open;
    for (CellIndex i = 0; i < kCellCount; ++i)
      if (window->entryBox(i)->isVisible()) open.push_back(i);
    return open;
  }

  // The texts of all 81 entry boxes, '.' for an empty one.
  std::string EntryTexts() const {
    std::string texts;
    for (CellIndex i = 0; i < kCellCount; ++i) {
      const QString text = window->entryBox(i)->text();
      texts += text.isEmpty() ? '.' : static_cast<char>(text.front().toLatin1());
    }
    return texts;
  }
};

// A digit other than `d` (1..9).
inline char WrongDigit(char d) { return static_cast<char>('1' + (d - '0') % 9); }

// A valid complete grid: the solution of the first Project Euler grid.
inline const std::string kSolvedGrid =
    "483921657967345821251876493548132976729564138136798245372689514814253769695417382";

// Its records: with no givens, and with the 27 cells 0, 3, 6, ..., 78 as
// givens.
inline const std::string kRecordWithoutGivens =
    "4,8,3,9,2,1,6,5,7,9,6,7,3,4,5,8,2,1,2,5,1,8,7,6,4,9,3,5,4,8,1,3,2,9,7,6,7,2,9,5,6,4,1,"
    "3,8,1,3,6,7,9,8,2,4,5,3,7,2,6,8,9,5,1,4,8,1,4,2,5,3,7,6,9,6,9,5,4,1,7,3,8,2,0";
inline const std::string kRecordWithEveryThirdCellGiven =
    "4,8,3,9,2,1,6,5,7,9,6,7,3,4,5,8,2,1,2,5,1,8,7,6,4,9,3,5,4,8,1,3,2,9,7,6,7,2,9,5,6,4,1,"
    "3,8,1,3,6,7,9,8,2,4,5,3,7,2,6,8,9,5,1,4,8,1,4,2,5,3,7,6,9,6,9,5,4,1,7,3,8,2,27,0,3,6,9,"
    "12,15,18,21,24,27,30,33,36,39,42,45,48,51,54,57,60,63,66,69,72,75,78";

}  // namespace gridwright::test
