// The one drawing routine behind every picture of the board: the printed
// puzzle page, the printed solution page, the printed empty grid and the
// clipboard picture. They differ only in data: where the grid stands, where
// the second lines of the heavy rules lie, how wide the lines are, and what
// text each cell holds.
//
// Units: twips (1/1440 inch), x to the right and y downwards. The caller
// hands DrawGrid a painter whose user coordinates are twips (ScaleToTwips);
// one device dot is then 1440 / resolution twips.
#pragma once

#include <QColor>
#include <QString>
#include <array>

#include "engine/solve_state.h"

class QPainter;

namespace gridwright {

// Where the grid and its lines lie, in twips unless named otherwise.
struct GridGeometry {
  int originX = 0;  // left edge of column 0
  int originY = 0;  // top edge of row 0
  int cell = 600;   // side of a square cell
  // Second lines, measured from the cell's own top or left edge. Together
  // with the cell outlines they make the heavy rules around the grid and
  // around every 3 x 3 box.
  int topLine = 20;          // row 0: horizontal line this far below the top
  int bandBottomLine = 580;  // rows 2, 5, 8: horizontal line this far below the top
  int leftLine = 20;         // column 0: vertical line this far right of the left
  int stackRightLine = 580;  // columns 2, 5, 8: vertical line this far right of the left
  int lineWidthDots = 6;     // line width in device dots (printer dots, screen pixels)
  // Top-left corner of a cell's text, from the cell's top-left corner.
  int textLeft = 140;
  int textTop = 100;
};

// The printed grid of the puzzle, solution and empty-grid pages: from the
// top-left corner of the printer's printable area, lines 6 printer dots wide.
inline constexpr GridGeometry kPageGrid{3000, 2500, 600, 20, 580, 20, 580, 6, 140, 100};

// The clipboard picture's grid: from the picture's top-left corner, lines 2
// screen pixels wide. Its band and left second lines lie at 590 and 30, not
// at the page's 580 and 20.
inline constexpr GridGeometry kPictureGrid{0, 0, 600, 20, 590, 30, 580, 2, 140, 100};

// The text of each cell, by CellIndex: empty for a cell left blank, else
// drawn from the cell's text position as it stands (leading blanks move it
// right).
using CellTexts = std::array<QString, 81>;

// The font of the digits: "Arial" 16 points, bold, upright. In twips one
// point is 20 units, so the size is set in pixels of the twips system.
inline constexpr int kDigitFontTwips = 16 * 20;

// A number in its display form: a blank where a minus sign would stand (or
// the minus sign), the digits, one trailing blank. 7 -> " 7 ", 0 -> " 0 ".
QString NumberDisplayForm(int number);

// The solution texts of a grid: every cell as NumberDisplayForm of its
// value, including 0 for an empty cell of an incomplete grid.
CellTexts SolutionCellTexts(const Grid& grid);

// Sets `painter` so that user coordinates are twips on a device of
// `dotsPerInch` dots per inch (a printer's resolution; 96 for a screen
// picture, 15 twips a pixel).
void ScaleToTwips(QPainter& painter, double dotsPerInch);

// Draws the 81 cells of `geometry` row by row from the top, left to right:
// each cell's outline, its second lines, and its text at its text position.
// Lines are black, `geometry.lineWidthDots` device dots wide; text is
// `textColour` in the digit font. The painter must already be in twips.
void DrawGrid(QPainter& painter, const GridGeometry& geometry, const CellTexts& texts,
              const QColor& textColour = Qt::black);

}  // namespace gridwright
