// The modal dialogs of the main window, behind one seam: the program shows
// the real dialogs (WidgetDialogHost); tests answer directly.
#pragma once

#include <QPoint>
#include <QString>
#include <cstdint>

#include "making/makers.h"
#include "print/print_choice.h"

namespace gridwright {

class DialogHost {
 public:
  virtual ~DialogHost() = default;
  // Shows the Options dialog modally and returns once it is hidden; its OK
  // or Cancel has then written the choice into `options`.
  virtual void runOptions(PuzzleOptions& options) = 0;
  // Shows NotCorrect with `message` modally.
  virtual void showMessage(const QString& message) = 0;
  // Shows the Finished congratulation modally.
  virtual void showFinished() = 0;
  // Shows PrintOptions modally, opening with only " Print Puzzle" ticked;
  // returns what to print (0 nothing, else kPrintPuzzle, kPrintSolution or both).
  virtual PrintChoice runPrintOptions() = 0;
  // Shows the pencil-mark menu of a cell at `at` (global coordinates): the
  // nine digits, those whose bit is set in `marks` ticked. Returns the digit
  // chosen, 0 when the menu was closed without a choice.
  virtual int runMarkMenu(std::uint16_t marks, QPoint at) = 0;
};

}  // namespace gridwright
