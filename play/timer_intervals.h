// The intervals of the windows' one-shot timers, in milliseconds. The
// program uses the defaults; tests shorten or inspect them.
#pragma once

namespace gridwright {

struct TimerIntervals {
  int makePuzzleMs = 20;  // TimerMakePuzzle: lets the wait panel paint first
  int checkMs = 20;       // TimerCheck: recount after an entry changed
  int hintMs = 60000;     // TimerHint: a minute without typing earns a hint
  int linkMs = 20;        // the link's open timer (Timer1): open the web page after repaint
  int focusMs = 20;       // focus timer (Timer1) of the start window and dialogs: move the focus
};

}  // namespace gridwright
