/*
 * Maps Qt key presses to character codes, maps those codes to entry-box effects, and turns arrow
 * keys into cell steps. MoveFocusTarget walks those steps until it reaches an open cell.
 * FilterCharacter takes codes in the form TypedCharCode returns them.
 */
#include "play/entry_keys.h"

#include <QKeyEvent>

namespace gridwright {

int TypedCharCode(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Backspace:
      return kCodeBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    default:
      break;
  }
  // Control letters give 1..26 whatever the Shift state: Ctrl+Z gives 26. Control with any
  // non-letter types nothing.
  if (event.modifiers() & Qt::ControlModifier) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
    return 0;
  }
  const QString text = event.text();
  if (text.size() != 1) return 0;
  const char16_t unit = text.at(0).unicode();
  // Control characters and DEL type nothing.
  if (unit < 32 || unit == 127) return 0;
  return unit;
}

FilterOutcome FilterCharacter(int code, bool blankEntryMode) {
  if (code == kCodeBackspace) return {EntryEffect::kClearText, true};
  if (blankEntryMode) {
    // In blank-grid entry, X is passed on without any colour change.
    if (code == 'X') return {EntryEffect::kNone, true};
    if (code == 'K') return {EntryEffect::kMarkGiven, false};
    if (code == 'L') return {EntryEffect::kUnmarkGiven, false};
  }
  if (code >= '1' && code <= '9') return {EntryEffect::kInkBlue, true};
  // Everything else is discarded, including lower-case letters and 0.
  return {EntryEffect::kNone, false};
}

int ArrowStep(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left:
      return -1;
    case Qt::Key_Up:
      return -9;
    case Qt::Key_Right:
      return 1;
    case Qt::Key_Down:
      return 9;
    default:
      return 0;
  }
}

std::optional<CellIndex> MoveFocusTarget(CellIndex cell, int step,
                                         const std::function<bool(CellIndex)>& isOpen) {
  if (step == 0) return std::nullopt;
  // Targets off the board are skipped, not taken as the end of the walk. Horizontal steps carry on
  // across row ends, so Right from cell 8 tries cell 9 first, while Left from cell 0 finds
  // nothing.
  for (int k = 1; k <= 10; ++k) {
    const CellIndex target = cell + k * step;
    if (target < 0 || target >= kCellCount) continue;
    if (isOpen(target)) return target;
  }
  return std::nullopt;
}

}  // namespace gridwright
