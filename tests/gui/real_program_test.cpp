// The real program under Xvfb: it starts on its start window, which carries
// no name; "Start" clicked with xdotool opens the main window "Gridwright",
// and closing that window ends the process; a close request to the start
// window ends it too. Also reports how long the start window takes to
// appear.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <optional>
#include <string>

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

// The program's windows, for xdotool's search.
const QStringList kByProgram{"--class", "gridwright"};

// The visible windows matching an xdotool search.
QList<QByteArray> VisibleWindows(const QString& display, const QStringList& query) {
  const QByteArray out =
      Tool(display, QStringLiteral("xdotool"), QStringList{"search", "--onlyvisible"} + query);
  return out.isEmpty() ? QList<QByteArray>() : out.split('\n');
}

// Why the real program cannot be driven here, or nothing when it can.
std::optional<std::string> RealProgramUnavailable() {
  if (qEnvironmentVariable("GRIDWRIGHT_TEST_XDISPLAY").isEmpty())
    return "no X server (start Xvfb with scripts/test-services.sh)";
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    return "xdotool is not installed";
  if (QStringLiteral(GRIDWRIGHT_CLOSE_WINDOW).isEmpty())
    return "no window-close helper (xcb headers missing)";
  return std::nullopt;
}

// Starts the program on `display`; returns its start window, the program's
// only visible window, once it is shown (empty when it does not appear).
QByteArray StartProgram(QProcess& program, const QString& display, qint64* shownAfterMs = nullptr) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), display);
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  program.setProcessEnvironment(environment);
  QElapsedTimer clock;
  clock.start();
  program.start(QStringLiteral(GRIDWRIGHT_PROGRAM), {});
  if (!program.waitForStarted(5000)) return QByteArray();
  QList<QByteArray> windows;
  while (windows.isEmpty() && clock.elapsed() < 10000) {
    windows = VisibleWindows(display, kByProgram);
    if (windows.isEmpty()) QTest::qWait(5);
  }
  if (shownAfterMs) *shownAfterMs = clock.elapsed();
  return windows.size() == 1 ? windows.first() : QByteArray();
}

// Waits up to `ms` for the program to end; kills it if it does not.
bool EndsWithin(QProcess& program, int ms) {
  const bool ended = program.waitForFinished(ms);
  if (!ended) {
    program.kill();
    program.waitForFinished();
  }
  return ended;
}

TEST(RealProgramTest, StartOpensTheMainWindowAndClosingItEndsTheProgram) {
  if (const auto why = RealProgramUnavailable()) GTEST_SKIP() << *why;
  const QString display = qEnvironmentVariable("GRIDWRIGHT_TEST_XDISPLAY");
  const QString closeWindow = QStringLiteral(GRIDWRIGHT_CLOSE_WINDOW);

  QProcess program;
  qint64 shownAfter = 0;
  const QByteArray startUp = StartProgram(program, display, &shownAfter);
  ASSERT_FALSE(startUp.isEmpty()) << "no start window; the program says: "
                                  << program.readAllStandardError().toStdString();
  std::printf("start window shown %lld ms after the program started\n",
              static_cast<long long>(shownAfter));
  RecordProperty("start_window_ms", static_cast<int>(shownAfter));
  const QByteArray geometry =
      Tool(display, "xdotool", {"getwindowgeometry", "--shell", QString::fromLatin1(startUp)});
  EXPECT_TRUE(geometry.contains(QByteArray("WIDTH=") + QByteArray::number(Twips(5415))));
  EXPECT_TRUE(geometry.contains(QByteArray("HEIGHT=") + QByteArray::number(Twips(3585))));
  // Without a caption it carries no name for window managers and task
  // switchers, not even the program's.
  const QByteArray name = Tool(display, "xdotool", {"getwindowname", QString::fromLatin1(startUp)});
  EXPECT_FALSE(name.isNull()) << "xdotool getwindowname failed";
  EXPECT_TRUE(name.isEmpty()) << name.toStdString();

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
  QTRY_COMPARE_WITH_TIMEOUT(VisibleWindows(display, kByProgram), main, 5000);
  EXPECT_EQ(program.state(), QProcess::Running);

  // Closing it, as a window manager's close box does, ends the program.
  ASSERT_FALSE(Tool(display, closeWindow, {QString::fromLatin1(main.first())}).isNull());
  ASSERT_TRUE(EndsWithin(program, 5000))
      << "the program still runs after its main window was closed";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

TEST(RealProgramTest, ACloseRequestToTheStartWindowEndsTheProgram) {
  if (const auto why = RealProgramUnavailable()) GTEST_SKIP() << *why;
  const QString display = qEnvironmentVariable("GRIDWRIGHT_TEST_XDISPLAY");

  QProcess program;
  const QByteArray startUp = StartProgram(program, display);
  ASSERT_FALSE(startUp.isEmpty()) << "no start window; the program says: "
                                  << program.readAllStandardError().toStdString();
  // Alt+F4 or a task bar's Close: as "Exit", never a program without a window.
  ASSERT_FALSE(
      Tool(display, QStringLiteral(GRIDWRIGHT_CLOSE_WINDOW), {QString::fromLatin1(startUp)})
          .isNull());
  ASSERT_TRUE(EndsWithin(program, 1000))
      << "the program still runs a second after the close request";
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace
}  // namespace gridwright
