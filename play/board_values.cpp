/*
 * Turns entry text into digits and checks a whole board against the Sudoku rule, leaving the
 * repeat search to FindRepeat.
 */
#include "play/board_values.h"

#include "engine/grid_rules.h"

namespace gridwright {

Digit EntryValue(const QString& text) {
  // Checking the length first means front() below never runs on empty text.
  if (text.size() != 1) return 0;
  const char16_t ch = text.front().unicode();
  return ch >= u'1' && ch <= u'9' ? static_cast<Digit>(ch - u'0') : 0;
}

bool IsCompleteValidGrid(const Grid& values) {
  for (const Digit d : values)
    if (d < 1 || d > 9) return false;
  return !FindRepeat(values);
}

}  // namespace gridwright
