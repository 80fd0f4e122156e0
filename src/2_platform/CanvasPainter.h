#pragma once
// Puts a canvas primitive on a QPainter: the one place where the drawing
// model of Canvas.h meets Qt's painting (shared by the image and printer
// back ends). Clearing is the back end's business.
#include <QPainter>

#include "2_platform/Canvas.h"

namespace orvandi {

// Device geometry of a canvas: device units per twip, and the offset that
// puts whole pixels' centres on whole coordinates (0.5 on images, where the
// twip positions 0, 15, 30... are the pixels 0, 1, 2..., 0 on the printer).
struct DeviceScale {
    double unitsPerTwip = 1.0;
    double offset = 0.0;
    QPointF map(double x, double y) const { return {x * unitsPerTwip + offset, y * unitsPerTwip + offset}; }
    double length(double twips) const { return twips * unitsPerTwip; }
};

void paintPrimitive(QPainter& painter, const DeviceScale& scale, const Primitive& p);

}  // namespace orvandi
