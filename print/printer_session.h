// The program's printing: one current printer for the whole run, the print
// dialogs that choose it, and the three printed pages (puzzle, solution,
// empty grid), each sent as a print job of its own.
//
// The current printer is a QPrinter owned by PrinterSession; the main window
// owns the session. The system's print dialog sits behind PrintDialogRunner,
// so tests can answer it; the program uses QtPrintDialogRunner.
//
// Output to a PDF file (which Qt's dialog always offers, also with no print
// queue) names a file or, as Qt's fallback, a bare folder. A folder never
// becomes a file name: each page then goes into that folder as
// gridwright-puzzle.pdf, gridwright-solution.pdf or gridwright-grid.pdf.
// When a named file gets both pages of one request, the solution page goes
// beside it with "-solution" added to its base name, and an empty grid
// printed on it goes beside it with "-grid" added. Such names made by the
// program never replace an existing file: the next free one is taken
// (pdf_file.h). With no print queue at all, the empty-grid dialog offers a
// PDF file too, and the grid goes to the file chosen there.
//
// Failures after the user has confirmed (a printer that refuses the job, a
// file that cannot be written) end the job and come back as one short
// sentence in PrintOutcome::failure for the window's message dialog; this
// layer shows no message of its own.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "print/page_grid.h"
#include "print/pdf_file.h"
#include "print/print_choice.h"

class QPrinter;
class QWidget;

namespace gridwright {

// Choices a print dialog leaves out, as bits; 0 is the plain dialog.
using PrintFlags = std::uint32_t;
inline constexpr PrintFlags kPrintNoSelection = 0x4;           // no "selection" range
inline constexpr PrintFlags kPrintNoPageNums = 0x8;            // no page range
inline constexpr PrintFlags kPrintHidePrintToFile = 0x100000;  // no output to a file
// The empty-grid dialog: 1048588.
inline constexpr PrintFlags kBlankGridPrintFlags =
    kPrintNoSelection | kPrintNoPageNums | kPrintHidePrintToFile;

// The seam over the system's print dialog.
class PrintDialogRunner {
 public:
  virtual ~PrintDialogRunner() = default;
  // Shows a modal print dialog over `owner` (may be null) that edits
  // `printer`, without the choices that `flags` leaves out. On confirm
  // returns the chosen printer's name (empty when the choice is output to a
  // PDF file, named by printer.outputFileName()); on cancel nothing.
  virtual std::optional<QString> Run(QPrinter& printer, QWidget* owner, PrintFlags flags) = 0;
  // Whether the system has a print queue at all; by default it asks the
  // print system.
  virtual bool HasPrintQueue() const;
};

// Qt's QPrintDialog.
class QtPrintDialogRunner : public PrintDialogRunner {
 public:
  std::optional<QString> Run(QPrinter& printer, QWidget* owner, PrintFlags flags) override;
};

// What a print operation did, for the window.
struct PrintOutcome {
  bool confirmed = false;  // the user confirmed the print dialog
  int jobsEnded = 0;       // print jobs (documents) handed over completely
  QString failure;         // empty, or one sentence for the message dialog
};

// The printed pages, which also name their files in a folder.
enum class PageKind { kPuzzle, kSolution, kEmptyGrid };

class PrinterSession {
 public:
  // `dialogs` null: Qt's print dialog. The current printer starts as the
  // system's default printer (or PDF output, to no file yet, without one).
  explicit PrinterSession(std::unique_ptr<PrintDialogRunner> dialogs = nullptr);
  ~PrinterSession();
  PrinterSession(const PrinterSession&) = delete;
  PrinterSession& operator=(const PrinterSession&) = delete;

  // The current printer. When it prints to PDF, its output file name is that
  // of the last page printed; PdfFileFor tells where the next page goes.
  QPrinter& printer() { return *printer_; }
  const QPrinter& printer() const { return *printer_; }

  // Shows the print dialog over `owner`, pre-set to the current printer's
  // name (or PDF file), orientation, paper size and duplex. On confirm the
  // chosen printer becomes current (a name that differs from an installed
  // printer's only in letter case selects that printer; an unknown name
  // keeps the current one) and takes the dialog's copies, duplex,
  // orientation, paper size, resolution, colour mode and paper source;
  // returns true. On cancel nothing changes; returns false.
  bool ShowPrinter(QWidget* owner, PrintFlags printFlags);

  // The "Print" request once PrintOptions has given `choice` (1, 2 or 3):
  // busy pointer on `owner`, ShowPrinter, then the puzzle page from
  // `puzzle` when choice is 1 or 3 and the solution page from `solution`
  // when choice is 2 or 3, each its own job, the puzzle first. Stops at the
  // first failed job. Choice 0 does nothing.
  PrintOutcome PrintBoard(QWidget* owner, PrintChoice choice, const CellTexts& puzzle,
                          const CellTexts& solution);

  // Ctrl+P in Options with " Blank grid": busy pointer on `owner`, a print
  // dialog of its own whose choice changes neither the current printer nor
  // the system's default, then the empty grid as one job. With a print
  // queue the dialog only confirms or cancels and the grid goes to the
  // current printer. With none, the dialog offers a PDF file (pre-set to a
  // free name beside the current PDF file, if there is one) and the grid
  // goes to the file chosen there, printed as the dialog left the page.
  PrintOutcome PrintBlankGrid(QWidget* owner);

  // Where a page would go now when the current printer prints to PDF: a
  // file name, or empty when no file or folder has been chosen yet.
  // `afterPuzzle`: the page follows the puzzle page of the same request.
  QString PdfFileFor(PageKind kind, bool afterPuzzle) const;

 private:
  // A fresh printer pre-set to the current one, for a dialog to edit.
  std::unique_ptr<QPrinter> DialogPrinter() const;
  // Where a page goes when the current printer prints to PDF.
  PdfTarget CurrentPdfTarget(PageKind kind, bool afterPuzzle) const;
  // Prints one page as one job on `printer`, into `target` when it prints
  // to PDF; returns the failure sentence, or empty.
  QString PrintPage(QPrinter& printer, PageKind kind, const CellTexts& texts,
                    const PdfTarget& target);

  std::unique_ptr<PrintDialogRunner> dialogs_;
  std::unique_ptr<QPrinter> printer_;
  QString pdfTarget_;  // chosen PDF file or folder; meaningful in PDF output only
};

}  // namespace gridwright
