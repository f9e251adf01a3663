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

bool PrinterSession::ShowPrinter(QWidget* frmOwner, PrintFlags printFlags) {
  const std::unique_ptr<QPrinter> choice = DialogPrinter();
  const std::optional<QString> chosenName = dialogs_->Run(*choice, frmOwner, printFlags);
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

QString PrinterSession::PdfFileFor(PageKind kind, bool afterPuzzle) const {
  if (pdfTarget_.isEmpty()) return QString();
  if (NamesFolder(pdfTarget_)) {
    return QDir(pdfTarget_).filePath(PageFileStem(kind) + QStringLiteral(".pdf"));
  }
  // Pages other than the one the file was named for go beside it, so that
  // none overwrites another: the solution after its puzzle, and the empty
  // grid always.
  QString besideMark;
  if (kind == PageKind::kSolution && afterPuzzle) besideMark = QStringLiteral("-solution");
  if (kind == PageKind::kEmptyGrid) besideMark = QStringLiteral("-grid");
  if (besideMark.isEmpty()) return pdfTarget_;
  const QFileInfo named(pdfTarget_);
  const QString suffix = named.suffix().isEmpty() ? QString() : QLatin1Char('.') + named.suffix();
  return named.dir().filePath(named.completeBaseName() + besideMark + suffix);
}

QString PrinterSession::PrintPage(PageKind kind, const CellTexts& texts, bool afterPuzzle) {
  QPrinter& printer = *printer_;
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  QString file;
  if (toFile) {
    file = PdfFileFor(kind, afterPuzzle);
    if (file.isEmpty()) return QStringLiteral("No printer chosen !");
    printer.setOutputFileName(file);
  }
  // Short enough for the one line of the window's message dialog.
  const QString failure =
      toFile ? QStringLiteral("File not saved !") : QStringLiteral("Not printed !");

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
  return QString();
}

PrintOutcome PrinterSession::PrintBoard(QWidget* frmOwner, PrintChoice choice,
                                        const CellTexts& puzzle, const CellTexts& solution) {
  PrintOutcome outcome;
  if (choice <= 0) return outcome;
  BusyPointer busy(frmOwner);
  if (!ShowPrinter(frmOwner, 0)) return outcome;
  outcome.confirmed = true;

  if (choice != 2) {
    outcome.failure = PrintPage(PageKind::kPuzzle, puzzle, false);
    if (!outcome.failure.isEmpty()) return outcome;
    ++outcome.jobsEnded;
  }
  if (choice > 1) {
    outcome.failure = PrintPage(PageKind::kSolution, solution, choice != 2);
    if (!outcome.failure.isEmpty()) return outcome;
    ++outcome.jobsEnded;
  }
  return outcome;
}

PrintOutcome PrinterSession::PrintBlankGrid(QWidget* owner) {
  PrintOutcome outcome;
  BusyPointer busy(owner);
  // The dialog edits a printer of its own, which is then dropped: it only
  // confirms or cancels.
  const std::unique_ptr<QPrinter> scratch = DialogPrinter();
  if (!dialogs_->Run(*scratch, owner, kBlankGridPrintFlags)) return outcome;
  outcome.confirmed = true;

  outcome.failure = PrintPage(PageKind::kEmptyGrid, CellTexts{}, false);
  if (outcome.failure.isEmpty()) ++outcome.jobsEnded;
  return outcome;
}

}  // namespace gridwright
