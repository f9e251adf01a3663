// The board pictures that Ctrl+C (the puzzle) and Ctrl+D (the solution) put
// on the clipboard: 5430 x 5430 twips, 362 x 362 pixels at 15 twips a pixel,
// white, with the grid of kPictureGrid and the digits in the window-text
// colour. Other programs paste it as a bitmap (image/png and friends under X).
#pragma once

#include <QColor>
#include <QImage>

#include "print/page_grid.h"

class QClipboard;

namespace gridwright {

inline constexpr int kPictureTwips = 5430;
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kPicturePixels = kPictureTwips / kTwipsPerPixel;  // 362

// Draws a fresh picture: a white 362 x 362 image, the grid's lines black,
// `texts` in `textColour`.
QImage DrawBoardPicture(const CellTexts& texts, const QColor& textColour);

// Empties `clipboard`, draws the picture of `texts` with the application's
// window-text colour and puts it on the clipboard. Returns the picture.
QImage CopyBoardPicture(QClipboard& clipboard, const CellTexts& texts);

}  // namespace gridwright
