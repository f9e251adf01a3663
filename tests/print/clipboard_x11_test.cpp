// The board picture read back from the X clipboard by another program
// (xclip), on the virtual display of scripts/test-services.sh
// (GRIDWRIGHT_TEST_XDISPLAY). Skipped with a message without one.
#include <gtest/gtest.h>

#include <QClipboard>

#include "print/board_picture.h"
#include "tests/print/print_test_support.h"
#include "tests/support/x11_clipboard.h"

namespace gridwright::test {
namespace {

TEST(ClipboardX11Test, AnotherProgramPastesThePictureAsPng) {
  if (const auto why = X11ClipboardUnavailable()) GTEST_SKIP() << *why;

  const QImage picture = CopyBoardPicture(*QGuiApplication::clipboard(), CaptionTexts(kPuzzle));

  std::string error;
  const QByteArray png =
      ReadClipboardWithXclip({QStringLiteral("-t"), QStringLiteral("image/png")}, error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_TRUE(png.startsWith("\x89PNG")) << "not a PNG image";
  const QImage pasted = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(pasted.size(), QSize(362, 362));
  EXPECT_EQ(pasted, picture);
}

}  // namespace
}  // namespace gridwright::test

int main(int argc, char** argv) { return gridwright::test::RunX11ClipboardTests(argc, argv); }
