// Layout unit of the windows: twips (1/1440 inch). Every place and size of
// a window or control is given in twips and mapped to logical pixels at
// 15 twips a pixel (96 logical dpi); Qt's device pixel ratio scales logical
// pixels on high-density screens.
#pragma once

#include <QRect>
#include <QSize>

namespace gridwright {

// Logical pixels for a length of `twips` >= 0, rounded to the nearest pixel
// (halves up), e.g. 240 -> 16, 475 -> 32.
constexpr int Twips(int twips) { return (2 * twips + 15) / 30; }

// A control's rectangle from its left, top, width and height in twips.
inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// A size in logical pixels from a width and height in twips.
inline QSize TwipsSize(QSize twips) { return QSize(Twips(twips.width()), Twips(twips.height())); }

}  // namespace gridwright
