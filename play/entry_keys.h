// The keyboard rules of the board, free of widgets: which character code a
// key press types, what an entry box does with a typed character, and where
// an arrow key moves the focus.
#pragma once

#include <functional>
#include <optional>

#include "engine/solve_state.h"

class QKeyEvent;

namespace gridwright {

// Character codes the board reacts to.
constexpr int kCodeBackspace = 8;
constexpr int kCodeCtrlC = 3;   // copy the puzzle picture
constexpr int kCodeCtrlD = 4;   // copy the solution picture
constexpr int kCodeCtrlE = 5;   // export the typed grid as a record
constexpr int kCodeCtrlP = 16;  // print an empty grid (Options dialog)
constexpr int kCodeCtrlV = 22;  // paste a puzzle
constexpr int kCodeCtrlY = 25;  // redo
constexpr int kCodeCtrlZ = 26;  // undo (with Shift: redo)

// The character code a key press types, 0 if it types none: Backspace 8,
// Enter 13, Escape 27, Ctrl+A..Ctrl+Z 1..26 (with or without Shift), else
// the printable character of the key's text. Tab, Delete, arrows and other
// editing or navigation keys type nothing.
int TypedCharCode(const QKeyEvent& event);

// What the character filter does to an entry box.
enum class EntryEffect {
  kNone,
  kClearText,    // text set to empty
  kMarkGiven,    // red, 18 pt: typed as a given (blank-grid entry)
  kUnmarkGiven,  // blue, 14 pt
  kInkBlue,      // text colour blue
};

struct FilterOutcome {
  EntryEffect effect;
  bool passOn;  // false: the character is discarded
};

// The character filter of an entry box for the character `code`; "X", "K"
// and "L" count only in upper case and only during blank-grid entry.
FilterOutcome FilterCharacter(int code, bool blankEntryMode);

// Arrow keys as steps through the cells: Left -1, Up -9, Right +1, Down +9;
// 0 for any other key (a Qt::Key value).
int ArrowStep(int qtKey);

// The cell an arrow step `step` from `cell` moves to: the first of the ten
// cells cell + k * step (k = 1..10) that lies on the board and whose entry
// box `isOpen` reports visible; none if there is no such cell.
std::optional<CellIndex> MoveFocusTarget(CellIndex cell, int step,
                                         const std::function<bool(CellIndex)>& isOpen);

}  // namespace gridwright
