#include "print/printer_session.h"

#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QWidget>

namespace gridwright {

namespace {

// The hourglass on a window for as long as it lives; then the window's
// pointer as it was before (the default arrow unless it had one of its own).
class BusyPointer {
 public:
  explicit BusyPointer(QWidget* window) : window_(window) {
    if (!window_) return;
    hadOwnPointer_ = window_->testAttribute(Qt::WA_SetCursor);
    if (hadOwnPointer_) before_ = window_->cursor();
    window_->setCursor(Qt::WaitCursor);
  }
  ~BusyPointer() {
    if (!window_) return;
    if (hadOwnPointer_) {
      window_->setCursor(before_);
    } else {
      window_->unsetCursor();
    }
  }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  QWidget* window_;
  bool hadOwnPointer_ = false;
  QCursor before_;
};

QString PageFileStem(PageKind kind) {
  switch (kind) {
    case PageKind::kPuzzle:
      return QStringLiteral("gridwright-puzzle");
    case PageKind::kSolution:
      return QStringLiteral("gridwright-solution");
    case PageKind::kEmptyGrid:
      return QStringLiteral("gridwright-grid");
  }
  return QStringLiteral("gridwright");
}

// The job's title, as print queues list it.
QString DocumentName(PageKind kind) {
  switch (kind) {
    case PageKind::kPuzzle:
      return QStringLiteral("Sudoku puzzle");
    case PageKind::kSolution:
      return QStringLiteral("Sudoku solution");
    case PageKind::kEmptyGrid:
      return QStringLiteral("Sudoku grid");
  }
  return QStringLiteral("Sudoku");
}

bool NamesFolder(const QString& path) {
  return path.endsWith(QLatin1Char('/')) || QFileInfo(path).isDir();
}

}  // namespace

std::optional<QString> QtPrintDialogRunner::Run(QPrinter& printer, QWidget* owner,
                                                PrintFlags flags) {
  // Read before the dialog exists: making it already points the printer at
  // the queue it opens on.
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  QPrintDialog dialog(&printer, owner);
  dialog.setMinMax(1, 1);  // every job is one page
  if (flags & kPrintNoSelection) dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  if (flags & kPrintNoPageNums) dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  if (flags & kPrintHidePrintToFile) dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  if (toFile && !(flags & kPrintHidePrintToFile)) {
    // Qt's dialog opens on a print queue, when there is one, even for a
    // printer that prints to a file. Once it is shown, select its file
    // entry, the last of its printer list, so it opens on that file.
    QTimer::singleShot(0, &dialog, [&dialog] {
      auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
      if (printers && printers->count() > 0) printers->setCurrentIndex(printers->count() - 1);
    });
  }
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  if (printer.outputFormat() == QPrinter::PdfFormat) return QString();
  return printer.printerName();
}

bool PrintDialogRunner::HasPrintQueue() const {
  return !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrinterSession::PrinterSession(std::unique_ptr<PrintDialogRunner> dialogs)
    : dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtPrintDialogRunner>()),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrinterSession::~PrinterSession() = default;

std::unique_ptr<QPrinter> PrinterSession::DialogPrinter() const {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (printer_->outputFormat() == QPrinter::PdfFormat) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    // A folder is offered as the file its first page would get: Qt's
    // dialog refuses a folder as file name.
    const QString file = PdfFileFor(PageKind::kPuzzle, false);
    if (!file.isEmpty()) printer->setOutputFileName(file);
  } else {
    printer->setPrinterName(printer_->printerName());
  }
  printer->setPageOrientation(printer_->pageLayout().orientation());
  printer->setPageSize(printer_->pageLayout().pageSize());
  printer->setDuplex(printer_->duplex());
  return printer;
}

bool PrinterSession::ShowPrinter(QWidget* owner, PrintFlags printFlags) {
  const std::unique_ptr<QPrinter> choice = DialogPrinter();
  const std::optional<QString> chosenName = dialogs_->Run(*choice, owner, printFlags);
  if (!chosenName) return false;

  if (chosenName->isEmpty()) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    pdfTarget_ = choice->outputFileName();
  } else if (printer_->outputFormat() == QPrinter::PdfFormat ||
             chosenName->compare(printer_->printerName(), Qt::CaseInsensitive) != 0) {
    // The installed printer of that name, ignoring letter case; none: the
    // current printer stays.
    for (const QString& installed : QPrinterInfo::availablePrinterNames()) {
      if (installed.compare(*chosenName, Qt::CaseInsensitive) == 0) {
        printer_->setPrinterName(installed);
        // A file name left from PDF output would send the job to that file.
        if (!printer_->outputFileName().isEmpty()) printer_->setOutputFileName(QString());
        break;
      }
    }
  }

  // The dialog's settings, one at a time; the printer ignores what it cannot do.
  printer_->setCopyCount(choice->copyCount());
  printer_->setDuplex(choice->duplex());
  printer_->setPageOrientation(choice->pageLayout().orientation());
  printer_->setPageSize(choice->pageLayout().pageSize());
  printer_->setResolution(choice->resolution());
  printer_->setColorMode(choice->colorMode());
  printer_->setPaperSource(choice->paperSource());
  return true;
}

namespace {

// Where a page goes when PDF output names `chosen`: a folder gets the
// page's fixed file name inside it; a file is the user's own, except for
// `besideMark`, which puts the page beside it with the mark added to its
// base name.
PdfTarget TargetFor(const QString& chosen, PageKind kind, const QString& besideMark) {
  PdfTarget target;
  if (chosen.isEmpty()) return target;
  if (NamesFolder(chosen)) {
    target.folder = chosen;
    target.stem = PageFileStem(kind);
    target.suffix = QStringLiteral(".pdf");
    return target;
  }
  if (besideMark.isEmpty()) {
    target.userNamed = chosen;
    return target;
  }
  const QFileInfo named(chosen);
  target.folder = named.dir().path();
  target.stem = named.completeBaseName() + besideMark;
  target.suffix = named.suffix().isEmpty() ? QString() : QLatin1Char('.') + named.suffix();
  return target;
}

// Pages other than the one the chosen file was named for go beside it, so
// that none overwrites another: the solution after its puzzle, and the
// empty grid always.
QString BesideMark(PageKind kind, bool afterPuzzle) {
  if (kind == PageKind::kSolution && afterPuzzle) return QStringLiteral("-solution");
  if (kind == PageKind::kEmptyGrid) return QStringLiteral("-grid");
  return QString();
}

}  // namespace

PdfTarget PrinterSession::CurrentPdfTarget(PageKind kind, bool afterPuzzle) const {
  return TargetFor(pdfTarget_, kind, BesideMark(kind, afterPuzzle));
}

QString PrinterSession::PdfFileFor(PageKind kind, bool afterPuzzle) const {
  return CurrentPdfTarget(kind, afterPuzzle).FileName();
}

QString PrinterSession::PrintPage(QPrinter& printer, PageKind kind, const CellTexts& texts,
                                  const PdfTarget& target) {
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  // Short enough for the one line of the window's message dialog.
  const QString failure =
      toFile ? QStringLiteral("File not saved !") : QStringLiteral("Not printed !");
  std::optional<PdfPartFile> part;
  if (toFile) {
    if (target.empty()) return QStringLiteral("No printer chosen !");
    part.emplace(target);
    if (part->path().isEmpty()) return failure;
    printer.setOutputFileName(part->path());
  }

  printer.setDocName(DocumentName(kind));
  QPainter painter;
  if (!painter.begin(&printer)) return failure;
  ScaleToTwips(painter, printer.resolution());
  DrawGrid(painter, kPageGrid, texts);
  if (printer.printerState() == QPrinter::Error) {
    printer.abort();
    painter.end();
    return failure;
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error) return failure;
  if (!toFile) return QString();

  if (!part->HoldsCompletePdf()) return failure;
  const QString written = part->MoveToTarget();
  if (written.isEmpty()) return failure;
  printer.setOutputFileName(written);
  return QString();
}

PrintOutcome PrinterSession::PrintBoard(QWidget* owner, PrintChoice choice, const CellTexts& puzzle,
                                        const CellTexts& solution) {
  PrintOutcome outcome;
  if (choice <= 0) return outcome;
  BusyPointer busy(owner);
  if (!ShowPrinter(owner, 0)) return outcome;
  outcome.confirmed = true;

  if (choice != kPrintSolution) {
    outcome.failure =
        PrintPage(*printer_, PageKind::kPuzzle, puzzle, CurrentPdfTarget(PageKind::kPuzzle, false));
    if (!outcome.failure.isEmpty()) return outcome;
    ++outcome.jobsEnded;
  }
  if (choice > kPrintPuzzle) {
    outcome.failure = PrintPage(*printer_, PageKind::kSolution, solution,
                                CurrentPdfTarget(PageKind::kSolution, choice != kPrintSolution));
    if (!outcome.failure.isEmpty()) return outcome;
    ++outcome.jobsEnded;
  }
  return outcome;
}

PrintOutcome PrinterSession::PrintBlankGrid(QWidget* owner) {
  PrintOutcome outcome;
  BusyPointer busy(owner);
  const PageKind kind = PageKind::kEmptyGrid;
  // The dialog edits a printer of its own, which changes no printer of the
  // program.
  const std::unique_ptr<QPrinter> scratch = DialogPrinter();
  if (dialogs_->HasPrintQueue()) {
    // It only confirms or cancels; the grid goes to the current printer.
    if (!dialogs_->Run(*scratch, owner, kBlankGridPrintFlags)) return outcome;
    outcome.confirmed = true;
    outcome.failure = PrintPage(*printer_, kind, CellTexts{}, CurrentPdfTarget(kind, false));
  } else {
    // No queue to hide the file choice behind: the dialog offers a PDF file
    // and the grid goes only to the file the user confirms there.
    scratch->setOutputFormat(QPrinter::PdfFormat);
    // An empty name would turn the printer back to the print system.
    const QString offered = PdfFileFor(kind, false);
    if (!offered.isEmpty()) scratch->setOutputFileName(offered);
    if (!dialogs_->Run(*scratch, owner, kBlankGridPrintFlags & ~kPrintHidePrintToFile))
      return outcome;
    outcome.confirmed = true;
    if (scratch->outputFormat() != QPrinter::PdfFormat) {
      outcome.failure = QStringLiteral("No printer chosen !");
      return outcome;
    }
    outcome.failure = PrintPage(*scratch, kind, CellTexts{},
                                TargetFor(scratch->outputFileName(), kind, QString()));
  }
  if (outcome.failure.isEmpty()) ++outcome.jobsEnded;
  return outcome;
}

}  // namespace gridwright
