/*
 * Helpers for the print tests: they build captions and grids from puzzle strings, provide a
 * scripted print dialog with canned answers, and parse the output of poppler-utils programs.
 * ScriptedPrintDialog keeps a pointer to a DialogScript that the test owns. It records each call,
 * with the printer state the dialog was shown, before applying the script's current answer. A test
 * therefore sets `answer` (from ConfirmAsShown, Cancel, ChoosePdf or ChoosePrinter) before the
 * session opens a dialog, and the script must outlive the dialog.
 */
#include "tests/print/print_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

namespace gridwright::test {

CellTexts CaptionTexts(const char* cells) {
  CellTexts texts;
  // Reads kCellCount characters, so `cells` must be at least that long; '.' leaves the cell's text
  // unset.
  for (CellIndex i = 0; i < kCellCount; ++i) {
    if (cells[i] != '.') texts[i] = QString(QLatin1Char(cells[i]));
  }
  return texts;
}

Grid GridOf(const char* cells) {
  Grid grid{};
  // A digit character maps to its value by subtracting '0', so '7' gives 7; '.' gives 0.
  for (CellIndex i = 0; i < kCellCount; ++i) grid[i] = cells[i] == '.' ? 0 : cells[i] - '0';
  return grid;
}

std::optional<QString> ScriptedPrintDialog::Run(QPrinter& printer, QWidget* owner,
                                                PrintFlags flags) {
  DialogCall call;
  call.flags = flags;
  call.owner = owner;
  call.format = printer.outputFormat();
  call.printerName = printer.printerName();
  call.outputFileName = printer.outputFileName();
  call.orientation = printer.pageLayout().orientation();
  call.pageSize = printer.pageLayout().pageSize().id();
  call.duplex = printer.duplex();
  // Without an owner the recorded pointer keeps its default, ArrowCursor.
  if (owner) call.ownerPointer = owner->cursor().shape();
  script_->calls.push_back(call);
  // The call is recorded before the answer edits the printer, so it holds the pre-set state; with
  // no answer set, the dialog counts as cancelled.
  return script_->answer ? script_->answer(printer) : std::nullopt;
}

std::function<std::optional<QString>(QPrinter&)> ConfirmAsShown() {
  return [](QPrinter& p) {
    // PDF output confirms with an empty string; any other format answers with the printer's name.
    return std::optional<QString>(p.outputFormat() == QPrinter::PdfFormat ? QString()
                                                                          : p.printerName());
  };
}

std::function<std::optional<QString>(QPrinter&)> Cancel() {
  return [](QPrinter&) { return std::optional<QString>(); };
}

std::function<std::optional<QString>(QPrinter&)> ChoosePdf(const QString& target,
                                                           std::function<void(QPrinter&)> edit) {
  return [target, edit](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(target);
    if (edit) edit(printer);
    // An empty string rather than nullopt, so the dialog counts as confirmed.
    return std::optional<QString>(QString());
  };
}

std::function<std::optional<QString>(QPrinter&)> ChoosePrinter(const QString& name) {
  return [name](QPrinter& printer) {
    printer.setPrinterName(name);  // ignored by Qt unless installed with this exact name
    return std::optional<QString>(name);
  };
}

QString RunTool(const QString& program, const QStringList& arguments, bool* ok) {
  QProcess process;
  process.start(program, arguments);
  // Waits up to 10 s for the start and 60 s for the end; on a timeout `ok` is false, but whatever
  // output was read is still returned.
  const bool finished = process.waitForStarted(10000) && process.waitForFinished(60000);
  const bool succeeded =
      finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  if (ok) *ok = succeeded;
  return QString::fromUtf8(process.readAllStandardOutput());
}

bool HaveTool(const QString& program) { return !QStandardPaths::findExecutable(program).isEmpty(); }

std::vector<PdfWord> PdfWords(const QString& pdf) {
  const QString html =
      RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<PdfWord> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble(), m.captured(5)});
  }
  return words;
}

int PdfPageCount(const QString& pdf) {
  const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
  const auto m = pages.match(info);
  // -1 when no Pages line is found, as when pdfinfo is missing or the file cannot be read.
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList FilesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QImage RenderGray(const QString& pdf, int dotsPerInch) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath(QStringLiteral("page"));
  bool ok = false;
  // With -singlefile, pdftoppm writes only the first page, to the prefix plus ".pgm".
  RunTool(QStringLiteral("pdftoppm"),
          {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-gray"),
           QStringLiteral("-singlefile"), pdf, prefix},
          &ok);
  if (!ok) return QImage();
  // The image is loaded before `dir` and its file are removed on return.
  return QImage(prefix + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace gridwright::test
