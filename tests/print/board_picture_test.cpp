// The clipboard pictures: size, lines, digits, and the clipboard itself
// inside this process (another process reads it in clipboard_x11_test).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>

#include "print/board_picture.h"
#include "tests/print/print_test_support.h"

namespace gridwright::test {
namespace {

// A pixel counts as ink when its grey level is below 128, mid-grey on the 0 to 255 scale.
bool Dark(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) < 128; }

// Leftmost column with a dark pixel inside the text area of a cell, or -1.
int LeftmostInk(const QImage& picture, CellIndex cell) {
  // Cells are 40-pixel squares in row-major order; the scan keeps 4 pixels clear of each cell edge
  // so grid lines are not read as ink.
  const int left = 40 * (cell % 9), top = 40 * (cell / 9);
  // Scanning column by column, the first dark pixel found lies in the leftmost column holding ink.
  for (int x = left + 4; x < left + 37; ++x) {
    for (int y = top + 4; y < top + 37; ++y) {
      if (Dark(picture, x, y)) return x;
    }
  }
  return -1;
}

struct PixelCase {
  int x, y;  // pixels; a cell is 40 pixels, lines are 2 pixels wide
  bool dark;
  const char* what;
};

TEST(BoardPictureTest, SizeLinesAndDigits) {
  const QImage picture = DrawBoardPicture(CaptionTexts(kPuzzle), Qt::black);
  // Nine 40-pixel cells give 360 pixels, and the 2-pixel closing line on the right and bottom
  // makes 362.
  EXPECT_EQ(picture.size(), QSize(362, 362));

  // Dark and light points sit in pairs around each line, so a line drawn thicker or shifted by a
  // pixel or two fails one of the pair.
  const PixelCase cases[] = {
      {0, 35, true, "grid's left edge"},
      {2, 35, true, "second line 30 twips (2 pixels) inside the left edge"},
      {3, 35, false, "inside the left rule"},
      {20, 0, true, "grid's top edge"},
      {20, 2, false, "below the top rule"},
      {39, 35, true, "line between columns 0 and 1"},
      {42, 35, false, "right of a single line"},
      {37, 35, false, "left of a single line"},
      {118, 75, true, "second line 580 twips into column 2"},
      {116, 75, false, "left of the rule after column 2"},
      {20, 118, true, "second line 590 twips below row 2's top"},
      {20, 116, false, "above the rule under row 2"},
      {20, 202, false, "below the single line over row 5"},
      {359, 200, true, "grid's right edge"},
      {361, 200, false, "right of the grid"},
      {200, 359, true, "grid's bottom edge"},
      {200, 361, false, "below the grid"},
  };
  for (const PixelCase& c : cases) {
    EXPECT_EQ(Dark(picture, c.x, c.y), c.dark) << c.what << " (" << c.x << ", " << c.y << ")";
  }

  // Digits in the cells with a caption, none elsewhere.
  for (CellIndex i = 0; i < kCellCount; ++i) {
    // Ink appears exactly in the cells whose caption in kPuzzle is a digit.
    EXPECT_EQ(LeftmostInk(picture, i) >= 0, kPuzzle[i] != '.') << "cell " << i;
  }
}

// Solution texts use the padded display form, so each digit is drawn about one blank further right
// than the same digit as a caption.
TEST(BoardPictureTest, SolutionDigitsStandOneBlankRight) {
  const QImage puzzle = DrawBoardPicture(CaptionTexts(kPuzzle), Qt::black);
  const QImage solution = DrawBoardPicture(SolutionCellTexts(GridOf(kSolution)), Qt::black);
  // One blank of 16-point bold Arial is about 89 twips, 6 pixels.
  for (CellIndex i = 0; i < kCellCount; ++i) {
    // Open cells have no caption to compare against, so only the presence of the solution digit is
    // checked.
    if (kPuzzle[i] == '.') {
      EXPECT_GE(LeftmostInk(solution, i), 0) << "cell " << i;
      continue;
    }
    const int shift = LeftmostInk(solution, i) - LeftmostInk(puzzle, i);
    EXPECT_GE(shift, 5) << "cell " << i;
    EXPECT_LE(shift, 7) << "cell " << i;
  }
}

TEST(BoardPictureTest, NumbersInDisplayFormAndAnEmptyGridAsZeros) {
  // The form pads a number with a blank on each side; a minus sign takes the place of the leading
  // blank.
  const std::pair<int, const char*> forms[] = {{0, " 0 "}, {7, " 7 "}, {9, " 9 "}, {-3, "-3 "}};
  for (const auto& [number, form] : forms)
    EXPECT_EQ(NumberDisplayForm(number), QString::fromLatin1(form));

  // Before the first puzzle the solution picture shows a 0 in every cell.
  const CellTexts zeros = SolutionCellTexts(Grid{});
  const QImage picture = DrawBoardPicture(zeros, Qt::black);
  for (CellIndex i = 0; i < kCellCount; ++i) {
    EXPECT_EQ(zeros[i], QStringLiteral(" 0 "));
    EXPECT_GE(LeftmostInk(picture, i), 0) << "cell " << i;
  }
}

TEST(BoardPictureTest, DigitsTakeTheTextColourAndLinesStayBlack) {
  const QImage picture = DrawBoardPicture(CaptionTexts(kPuzzle), QColor(0, 0, 255));
  // Pixel (0, 35) lies on the grid's left edge, which stays black whatever the text colour.
  EXPECT_EQ(picture.pixelColor(0, 35), QColor(Qt::black));
  bool blueInk = false;
  for (int x = 4; x < 37; ++x) {
    // Scans cell 0's text area, which holds a caption in kPuzzle, for at least one pixel of
    // exactly the requested blue.
    for (int y = 4; y < 37; ++y) blueInk |= picture.pixelColor(x, y) == QColor(0, 0, 255);
  }
  EXPECT_TRUE(blueInk);
}

TEST(BoardPictureTest, ACopyReplacesWhateverTheClipboardHeld) {
  QClipboard& clipboard = *QGuiApplication::clipboard();
  clipboard.setText(QStringLiteral("earlier text"));

  const QImage puzzle = CopyBoardPicture(clipboard, CaptionTexts(kPuzzle));
  // The copy drops the earlier text from the clipboard, leaving only the image.
  EXPECT_FALSE(clipboard.mimeData()->hasText());
  // Both sides are converted to RGB32 so the comparison is of pixels, not of the format the
  // clipboard hands back.
  EXPECT_EQ(clipboard.image().convertToFormat(QImage::Format_RGB32), puzzle);

  const QImage solution = CopyBoardPicture(clipboard, SolutionCellTexts(GridOf(kSolution)));
  // Different texts yield a different picture, and the second copy replaces the first on the
  // clipboard.
  EXPECT_NE(solution, puzzle);
  EXPECT_EQ(clipboard.image().convertToFormat(QImage::Format_RGB32), solution);
}

}  // namespace
}  // namespace gridwright::test
