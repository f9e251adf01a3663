// The main window's printing and picture copy: "Print" asks what to print
// and hands the pages to the program's printer session; Ctrl+P in Options
// prints an empty grid; Ctrl+C and Ctrl+D put a picture of the puzzle or of
// its solution on the clipboard. A failure after the user confirmed a print
// dialog comes back as one sentence, shown in the message dialog.
#include <QGuiApplication>

#include "play/sudoku3.h"
#include "print/board_picture.h"
#include "print/printer_session.h"

namespace gridwright {

void Sudoku3::setPrinterSession(std::unique_ptr<PrinterSession> session) {
  printer_ = std::move(session);
}

void Sudoku3::PrintRequest() {
  const PrintChoice choice = dialogs_->runPrintOptions();
  if (ending_ || choice <= 0) return;  // ending: the window closed meanwhile
  const PrintOutcome outcome =
      printer_->PrintBoard(this, choice, board_.PuzzleCellTexts(), SolutionCellTexts(state_.grid));
  if (!outcome.failure.isEmpty()) dialogs_->showMessage(outcome.failure);
}

void Sudoku3::PrintBlankGrid(QWidget* dialog) {
  const PrintOutcome outcome = printer_->PrintBlankGrid(dialog);
  if (!outcome.failure.isEmpty()) dialogs_->showMessage(outcome.failure);
}

void Sudoku3::CopyPuzzlePicture() {
  CopyBoardPicture(*QGuiApplication::clipboard(), board_.PuzzleCellTexts());
}

void Sudoku3::CopySolutionPicture() {
  CopyBoardPicture(*QGuiApplication::clipboard(), SolutionCellTexts(state_.grid));
}

}  // namespace gridwright
