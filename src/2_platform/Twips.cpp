/*
 * Converts between twips and pixels at 15 twips per pixel: rectangles round each part to whole
 * pixels, points keep fractions.
 */
#include "2_platform/Twips.h"

#include <cmath>

namespace orvandi {

// Nearest whole pixel, halves away from zero: 22 twips (1.47) give 1 pixel, 23 twips (1.53) give
// 2.
int twipsToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

double pixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

QPointF twipsPoint(double x, double y) { return QPointF(x / TwipsPerPixel, y / TwipsPerPixel); }

}  // namespace orvandi
