// Test pieces for reading this process's clipboard from another program
// (xclip) on the virtual display that scripts/test-services.sh starts and
// names in GRIDWRIGHT_TEST_XDISPLAY.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <string>

namespace gridwright::test {

// Why an X clipboard test cannot run here, or nothing when it can.
inline std::optional<std::string> X11ClipboardUnavailable() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    return "no X server: GRIDWRIGHT_TEST_XDISPLAY is unset (source scripts/test-services.sh to "
           "start Xvfb)";
  if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
    return "xclip is not installed";
  return std::nullopt;
}

// Runs `xclip -selection clipboard [extra...] -o` and returns what it
// printed; `error` gets a message when it fails. xclip asks this process for
// the data, so the event loop keeps running meanwhile: no blocking wait.
inline QByteArray ReadClipboardWithXclip(const QStringList& extra, std::string& error) {
  QProcess xclip;
  QEventLoop loop;
  QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&xclip, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  xclip.start(QStringLiteral("xclip"),
              QStringList{QStringLiteral("-selection"), QStringLiteral("clipboard")} + extra +
                  QStringList{QStringLiteral("-o")});
  loop.exec();
  if (xclip.state() != QProcess::NotRunning) {
    error = "xclip did not finish";
    xclip.kill();
    xclip.waitForFinished();
    return {};
  }
  if (xclip.exitCode() != 0) {
    error = xclip.readAllStandardError().toStdString();
    return {};
  }
  return xclip.readAllStandardOutput();
}

// The main of an X clipboard test program: the display is chosen before the
// application starts (offscreen when there is none, so tests can skip).
inline int RunX11ClipboardTests(int argc, char** argv) {
  const QByteArray display = qgetenv("GRIDWRIGHT_TEST_XDISPLAY");
  if (display.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else {
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace gridwright::test
