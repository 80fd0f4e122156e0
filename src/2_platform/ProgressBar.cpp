/*
 * Wraps Qt's progress bar at a range of 0 to 100 with no text, and counts each move the bar
 * actually makes.
 */
#include "2_platform/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace orvandi {

ProgressBar::ProgressBar(QWidget* parent, const QString& name) : Control<QProgressBar>(parent, name) {
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::setValue(double v) {
    // lround rounds halves away from zero, so 49.5 shows as 50 and -0.5 is clamped up to the
    // minimum.
    const int nuovo = std::clamp(static_cast<int>(std::lround(v)), minimum(), maximum());
    if (nuovo == value()) return;
    QProgressBar::setValue(nuovo);
    ++moves_;
}

}  // namespace orvandi
