// The exported record read from the X clipboard by another program (xclip)
// on the virtual display of scripts/test-services.sh
// (GRIDWRIGHT_TEST_XDISPLAY). Skipped with a message without one. Its own
// program, since the display is chosen before the application starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "play_test_support.h"

namespace gridwright {
namespace {

TEST(PuzzleRecordExportX11Test, AnotherProgramPastesTheExactRecord) {
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    GTEST_SKIP() << "no X server: GRIDWRIGHT_TEST_XDISPLAY is unset (source "
                    "scripts/test-services.sh to start Xvfb)";
  }
  if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
    GTEST_SKIP() << "xclip is not installed";

  test::PlayFixture board;
  board.BeginBlankGrid();
  board.TypeBoard(test::kSolvedGrid);
  for (CellIndex i = 0; i < kCellCount; i += 3) board.Type(i, 'K');
  QTest::keyClick(board.w().entryBox(40), Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(board.dialogs->finishedShown, 1);

  // xclip asks this process for the text, so the event loop must run while
  // it does: no blocking wait.
  QProcess xclip;
  QEventLoop loop;
  QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&xclip, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  xclip.start(QStringLiteral("xclip"),
              {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
  loop.exec();
  ASSERT_EQ(xclip.state(), QProcess::NotRunning) << "xclip did not finish";
  ASSERT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();

  const QByteArray pasted = xclip.readAllStandardOutput();
  EXPECT_EQ(pasted.toStdString(), test::kRecordWithEveryThirdCellGiven);
  EXPECT_EQ(pasted.split(',').size(), 109);
  EXPECT_FALSE(pasted.endsWith(','));
}

}  // namespace
}  // namespace gridwright

int main(int argc, char** argv) {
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
