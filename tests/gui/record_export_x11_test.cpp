// The exported record read from the X clipboard by another program (xclip)
// on the virtual display of scripts/test-services.sh
// (GRIDWRIGHT_TEST_XDISPLAY). Skipped with a message without one. Its own
// program, since the display is chosen before the application starts.
#include <gtest/gtest.h>

#include "tests/gui/play_test_support.h"
#include "tests/support/x11_clipboard.h"

namespace gridwright {
namespace {

TEST(PuzzleRecordExportX11Test, AnotherProgramPastesTheExactRecord) {
  if (const auto why = test::X11ClipboardUnavailable()) GTEST_SKIP() << *why;

  test::PlayFixture board;
  board.BeginBlankGrid();
  board.TypeBoard(test::kSolvedGrid);
  for (CellIndex i = 0; i < kCellCount; i += 3) board.Type(i, 'K');
  QTest::keyClick(board.w().entryBox(40), Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(board.dialogs->finishedShown, 1);

  std::string error;
  const QByteArray pasted = test::ReadClipboardWithXclip({}, error);
  ASSERT_TRUE(error.empty()) << error;
  EXPECT_EQ(pasted.toStdString(), test::kRecordWithEveryThirdCellGiven);
  EXPECT_EQ(pasted.split(',').size(), 109);
  EXPECT_FALSE(pasted.endsWith(','));
}

}  // namespace
}  // namespace gridwright

int main(int argc, char** argv) { return gridwright::test::RunX11ClipboardTests(argc, argv); }
