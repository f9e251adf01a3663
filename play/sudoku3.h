// The main window: the board of 81 cells, the button row, the blank-grid
// entry panel, the wait panel, and the state of one game.
//
// Every cell i (CellIndex, row = i / 9, column = i % 9) has two faces at the
// same place inside the panel of its box: the entry box Text1(i), where the
// player types, and the display label Box(i), which shows a fixed number
// (a given, a hint, a typed given). The window's operations keep one face
// visible at a time.
//
// State is kept by its nature: the puzzle options; the game (the solve
// state with Grid, the GivenMask); the board (what every cell shows, the
// counters and flags of PlayState). The widgets show the board: every change
// of a cell reaches them through the board's observer, and every change the
// player makes in an entry box goes back into the board first. Chance comes from the injected
// RandomSource, dialogs go through the injected DialogHost, and timer
// intervals are settable.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/solve_state.h"
#include "making/makers.h"
#include "making/random_source.h"
#include "play/board.h"
#include "play/dialog_host.h"
#include "play/timer_intervals.h"
#include "play/window_layout.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace gridwright {

namespace test {
struct WindowProbe;
}

class CellEntryBox;
class PrinterSession;
class SoundCuePlayer;

class Sudoku3 : public QWidget {
  Q_OBJECT

 public:
  // `dialogs` null: the real dialogs.
  explicit Sudoku3(RandomSource random, std::unique_ptr<DialogHost> dialogs = nullptr,
                   TimerIntervals intervals = {}, QWidget* parent = nullptr);
  ~Sudoku3() override;

  // What ends the program when the window is closed; by default
  // QCoreApplication::exit(0), which also ends a modal dialog's loop.
  void setEndProgram(std::function<void()> endProgram);

  // State.
  const PuzzleOptions& puzzleOptions() const { return options_; }
  const SolveState& solveState() const { return state_; }
  const GivenMask& givenMask() const { return givens_; }
  const Board& board() const { return board_; }
  SoundCuePlayer& soundCues() const { return *cues_; }

  // Controls.
  QFrame* frame(int f) const { return boxPanels_[f]; }
  QLineEdit* entryBox(CellIndex i) const;
  QLabel* cellLabel(CellIndex i) const { return cellLabels_[i]; }
  QPushButton* makePuzzleButton() const { return makePuzzleButton_; }
  QPushButton* checkButton() const { return checkButton_; }
  QPushButton* printButton() const { return printButton_; }
  QPushButton* hintButton() const { return hintButton_; }
  QFrame* blankEntryPanel() const { return blankEntryPanel_; }
  QPushButton* finishedButton() const { return finishedButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }
  QFrame* waitBox() const { return waitBox_; }
  QLabel* waitUpperLine() const { return waitUpperLine_; }
  QLabel* waitLowerLine() const { return waitLowerLine_; }
  QTimer* timerMakePuzzle() const { return makePuzzleTimer_; }
  QTimer* timerCheck() const { return checkTimer_; }
  QTimer* timerHint() const { return hintTimer_; }

  // Button handlers.
  void MakePuzzleClicked();  // "Make Puzzle"
  void CheckClicked();       // "Check"
  void HintClicked();        // "Hint"
  void PrintClicked();       // "Print"
  void FinishedClicked();    // "Finished" (blank-grid entry)
  void CancelClicked();      // "Cancel" (blank-grid entry)

  // Timer handlers; each stops its own timer first.
  void TimerMakePuzzleFired();
  void TimerCheckFired();
  void TimerHintFired();

  // The program's current printer and its print dialogs, for the whole run.
  PrinterSession& printerSession() const { return *printer_; }
  void setPrinterSession(std::unique_ptr<PrinterSession> session);

 protected:
  void closeEvent(QCloseEvent* event) override;

  // Keyboard shortcuts of the window.
  virtual void CopyPuzzlePicture();    // Ctrl+C
  virtual void CopySolutionPicture();  // Ctrl+D
  virtual void PuzzleRecordExport();   // Ctrl+E
  void PastePuzzle();                  // Ctrl+V
  void UndoChange();                   // Ctrl+Z
  void RedoChange();                   // Ctrl+Y, Ctrl+Shift+Z

 private:
  // Tests reach the board and the operations behind the handlers here.
  friend struct test::WindowProbe;

  void BuildBoard();
  void BuildButtonsAndPanels();
  void SetTabOrder();

  // The cell whose entry box is `widget`, or -1.
  CellIndex CellOfEntryBox(const QObject* widget) const;

  // "Make Puzzle" once the Options dialog said OK (also a paste, as a
  // blank grid): the board cleared, then blank-grid entry or the making.
  void StartRequest();

  // Board operations.
  void ClearBoard();
  void ShowPuzzle();
  void BlankCellLabel(CellIndex c);
  void MoveFocus(CellIndex i, int qtKey);

  // Checking (checking.cpp), hints (hints.cpp), blank-grid entry and
  // grading (blank_entry.cpp).
  void CountFilledCells();
  void CheckEntries();
  void CheckGridRules();
  void GiveHint();
  void BeginBlankEntry();
  void FinishBlankEntry();
  void GradeTypedGrid();
  void CancelBlankEntry();

  // Printing (print_request.cpp).
  void PrintRequest();
  // Ctrl+P in Options: the empty grid on the current printer; `dialog` owns
  // the print dialog and the busy pointer.
  void PrintBlankGrid(QWidget* dialog);

  void PlaySoundCue(const QString& name);
  // The window's events before its widgets see them (WindowEventTap): the
  // shortcuts and the character filter of the entry boxes.
  bool WindowEvent(QObject* watched, QEvent* event);
  // Shows a change of cell i (the board's observer).
  void CellChanged(CellIndex i, const BoardCell& before, const BoardCell& after);
  void EntryChanged(CellIndex i);
  // Applies the character filter; true when the character goes on to the box.
  bool CharacterTyped(CellIndex i, int code);
  // Ctrl+1..9 or the menu in an empty entry box: toggles a pencil mark.
  bool MarkableCell(CellIndex i) const;
  void ShowMarkMenu(CellIndex i, QPoint at);
  void FocusChangedCell(std::optional<CellIndex> cell);

  // Game.
  PuzzleOptions options_;
  SolveState state_;
  GivenMask givens_{};
  RandomSource random_;
  // Window.
  Board board_;
  TimerIntervals intervals_;
  std::unique_ptr<DialogHost> dialogs_;
  std::unique_ptr<PrinterSession> printer_;
  std::function<void()> endProgram_;
  bool ending_ = false;
  SoundCuePlayer* cues_;

  std::array<QFrame*, 9> boxPanels_{};
  std::array<CellEntryBox*, 81> entryBoxes_{};
  std::array<QLabel*, 81> cellLabels_{};
  QPushButton* makePuzzleButton_ = nullptr;
  QPushButton* checkButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QPushButton* hintButton_ = nullptr;
  QFrame* blankEntryPanel_ = nullptr;
  QPushButton* finishedButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QLabel* blankEntryCaption_ = nullptr;
  QFrame* waitBox_ = nullptr;
  QLabel* waitUpperLine_ = nullptr;
  QLabel* waitLowerLine_ = nullptr;
  QTimer* makePuzzleTimer_ = nullptr;
  QTimer* checkTimer_ = nullptr;
  QTimer* hintTimer_ = nullptr;
};

// The main window's buttons and panels (the board's cells and panels are
// placed by rule, in BuildBoard).
WindowLayout MainWindowLayout();

// The wait-panel lines for a request: {upper line, lower line}.
std::pair<QString, QString> WaitPanelTexts(bool symmetrical, std::optional<Level> level);

}  // namespace gridwright
