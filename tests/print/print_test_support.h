// Fixtures and helpers shared by the print tests: a puzzle with its
// solution as 81-character strings ('.' for an empty cell), a scripted print
// dialog, and readers of PDF files through poppler-utils.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "engine/solve_state.h"
#include "print/page_grid.h"
#include "print/printer_session.h"

namespace gridwright::test {

// A puzzle of 30 givens and its solution.
inline constexpr char kPuzzle[] =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline constexpr char kSolution[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Captions of the visible display labels: the digit, or empty for '.'.
CellTexts CaptionTexts(const char* cells);
Grid GridOf(const char* cells);

// A print dialog answered by the test. Each call is recorded with what the
// dialog was shown pre-set to.
struct DialogCall {
  PrintFlags flags = 0;
  QWidget* owner = nullptr;
  QPrinter::OutputFormat format = QPrinter::NativeFormat;
  QString printerName;
  QString outputFileName;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QPageSize::PageSizeId pageSize = QPageSize::A4;
  QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
  Qt::CursorShape ownerPointer = Qt::ArrowCursor;  // the owner's pointer meanwhile
};

struct DialogScript {
  // Edits the printer like the user would and returns the dialog's answer.
  std::function<std::optional<QString>(QPrinter&)> answer;
  std::vector<DialogCall> calls;
  bool hasPrintQueue = true;  // what the print system is said to have
};

class ScriptedPrintDialog : public PrintDialogRunner {
 public:
  explicit ScriptedPrintDialog(DialogScript* script) : script_(script) {}
  std::optional<QString> Run(QPrinter& printer, QWidget* owner, PrintFlags flags) override;
  bool HasPrintQueue() const override { return script_->hasPrintQueue; }

 private:
  DialogScript* script_;
};

// Answers: confirm the dialog as it was shown; cancel; PDF output to `target` (a file or a folder),
// after `edit` has changed other settings; the printer named `name`.
std::function<std::optional<QString>(QPrinter&)> ConfirmAsShown();
std::function<std::optional<QString>(QPrinter&)> Cancel();
std::function<std::optional<QString>(QPrinter&)> ChoosePdf(
    const QString& target, std::function<void(QPrinter&)> edit = {});
std::function<std::optional<QString>(QPrinter&)> ChoosePrinter(const QString& name);

// A program's standard output; `ok` false when it cannot run or fails.
QString RunTool(const QString& program, const QStringList& arguments, bool* ok = nullptr);
bool HaveTool(const QString& program);

// A word of `pdftotext -bbox`, in points from the page's top-left corner.
struct PdfWord {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  QString text;
};
std::vector<PdfWord> PdfWords(const QString& pdf);
int PdfPageCount(const QString& pdf);
// The files of a folder by name, hidden ones included.
QStringList FilesIn(const QString& folder);
// A file's bytes; empty when it cannot be read.
QByteArray Contents(const QString& path);
// The first page rendered by `pdftoppm -gray` at `dotsPerInch`.
QImage RenderGray(const QString& pdf, int dotsPerInch);

}  // namespace gridwright::test
