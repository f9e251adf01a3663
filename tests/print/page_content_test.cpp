// What the printed pages hold, read back from direct PDF output: where the
// digits stand, the heavy rules around the grid and the boxes, and how many
// jobs a print choice sends.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <QWidget>
#include <cmath>
#include <memory>

#include "tests/print/print_test_support.h"

namespace gridwright::test {
namespace {

constexpr double kTwipsPerPoint = 20.0;

class PageContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveTool(QStringLiteral("pdftotext")) || !HaveTool(QStringLiteral("pdftoppm"))) {
      GTEST_SKIP() << "poppler-utils (pdftotext, pdftoppm) not installed";
    }
    ASSERT_TRUE(folder_.isValid());
    script_.answer = ChoosePdf(folder_.path());
  }

  QString File(const QString& name) const { return QDir(folder_.path()).filePath(name); }

  // Top-left corner of the printable area, in points from the page's corner.
  QPointF Origin() const { return session_.printer().pageRect(QPrinter::Point).topLeft(); }

  // The text of the words of `pdf`, placed in the cells their left edges
  // fall into, as an 81-character string ('.' where no word stands).
  std::string CellsOf(const QString& pdf) const {
    std::string cells(81, '.');
    for (const PdfWord& w : PdfWords(pdf)) {
      const double x = (w.xMin - Origin().x()) * kTwipsPerPoint - kPageGrid.originX;
      const double y = (w.yMin - Origin().y()) * kTwipsPerPoint - kPageGrid.originY;
      const int column = static_cast<int>(std::floor(x / kPageGrid.cell));
      const int row = static_cast<int>(std::floor(y / kPageGrid.cell));
      if (row < 0 || row > 8 || column < 0 || column > 8 || w.text.size() != 1) return "misplaced";
      cells[9 * row + column] = w.text[0].toLatin1();
    }
    return cells;
  }

  QTemporaryDir folder_;
  DialogScript script_;
  PrinterSession session_{std::make_unique<ScriptedPrintDialog>(&script_)};
  QWidget owner_;
};

// One space of the digit font, in points.
double SpaceWidthPoints() {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(kDigitFontTwips);
  font.setBold(true);
  return QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) / kTwipsPerPoint;
}

TEST_F(PageContentTest, DigitsStandAtTheTextPositionsOfTheirCells) {
  const PrintOutcome outcome =
      session_.PrintBoard(&owner_, 3, CaptionTexts(kPuzzle), SolutionCellTexts(GridOf(kSolution)));
  ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
  const QString puzzlePdf = File(QStringLiteral("gridwright-puzzle.pdf"));
  const QString solutionPdf = File(QStringLiteral("gridwright-solution.pdf"));

  // The puzzle page holds the captions and nothing else; the solution page
  // every digit of the grid.
  EXPECT_EQ(CellsOf(puzzlePdf), kPuzzle);
  EXPECT_EQ(CellsOf(solutionPdf), kSolution);

  // A puzzle digit's text box starts at (x + 140, y + 100) of its cell.
  for (const PdfWord& w : PdfWords(puzzlePdf)) {
    const double x = (w.xMin - Origin().x()) * kTwipsPerPoint;
    const double y = (w.yMin - Origin().y()) * kTwipsPerPoint;
    const int column = static_cast<int>(x - kPageGrid.originX) / kPageGrid.cell;
    const int row = static_cast<int>(y - kPageGrid.originY) / kPageGrid.cell;
    EXPECT_NEAR(x, kPageGrid.originX + kPageGrid.cell * column + kPageGrid.textLeft, 10)
        << "row " << row << " column " << column;
    EXPECT_NEAR(y, kPageGrid.originY + kPageGrid.cell * row + kPageGrid.textTop, 20)
        << "row " << row << " column " << column;
  }

  // The solution's display form " d " puts its digit one blank to the right
  // of where the puzzle's digit stands, at the same height.
  const std::vector<PdfWord> solutionWords = PdfWords(solutionPdf);
  const std::vector<PdfWord> puzzleWords = PdfWords(puzzlePdf);
  ASSERT_EQ(solutionWords.size(), 81u);
  for (const PdfWord& p : puzzleWords) {
    bool found = false;
    for (const PdfWord& s : solutionWords) {
      if (std::abs(s.yMin - p.yMin) < 1 && s.xMin > p.xMin && s.xMin - p.xMin < 15) {
        found = true;
        EXPECT_EQ(s.text, p.text);
        EXPECT_NEAR(s.xMin - p.xMin, SpaceWidthPoints(), 0.3);
      }
    }
    EXPECT_TRUE(found) << "no solution digit beside " << p.text.toStdString();
  }
}

// Darkness checks on a page rendered at 288 dpi (4 pixels a point, so the
// 20-twip gap of a heavy rule is 4 pixels wide).
constexpr int kRenderDpi = 288;

struct RulePoint {
  int xTwips;
  int yTwips;
  bool dark;
};

// Across row 4 (y = 5400) and down column 4 (x = 5900), clear of the digits.
// Heavy rules: two lines 20 twips apart around the grid and every box; the
// lines between cells of one box are single.
const RulePoint kRulePoints[] = {
    // Vertical rules, crossing row 4.
    {2980, 5400, false},
    {3000, 5400, true},
    {3010, 5400, false},
    {3020, 5400, true},
    {3300, 5400, false},
    {3600, 5400, true},
    {3620, 5400, false},
    {3580, 5400, false},
    {4200, 5400, true},
    {4220, 5400, false},
    {4780, 5400, true},
    {4790, 5400, false},
    {4800, 5400, true},
    {4820, 5400, false},
    {6580, 5400, true},
    {6590, 5400, false},
    {6600, 5400, true},
    {7800, 5400, true},
    {8380, 5400, true},
    {8390, 5400, false},
    {8400, 5400, true},
    {8420, 5400, false},
    // Horizontal rules, crossing column 4.
    {5900, 2480, false},
    {5900, 2500, true},
    {5900, 2510, false},
    {5900, 2520, true},
    {5900, 3100, true},
    {5900, 3120, false},
    {5900, 3080, false},
    {5900, 3700, true},
    {5900, 4280, true},
    {5900, 4290, false},
    {5900, 4300, true},
    {5900, 4320, false},
    {5900, 6080, true},
    {5900, 6090, false},
    {5900, 6100, true},
    {5900, 7300, true},
    {5900, 7880, true},
    {5900, 7890, false},
    {5900, 7900, true},
    {5900, 7920, false},
};

// The darkest pixel within a pixel of `point` (dark points), or the pixel
// itself (light points); 0 black, 255 white.
int Grey(const QImage& page, QPointF origin, const RulePoint& point) {
  const double pixelsPerTwip = kRenderDpi / 1440.0;
  const int px =
      static_cast<int>(std::lround(origin.x() * kRenderDpi / 72 + point.xTwips * pixelsPerTwip));
  const int py =
      static_cast<int>(std::lround(origin.y() * kRenderDpi / 72 + point.yTwips * pixelsPerTwip));
  const int reach = point.dark ? 1 : 0;
  int darkest = 255;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx)
      darkest = std::min(darkest, qGray(page.pixel(px + dx, py + dy)));
  }
  return darkest;
}

TEST_F(PageContentTest, AllThreePagesDrawTheSameHeavyRulesAtTheSamePlace) {
  const PrintOutcome board =
      session_.PrintBoard(&owner_, 3, CaptionTexts(kPuzzle), SolutionCellTexts(GridOf(kSolution)));
  ASSERT_TRUE(board.failure.isEmpty()) << board.failure.toStdString();
  const PrintOutcome grid = session_.PrintBlankGrid(&owner_);
  ASSERT_TRUE(grid.failure.isEmpty()) << grid.failure.toStdString();

  const QString grid_pdf = File(QStringLiteral("gridwright-grid.pdf"));
  EXPECT_TRUE(PdfWords(grid_pdf).empty()) << "the empty grid holds no text";
  for (const char* name :
       {"gridwright-puzzle.pdf", "gridwright-solution.pdf", "gridwright-grid.pdf"}) {
    SCOPED_TRACE(name);
    const QImage page = RenderGray(File(QString::fromLatin1(name)), kRenderDpi);
    ASSERT_FALSE(page.isNull());
    for (const RulePoint& point : kRulePoints) {
      const int grey = Grey(page, Origin(), point);
      if (point.dark) {
        EXPECT_LT(grey, 160) << "line expected at x " << point.xTwips << ", y " << point.yTwips;
      } else {
        EXPECT_GT(grey, 200) << "no line expected at x " << point.xTwips << ", y " << point.yTwips;
      }
    }
  }
}

struct JobCase {
  PrintChoice choice;
  QStringList files;  // in the chosen folder
};

TEST_F(PageContentTest, EachChosenPageIsAJobOfItsOwn) {
  const JobCase cases[] = {
      {0, {}},
      {1, {QStringLiteral("gridwright-puzzle.pdf")}},
      {2, {QStringLiteral("gridwright-solution.pdf")}},
      {3, {QStringLiteral("gridwright-puzzle.pdf"), QStringLiteral("gridwright-solution.pdf")}},
  };
  for (const JobCase& c : cases) {
    SCOPED_TRACE(c.choice);
    QTemporaryDir folder;
    script_.answer = ChoosePdf(folder.path());
    const PrintOutcome outcome = session_.PrintBoard(&owner_, c.choice, CaptionTexts(kPuzzle),
                                                     SolutionCellTexts(GridOf(kSolution)));
    EXPECT_EQ(outcome.confirmed, c.choice > 0) << "no dialog for choice 0";
    EXPECT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
    EXPECT_EQ(outcome.jobsEnded, static_cast<int>(c.files.size()));
    QStringList written = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
    QStringList expected = c.files;
    expected.sort();
    EXPECT_EQ(written, expected);
    for (const QString& file : c.files)
      EXPECT_EQ(PdfPageCount(QDir(folder.path()).filePath(file)), 1);
  }
}

TEST_F(PageContentTest, BothPagesToOneNamedFileKeepBoth) {
  const QString named = File(QStringLiteral("board.pdf"));
  script_.answer = ChoosePdf(named);
  const PrintOutcome outcome =
      session_.PrintBoard(&owner_, 3, CaptionTexts(kPuzzle), SolutionCellTexts(GridOf(kSolution)));
  ASSERT_TRUE(outcome.failure.isEmpty()) << outcome.failure.toStdString();
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files, QDir::Name),
            QStringList({QStringLiteral("board-solution.pdf"), QStringLiteral("board.pdf")}));
  EXPECT_EQ(CellsOf(named), kPuzzle);
  EXPECT_EQ(CellsOf(File(QStringLiteral("board-solution.pdf"))), kSolution);

  // A solution alone goes to the named file itself.
  const PrintOutcome alone =
      session_.PrintBoard(&owner_, 2, CaptionTexts(kPuzzle), SolutionCellTexts(GridOf(kSolution)));
  ASSERT_TRUE(alone.failure.isEmpty());
  EXPECT_EQ(CellsOf(named), kSolution);
}

}  // namespace
}  // namespace gridwright::test
