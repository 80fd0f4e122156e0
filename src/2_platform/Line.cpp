#include "2_platform/Line.h"

#include <QPainter>
#include <algorithm>

namespace orvandi {

namespace {
Qt::PenStyle penStyle(int style) {
    switch (style) {
        case 0: return Qt::NoPen;
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}
}  // namespace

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

void Line::setBorderWidth(int w) {
    width_ = std::max(1, w);
    place();
}

void Line::place() {
    // The widget covers the line and its width on every side.
    const int pad = width_;
    const QPointF a = twipsPoint(x1_, y1_), b = twipsPoint(x2_, y2_);
    const int left = static_cast<int>(std::floor(std::min(a.x(), b.x()))) - pad;
    const int top = static_cast<int>(std::floor(std::min(a.y(), b.y()))) - pad;
    const int right = static_cast<int>(std::ceil(std::max(a.x(), b.x()))) + pad;
    const int bottom = static_cast<int>(std::ceil(std::max(a.y(), b.y()))) + pad;
    setGeometry(left, top, right - left + 1, bottom - top + 1);
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(qtColor(color_), width_, penStyle(style_)));
    const QPointF origin(x(), y());
    p.drawLine(twipsPoint(x1_, y1_) - origin, twipsPoint(x2_, y2_) - origin);
}

Shape::Shape(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, shape_ == 2 || shape_ == 3 || shape_ >= 4);
    QRectF r = QRectF(rect()).adjusted(borderWidth_ / 2.0, borderWidth_ / 2.0, -borderWidth_ / 2.0 - 0.5,
                                       -borderWidth_ / 2.0 - 0.5);
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {  // square figures centred in the area
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    if (backStyle_ == 1) p.fillRect(rect(), qtColor(BackColor()));
    p.setPen(QPen(qtColor(borderColor_), borderWidth_, penStyle(borderStyle_)));
    p.setBrush(fillStyle_ == 0 ? QBrush(qtColor(fillColor_)) : Qt::NoBrush);
    const double round = std::min(r.width(), r.height()) / 6;
    switch (shape_) {
        case 2: case 3: p.drawEllipse(r); break;
        case 4: case 5: p.drawRoundedRect(r, round, round); break;
        default: p.drawRect(r); break;
    }
}

}  // namespace orvandi
