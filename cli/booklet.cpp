#include "cli/booklet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <algorithm>

#include "print/page_grid.h"

namespace gridwright::cli {
namespace {

// The sheet's edges keep this much blank on every side.
constexpr int kMargin = 1080;
// The heading's band at the top of each page, when there is a heading.
constexpr int kHeadingBand = 720;
constexpr int kHeadingFontTwips = 18 * 20;
// Above each grid: "Puzzle N" and its grade, or "Solution N".
constexpr int kLabelBand = 420;
constexpr int kLabelFontTwips = 12 * 20;
// Space between neighbouring places on a page.
constexpr int kGap = 480;

struct Arrangement {
  int columns;
  int rows;
};

Arrangement ArrangementFor(int perPage) {
  switch (perPage) {
    case 1:
      return {1, 1};
    case 2:
      return {1, 2};
    case 4:
      return {2, 2};
    default:
      return {2, 3};
  }
}

QFont TextFont(int pixelTwips, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelTwips);
  font.setBold(bold);
  font.setItalic(false);
  return font;
}

CellTexts PuzzleTexts(const BookPuzzle& puzzle) {
  CellTexts texts;
  for (CellIndex c = 0; c < kCellCount; ++c) {
    if (puzzle.givens[c]) texts[c] = QString::number(puzzle.solution[c]);
  }
  return texts;
}

class PageWriter {
 public:
  PageWriter(QPainter& painter, SheetSize sheet, const QString& title)
      : painter_(painter), sheet_(sheet), title_(title) {}

  // Places on a page for `perPage` grids, left to right, then downwards.
  void Arrange(int perPage) {
    arrangement_ = ArrangementFor(perPage);
    const int top = kMargin + (title_.isEmpty() ? 0 : kHeadingBand);
    placeWidth_ = (sheet_.width - 2 * kMargin) / arrangement_.columns;
    placeHeight_ = (sheet_.height - kMargin - top) / arrangement_.rows;
    top_ = top;
    // The grid is square and as large as its place allows.
    side_ = std::min(placeWidth_ - kGap, placeHeight_ - kGap - kLabelBand);
  }

  void Heading() {
    if (title_.isEmpty()) return;
    const QFont font = TextFont(kHeadingFontTwips, true);
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const int width = sheet_.width - 2 * kMargin;
    const QString shown = QFontMetricsF(font).elidedText(title_, Qt::ElideRight, width);
    painter_.drawText(QRectF(kMargin, kMargin, width, kHeadingBand - kGap / 2),
                      Qt::AlignHCenter | Qt::AlignTop, shown);
  }

  // One grid in place `index` of the page, with its label on the left
  // above it and `note` on the right.
  void Grid(int index, const QString& label, const QString& note, const CellTexts& texts) {
    const int column = index % arrangement_.columns;
    const int row = index / arrangement_.columns;
    const double left = kMargin + column * placeWidth_ + (placeWidth_ - side_) / 2.0;
    // The label and the grid stand in the middle of their place.
    const double top =
        top_ + row * placeHeight_ + (placeHeight_ - kLabelBand - side_) / 2.0 + kLabelBand;

    painter_.setPen(Qt::black);
    const QRectF labelBox(left, top - kLabelBand, side_, kLabelBand - kLabelFontTwips / 3);
    painter_.setFont(TextFont(kLabelFontTwips, true));
    painter_.drawText(labelBox, Qt::AlignLeft | Qt::AlignBottom, label);
    if (!note.isEmpty()) {
      painter_.setFont(TextFont(kLabelFontTwips, false));
      painter_.drawText(labelBox, Qt::AlignRight | Qt::AlignBottom, note);
    }

    // The printed page's grid, moved to the place and scaled to its side.
    GridGeometry geometry = kPageGrid;
    geometry.originX = 0;
    geometry.originY = 0;
    painter_.save();
    painter_.translate(left, top);
    const double scale = static_cast<double>(side_) / (9 * geometry.cell);
    painter_.scale(scale, scale);
    DrawGrid(painter_, geometry, texts);
    painter_.restore();
  }

 private:
  QPainter& painter_;
  SheetSize sheet_;
  QString title_;
  Arrangement arrangement_{1, 1};
  int placeWidth_ = 0;
  int placeHeight_ = 0;
  int top_ = 0;
  int side_ = 0;
};

}  // namespace

SheetSize SheetOf(Paper paper) {
  // A4 is 210 x 297 mm; letter 8.5 x 11 inches.
  if (paper == Paper::kLetter) return {12240, 15840};
  return {11906, 16838};
}

int BookletPageCount(int puzzles, int perPage) {
  const auto pages = [](int count, int per) { return (count + per - 1) / per; };
  return pages(puzzles, perPage) + pages(puzzles, kSolutionsPerPage);
}

bool DrawBooklet(QPagedPaintDevice& device, SheetSize sheet, const std::vector<BookPuzzle>& puzzles,
                 int perPage, const QString& title, const std::function<bool()>& keepGoing) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  ScaleToTwips(painter, device.logicalDpiX());
  PageWriter writer(painter, sheet, title);
  const int count = static_cast<int>(puzzles.size());
  bool firstPage = true;
  // Puzzles, then solutions: both in pages of `per` places.
  for (const bool solutions : {false, true}) {
    const int per = solutions ? kSolutionsPerPage : perPage;
    writer.Arrange(per);
    for (int start = 0; start < count; start += per) {
      if (!keepGoing() || (!firstPage && !device.newPage())) {
        painter.end();
        return false;
      }
      firstPage = false;
      writer.Heading();
      for (int i = start; i < std::min(count, start + per); ++i) {
        const BookPuzzle& puzzle = puzzles[i];
        const QString number = QString::number(i + 1);
        if (solutions) {
          writer.Grid(i - start, QStringLiteral("Solution ") + number, QString(),
                      SolutionCellTexts(puzzle.solution));
        } else {
          const std::string_view grade = GradeMessage(puzzle.grade);
          writer.Grid(i - start, QStringLiteral("Puzzle ") + number,
                      QString::fromLatin1(grade.data(), static_cast<qsizetype>(grade.size())),
                      PuzzleTexts(puzzle));
        }
      }
    }
  }
  return painter.end();
}

}  // namespace gridwright::cli
