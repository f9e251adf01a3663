// The board picture read back from the X clipboard by another program
// (xclip), on the virtual display of scripts/test-services.sh
// (GRIDWRIGHT_TEST_XDISPLAY). Skipped with a message without one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include "print/board_picture.h"
#include "print_test_support.h"

namespace gridwright::test {
namespace {

bool OnX() { return QGuiApplication::platformName() == QStringLiteral("xcb"); }

TEST(ClipboardX11Test, AnotherProgramPastesThePictureAsPng) {
  if (!OnX()) {
    GTEST_SKIP() << "no X server: GRIDWRIGHT_TEST_XDISPLAY is unset (source "
                    "scripts/test-services.sh to start Xvfb)";
  }
  if (!HaveTool(QStringLiteral("xclip"))) GTEST_SKIP() << "xclip not installed";

  const QImage picture = CopyBoardPicture(*QGuiApplication::clipboard(), CaptionTexts(kPuzzle));

  // xclip asks this process for the data, so the event loop must keep
  // running while it does: no blocking wait here.
  QProcess xclip;
  QEventLoop loop;
  QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&xclip, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);
  xclip.start(QStringLiteral("xclip"),
              {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
               QStringLiteral("image/png"), QStringLiteral("-o")});
  loop.exec();
  ASSERT_EQ(xclip.state(), QProcess::NotRunning) << "xclip did not finish";
  ASSERT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();

  const QByteArray png = xclip.readAllStandardOutput();
  ASSERT_TRUE(png.startsWith("\x89PNG")) << "not a PNG image";
  const QImage pasted = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(pasted.size(), QSize(362, 362));
  EXPECT_EQ(pasted, picture);
}

}  // namespace
}  // namespace gridwright::test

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
