#pragma once
// Twips, the unit of every position and size of the windows: 1440 per inch,
// 15 per pixel at 96 dots per inch. The one place where they meet pixels.
#include <QPoint>
#include <QRect>

namespace orvandi {

constexpr int TwipsPerPixel = 15;  // Screen.TwipsPerPixelX and Y of the old platform

// Whole pixels for a length in twips (rounded to the nearest pixel).
int twipsToPixels(double twips);
// Twips for a length in pixels.
double pixelsToTwips(double pixels);
// A rectangle in pixels for left, top, width and height in twips.
QRect twipsRect(double left, double top, double width, double height);
// A point in pixels for x and y in twips (for drawings: fractions kept).
QPointF twipsPoint(double x, double y);

}  // namespace orvandi
