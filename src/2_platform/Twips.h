#pragma once
// Twips, the unit of every position and size of the windows: 1440 per inch,
// 15 per pixel at 96 dots per inch. The one place where they meet pixels.
#include <QPoint>
#include <QRect>

namespace orvandi {

constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerPixel = 15;  // Screen.TwipsPerPixelX and Y of the old platform
constexpr int ScreenDpi = TwipsPerInch / TwipsPerPixel;  // 96

// Device units per twip on a device of the given resolution (dots per inch):
// 1/15 on the screen and on images, 600/1440 on a 600 dpi printer.
constexpr double deviceUnitsPerTwip(double dpi) { return dpi / TwipsPerInch; }

// Whole pixels for a length in twips (rounded to the nearest pixel).
int twipsToPixels(double twips);
// Twips for a length in pixels.
double pixelsToTwips(double pixels);
// A rectangle in pixels for left, top, width and height in twips.
QRect twipsRect(double left, double top, double width, double height);
// A point in pixels for x and y in twips (for drawings: fractions kept).
QPointF twipsPoint(double x, double y);

}  // namespace orvandi
