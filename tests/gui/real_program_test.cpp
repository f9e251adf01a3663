// The real program under Xvfb: it starts on its start window, "Start"
// clicked with xdotool opens the main window "Gridwright", and closing that
// window ends the process. Also reports how long the start window takes
// to appear.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "play/twips.h"

namespace gridwright {
namespace {

// Runs a helper tool against `display`; its standard output, or a null
// array when it failed.
QByteArray Tool(const QString& display, const QString& program, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished();
    return QByteArray();
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return QByteArray();
  const QByteArray out = process.readAllStandardOutput().trimmed();
  return out.isNull() ? QByteArray("") : out;
}

// The visible windows matching an xdotool search.
QList<QByteArray> VisibleWindows(const QString& display, const QStringList& query) {
  const QByteArray out =
      Tool(display, QStringLiteral("xdotool"), QStringList{"search", "--onlyvisible"} + query);
  return out.isEmpty() ? QList<QByteArray>() : out.split('\n');
}

TEST(RealProgramTest, StartOpensTheMainWindowAndClosingItEndsTheProgram) {
  const QString display = qEnvironmentVariable("GRIDWRIGHT_TEST_XDISPLAY");
  if (display.isEmpty()) GTEST_SKIP() << "no X server (start Xvfb with scripts/test-services.sh)";
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    GTEST_SKIP() << "xdotool is not installed";
  const QString closeWindow = QStringLiteral(GRIDWRIGHT_CLOSE_WINDOW);
  if (closeWindow.isEmpty()) GTEST_SKIP() << "no window-close helper (xcb headers missing)";

  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  program.setProcessEnvironment(environment);
  QElapsedTimer clock;
  clock.start();
  program.start(QStringLiteral(GRIDWRIGHT_PROGRAM), {});
  ASSERT_TRUE(program.waitForStarted(5000));

  // The start window: the program's only visible window.
  const QStringList byProgram{"--class", "gridwright"};
  QList<QByteArray> windows;
  while (windows.isEmpty() && clock.elapsed() < 10000) {
    windows = VisibleWindows(display, byProgram);
    if (windows.isEmpty()) QTest::qWait(5);
  }
  const qint64 shownAfter = clock.elapsed();
  ASSERT_EQ(windows.size(), 1) << "no start window; the program says: "
                               << program.readAllStandardError().toStdString();
  const QByteArray startUp = windows.first();
  std::printf("start window shown %lld ms after the program started\n",
              static_cast<long long>(shownAfter));
  RecordProperty("start_window_ms", static_cast<int>(shownAfter));
  const QByteArray geometry =
      Tool(display, "xdotool", {"getwindowgeometry", "--shell", QString::fromLatin1(startUp)});
  EXPECT_TRUE(geometry.contains(QByteArray("WIDTH=") + QByteArray::number(Twips(5415))));
  EXPECT_TRUE(geometry.contains(QByteArray("HEIGHT=") + QByteArray::number(Twips(3585))));

  // Click "Start".
  const QRect start = TwipsRect(2040, 2400, 1335, 495);
  ASSERT_FALSE(
      Tool(display, "xdotool",
           {"mousemove", "--window", QString::fromLatin1(startUp),
            QString::number(start.center().x()), QString::number(start.center().y()), "click", "1"})
          .isNull());

  // The main window appears and the start window goes.
  QList<QByteArray> main;
  QTRY_VERIFY_WITH_TIMEOUT(!(main = VisibleWindows(display, {"--name", "^Gridwright$"})).isEmpty(),
                           10000);
  ASSERT_EQ(main.size(), 1);
  QTRY_COMPARE_WITH_TIMEOUT(VisibleWindows(display, byProgram), main, 5000);
  EXPECT_EQ(program.state(), QProcess::Running);

  // Closing it, as a window manager's close box does, ends the program.
  ASSERT_FALSE(Tool(display, closeWindow, {QString::fromLatin1(main.first())}).isNull());
  const bool ended = program.waitForFinished(5000);
  if (!ended) {
    program.kill();
    program.waitForFinished();
  }
  ASSERT_TRUE(ended) << "the program still runs after its main window was closed";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
}  // namespace gridwright
