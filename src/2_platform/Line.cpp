/*
 * A widget fitted around the bounding box of a line, which paints the line in its own coordinates;
 * setPoints stores the ends in twips and places the widget again.
 */
#include "2_platform/Line.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace orvandi {

Line::Line(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void Line::setPoints(double x1, double y1, double x2, double y2) {
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    place();
}

void Line::place() {
    // The widget covers the line and a pixel on every side.
    const int pad = 1;
    const QPointF a = twipsPoint(x1_, y1_), b = twipsPoint(x2_, y2_);
    const int left = static_cast<int>(std::floor(std::min(a.x(), b.x()))) - pad;
    const int top = static_cast<int>(std::floor(std::min(a.y(), b.y()))) - pad;
    const int right = static_cast<int>(std::ceil(std::max(a.x(), b.x()))) + pad;
    const int bottom = static_cast<int>(std::ceil(std::max(a.y(), b.y()))) + pad;
    // Ends at pixels (10,5) and (20,5) give left 9, top 4, right 21 and bottom 6, so the widget is
    // 13 by 3.
    setGeometry(left, top, right - left + 1, bottom - top + 1);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(Qt::black, 1));
    // twipsPoint gives container coordinates, so subtracting the widget's position brings the ends
    // into the widget.
    const QPointF origin(x(), y());
    p.drawLine(twipsPoint(x1_, y1_) - origin, twipsPoint(x2_, y2_) - origin);
}

}  // namespace orvandi
