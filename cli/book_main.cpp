// gridwright-cli-book: the booklet helper of gridwright-cli. gridwright-cli
// runs it in its own place for `book` with the same arguments, so that only
// booklets pay for loading Qt; the tool itself starts in a fraction of a
// millisecond. It never shows a window: Qt runs on its offscreen platform,
// with or without a display.
#include <QGuiApplication>
#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/book_command.h"
#include "cli/commands.h"
#include "cli/stop_signals.h"

namespace {

// Qt's own notes (such as a missing runtime folder, which offscreen
// painting never needs) stay off the tool's error stream; its errors do not.
void ShowOnlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  std::fprintf(stderr, "gridwright-cli: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace gridwright::cli;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto request = ParseArguments(args);
  const auto* book = request ? std::get_if<BookRequest>(&request.value()) : nullptr;
  if (book == nullptr) {
    std::fputs("gridwright-cli-book: runs for gridwright-cli book only\n", stderr);
    return kExitUsage;
  }

  qInstallMessageHandler(ShowOnlyQtErrors);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt reads no option of ours: it gets the program name alone.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication application(qtArgc, qtArgv);

  StopSignals stop;
  const int status = RunBook(*book, stderr, stop);
  if (stop.stopRequested()) return stop.EndByCaughtSignal();
  return status;
}
