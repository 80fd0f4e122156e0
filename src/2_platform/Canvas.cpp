/*
 * Geometry of a drawn primitive and the Canvas calls that build primitives and hand them to a back
 * end. Each drawing call uses make() to snapshot the current state and colour into a Primitive. It
 * fills in the coordinates, passes the primitive to the back end's draw(), and then moves the
 * current position as the conventions require. Text is sized with measure(), which by default uses
 * one shared screen image so that every device lays out text as the window would. bounds() works
 * only from a primitive's own fields, so a recorded or replayed primitive gives the same area.
 */
#include "2_platform/Canvas.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "1_calc/Numbers.h"
#include "2_platform/FontNames.h"
#include "2_platform/Twips.h"

namespace orvandi {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// Only the magnitude counts, because a negative sign only marks a spoke; fmod brings it into 0 up
// to 2 pi, e.g. -7 becomes about 0.717.
double normalAngle(double a) {
    a = std::fmod(std::fabs(a), TwoPi);
    return a;
}

QStringList textLines(const QString& text) {
    QString t = text;
    // CRLF is replaced first; otherwise each pair would become two breaks and give an extra empty
    // line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    return t.split(QChar('\n'));
}

}  // namespace

// With aspect 2 and radius 100 the semi-axes are 50 across and 100 down; with aspect 0.5 they are
// 100 across and 50 down.
double Primitive::radiusX() const { return aspect > 1 ? radius / aspect : radius; }
double Primitive::radiusY() const { return aspect > 1 ? radius : radius * aspect; }

double Primitive::startAngle() const { return start ? normalAngle(*start) : 0.0; }
double Primitive::endAngle() const { return end ? normalAngle(*end) : TwoPi; }

double Primitive::sweep() const {
    double s = endAngle() - startAngle();
    // An end at or before the start wraps through 0: start 3pi/2 and end pi/2 give a sweep of pi,
    // and equal angles give a whole turn.
    if (s <= 0) s += TwoPi;
    return s;
}

QPointF Primitive::pointAt(double a) const {
    // Anticlockwise on screen, where y grows downward.
    return QPointF(x1 + radiusX() * std::cos(a), y1 - radiusY() * std::sin(a));
}

QRectF Primitive::bounds(bool withPen) const {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    auto add = [&](double x, double y) {
        if (first) {
            left = right = x;
            top = bottom = y;
            first = false;
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    };
    // Half the pen width goes on each side, converted from pixels to twips: draw width 3 at 15
    // twips per pixel adds 22.5.
    double pen = withPen ? state.drawWidth * static_cast<double>(TwipsPerPixel) / 2 : 0;
    switch (kind) {
        case Clear:
            return {};
        case Text:
            // A text's cell is returned as stored, without the pen widening.
            return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        case Point:
            add(x1, y1);
            break;
        case Line:
        case Box:
            add(x1, y1);
            add(x2, y2);
            break;
        case Circle: {
            if (isFull()) {
                add(x1 - radiusX(), y1 - radiusY());
                add(x1 + radiusX(), y1 + radiusY());
                break;
            }
            // The ends of the arc, the ends of the axes it sweeps past, and
            // the centre when a spoke is drawn to it.
            const double a0 = startAngle();
            const double s = sweep();
            const QPointF p0 = pointAt(a0);
            const QPointF p1 = pointAt(a0 + s);
            add(p0.x(), p0.y());
            add(p1.x(), p1.y());
            for (int k = 0; k < 4; ++k) {
                // d is how far anticlockwise the axis at k times pi/2 lies from the start; with
                // start 0 and sweep pi the axes at 0, pi/2 and pi are added but not 3pi/2.
                double d = k * TwoPi / 4 - a0;
                while (d < 0) d += TwoPi;
                if (d <= s) {
                    const QPointF q = pointAt(a0 + d);
                    add(q.x(), q.y());
                }
            }
            if (startSpoke() || endSpoke()) add(x1, y1);
            break;
        }
    }
    return QRectF(QPointF(left - pen, top - pen), QPointF(right + pen, bottom + pen));
}

CanvasState Canvas::state() const {
    CanvasState s = state_;
    // The colours are read through the virtual getters, so a back end that overrides them has its
    // own colours copied into each primitive.
    s.foreColor = ForeColor();
    s.backColor = BackColor();
    return s;
}

Primitive Canvas::make(Primitive::Kind kind, std::optional<VbColor> color) const {
    Primitive p;
    p.kind = kind;
    p.state = state();
    p.color = color ? *color : p.state.foreColor;
    return p;
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<VbColor> color, LineBox box) {
    Primitive p = make(box == LineBox::None ? Primitive::Line : Primitive::Box, color);
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    p.filled = box == LineBox::BoxFilled;
    draw(p);
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::LineTo(double x2, double y2, std::optional<VbColor> color, LineBox box) {
    Line(currentX_, currentY_, x2, y2, color, box);
}

void Canvas::Circle(double x, double y, double radius, std::optional<VbColor> color, std::optional<double> start,
                    std::optional<double> end, double aspect) {
    Primitive p = make(Primitive::Circle, color);
    p.x1 = p.x2 = x;
    p.y1 = p.y2 = y;
    p.radius = radius;
    // An aspect of zero or below is treated as 1, a circle.
    p.aspect = aspect > 0 ? aspect : 1.0;
    p.start = start;
    p.end = end;
    draw(p);
    currentX_ = x;
    currentY_ = y;
}

void Canvas::PSet(double x, double y, std::optional<VbColor> color) {
    Primitive p = make(Primitive::Point, color);
    p.x1 = p.x2 = x;
    p.y1 = p.y2 = y;
    draw(p);
    currentX_ = x;
    currentY_ = y;
}

void Canvas::Print(const QString& text, PrintEnd end) {
    const QStringList lines = textLines(text);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QSizeF size = measure(state(), line);
        // An empty line still moves the position down, so blank lines in the text keep their
        // height.
        if (!line.isEmpty()) {
            Primitive p = make(Primitive::Text, std::nullopt);
            p.x1 = currentX_;
            p.y1 = currentY_;
            p.x2 = currentX_ + size.width();
            p.y2 = currentY_ + size.height();
            p.text = line;
            draw(p);
        }
        const bool last = i == lines.size() - 1;
        if (last && end == PrintEnd::StayOnLine) {
            currentX_ += size.width();
        } else {
            // Every line but a final StayOnLine one returns to the left edge one line lower;
            // "a\nb" with NewLine ends two lines below the start at x 0.
            currentX_ = 0;
            currentY_ += size.height();
        }
    }
}

void Canvas::PrintNumber(double value, PrintEnd end) { Print(numberText(value), end); }

QString Canvas::numberText(double value) {
    const QString digits = QString::fromStdString(generalNumber(value));
    // Zero also gets the leading blank, so PrintNumber(0) writes " 0 ".
    return (value < 0 ? QString() : QStringLiteral(" ")) + digits + QStringLiteral(" ");
}

double Canvas::TextWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : textLines(text)) widest = std::max(widest, measure(state(), line).width());
    return widest;
}

double Canvas::TextHeight(const QString& text) const {
    // The height of an empty line is the font's line height whatever the text holds, so "a\nb"
    // gives twice that height.
    return measure(state(), QString()).height() * static_cast<double>(textLines(text).size());
}

void Canvas::Cls() {
    Primitive p = make(Primitive::Clear, BackColor());
    draw(p);
    currentX_ = 0;
    currentY_ = 0;
}

void Canvas::replay(std::span<const Primitive> primitives) {
    // The drawing marker brackets all primitives so a back end can keep its device open; drawing
    // them as stored leaves this canvas's state and position unchanged.
    CanvasDrawing drawing(*this);
    for (const Primitive& p : primitives) draw(p);
}

QSizeF Canvas::measure(const CanvasState& s, const QString& line) const {
    // Screen metrics (96 dots per inch) unless the device measures itself.
    static const QImage screen = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        // Dots per inch divided by 0.0254 gives dots per metre, as QImage stores its resolution.
        const int dpm = static_cast<int>(std::lround(ScreenDpi / 0.0254));
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        return image;
    }();
    const FontText ft = fontText(s.fontName, s.fontSize, s.fontBold, s.fontItalic, s.fontUnderline, line);
    const QFontMetricsF m(ft.font, &screen);
    return QSizeF(pixelsToTwips(m.horizontalAdvance(ft.text)), pixelsToTwips(m.height()));
}

}  // namespace orvandi
