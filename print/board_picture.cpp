/*
 * Renders the clipboard picture: DrawBoardPicture fills a white square image of kPicturePixels,
 * scales its painter to twips and draws kPictureGrid through DrawGrid, and CopyBoardPicture
 * empties the clipboard and places that picture there, drawn in the palette's window-text colour.
 */
#include "print/board_picture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

namespace gridwright {

QImage DrawBoardPicture(const CellTexts& texts, const QColor& textColour) {
  QImage picture(kPicturePixels, kPicturePixels, QImage::Format_RGB32);
  // 96 dots per inch, so that programs that paste it keep 15 twips a pixel.
  const int dotsPerMeter = qRound(96 / 0.0254);
  picture.setDotsPerMeterX(dotsPerMeter);
  picture.setDotsPerMeterY(dotsPerMeter);
  picture.fill(Qt::white);

  QPainter painter(&picture);
  // 1440 / 15 gives 96 dots per inch, matching the image's stored resolution, so 5430 twips fill
  // exactly 362 pixels.
  ScaleToTwips(painter, 1440.0 / kTwipsPerPixel);
  DrawGrid(painter, kPictureGrid, texts, textColour);
  painter.end();
  return picture;
}

QImage CopyBoardPicture(QClipboard& clipboard, const CellTexts& texts) {
  clipboard.clear();
  const QColor ink = QGuiApplication::palette().color(QPalette::WindowText);
  QImage picture = DrawBoardPicture(texts, ink);
  clipboard.setImage(picture);
  return picture;
}

}  // namespace gridwright
