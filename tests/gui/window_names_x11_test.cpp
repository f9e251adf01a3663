// The names the windows carry on the X window system, read by another
// program (xdotool) on the virtual display of scripts/test-services.sh. A
// window without a caption carries an empty name, not the program's; the
// main window carries its caption. Runs in the X11 test program, which
// picks the display before the application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include "making/random_source.h"
#include "play/message_dialogs.h"
#include "play/options_dialog.h"
#include "play/print_options.h"
#include "play/window_names.h"
#include "shell/main_window.h"
#include "shell/read_me.h"
#include "shell/start_up.h"

namespace gridwright {
namespace {

// The window's name as xdotool reads it (_NET_WM_NAME, else WM_NAME);
// `ok` false when xdotool fails.
QString NameOnTheDisplay(const QWidget* window, bool& ok) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"),
                {QStringLiteral("getwindowname"), QString::number(window->winId())});
  ok = xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
  return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

TEST(WindowNamesX11Test, WindowsWithoutACaptionCarryNoName) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    GTEST_SKIP() << "no X server: GRIDWRIGHT_TEST_XDISPLAY is unset (source "
                    "scripts/test-services.sh to start Xvfb)";
  if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
    GTEST_SKIP() << "xdotool is not installed";
  // As the program names itself.
  QApplication::setApplicationDisplayName(QString::fromLatin1(kDisplayName));

  StartUp startUp([] { return std::unique_ptr<QWidget>(); });
  startUp.setEndProgram([] {});
  ReadMe readMe(&startUp);
  auto main = MakeMainWindow(RandomSource::Replay(1));
  main->setEndProgram([] {});
  Options options(main.get());
  PrintOptions printOptions(main.get());
  NotCorrect notCorrect(main.get());
  Finished finished(main.get());
  struct Case {
    QWidget* window;
    const char* name;
  };
  for (const Case& c :
       {Case{&startUp, ""}, Case{&readMe, ""}, Case{main.get(), "Gridwright"}, Case{&options, ""},
        Case{&printOptions, ""}, Case{&notCorrect, ""}, Case{&finished, ""}}) {
    SCOPED_TRACE(c.window->objectName().toStdString());
    c.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
    bool ok = false;
    EXPECT_EQ(NameOnTheDisplay(c.window, ok), QString::fromLatin1(c.name));
    EXPECT_TRUE(ok);
    // Shown again, it still carries no name.
    c.window->hide();
    c.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
    EXPECT_EQ(NameOnTheDisplay(c.window, ok), QString::fromLatin1(c.name));
    c.window->hide();
  }
}

}  // namespace
}  // namespace gridwright
