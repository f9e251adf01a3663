/*
 * Turns cell values into texts and draws them on a painter in twips. SolutionCellTexts passes
 * every value through NumberDisplayForm; ScaleToTwips must run before DrawGrid, which reads the
 * painter's device transform back to size its lines in device dots and restores the painter's
 * state when done.
 */
#include "print/page_grid.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QTransform>
#include <cmath>
#include <cstdlib>

namespace gridwright {

QString NumberDisplayForm(int number) {
  const QString digits = QString::number(std::abs(number));
  // The first character is always one wide, blank or minus, so digits line up: 5 gives " 5 ", -12
  // gives "-12 ".
  return (number < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QLatin1Char(' ');
}

CellTexts SolutionCellTexts(const Grid& grid) {
  CellTexts texts;
  for (CellIndex i = 0; i < kCellCount; ++i) texts[i] = NumberDisplayForm(grid[i]);
  return texts;
}

void ScaleToTwips(QPainter& painter, double dotsPerInch) {
  const double dotsPerTwip = dotsPerInch / 1440.0;
  painter.scale(dotsPerTwip, dotsPerTwip);
}

void DrawGrid(QPainter& painter, const GridGeometry& geometry, const CellTexts& texts,
              const QColor& textColour) {
  painter.save();

  // The width is given in device dots; the painter's scale turns twips into
  // dots, so one dot is 1 / scale twips.
  const QTransform toDevice = painter.deviceTransform();
  // The length of the transform's x column is the scale even under rotation; at 600 dpi it is 600
  // / 1440 ≈ 0.417, so 6 dots become 14.4 twips, and a zero scale leaves a zero-width (cosmetic)
  // pen.
  const double dotsPerTwip = std::hypot(toDevice.m11(), toDevice.m12());
  const double lineTwips = dotsPerTwip > 0 ? geometry.lineWidthDots / dotsPerTwip : 0.0;
  const QPen linePen(QColor(Qt::black), lineTwips, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
  painter.setBrush(Qt::NoBrush);

  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(kDigitFontTwips);
  font.setBold(true);
  font.setItalic(false);
  painter.setFont(font);
  // The text position is the top-left corner of the text; QPainter places
  // text by its baseline, one ascent lower.
  const double ascent = QFontMetricsF(font).ascent();

  const int n = geometry.cell;
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      const int x = geometry.originX + n * column;
      const int y = geometry.originY + n * row;
      // Set again for each cell because drawing a cell's text leaves the text colour as the pen.
      painter.setPen(linePen);
      painter.drawRect(QRectF(x, y, n, n));
      if (row == 0) {
        painter.drawLine(QLineF(x, y + geometry.topLine, x + n, y + geometry.topLine));
      }
      // Rows 2, 5 and 8 end a band: a second line near the cell's bottom doubles its outline into
      // a heavy rule.
      if (row % 3 == 2) {
        painter.drawLine(
            QLineF(x, y + geometry.bandBottomLine, x + n, y + geometry.bandBottomLine));
      }
      if (column == 0) {
        painter.drawLine(QLineF(x + geometry.leftLine, y, x + geometry.leftLine, y + n));
      }
      if (column % 3 == 2) {
        painter.drawLine(
            QLineF(x + geometry.stackRightLine, y, x + geometry.stackRightLine, y + n));
      }
      const QString& text = texts[9 * row + column];
      if (!text.isEmpty()) {
        painter.setPen(textColour);
        painter.drawText(QPointF(x + geometry.textLeft, y + geometry.textTop + ascent), text);
      }
    }
  }

  painter.restore();
}

}  // namespace gridwright
