/*
 * Turns one canvas primitive into QPainter calls. paintPrimitive saves the painter, chooses by the
 * primitive's kind, and restores the painter afterwards, so a pen, brush, font or render hint set
 * for one primitive never carries over to the next. Positions and lengths in twips go through the
 * DeviceScale. penOf and fillOf turn the draw and fill styles of the primitive's CanvasState into
 * a Qt pen and brush, and paintCircle draws full ellipses, arcs and pies.
 */
#include "2_platform/CanvasPainter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <numbers>

#include "2_platform/FontNames.h"
#include "2_platform/Twips.h"

namespace orvandi {

namespace {

// Radians to degrees, since QPainterPath's arc functions take degrees; an angle of pi/2 becomes
// 90.
constexpr double Degrees = 180.0 / std::numbers::pi;

// The pen width is the draw width taken as pixels, turned into twips and then into device units by
// the scale, so it follows the device's resolution.
QPen penOf(const DeviceScale& scale, const Primitive& p) {
    const CanvasState& s = p.state;
    QPen pen(qtColor(p.color));
    pen.setWidthF(scale.length(s.drawWidth * TwipsPerPixel));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    // Tested after width and caps are set, so an invisible style throws them away and draws no
    // outline at all.
    if (s.drawStyle == vbInvisible) return QPen(Qt::NoPen);
    // Dashes and dots apply only at a draw width of 1; a wider pen stays solid with round caps.
    // Flat caps keep each dash to its own length, where round ends would stretch into the gaps.
    if (s.drawWidth == 1) {
        switch (s.drawStyle) {
            case vbDash: pen.setStyle(Qt::DashLine); pen.setCapStyle(Qt::FlatCap); break;
            case vbDot: pen.setStyle(Qt::DotLine); pen.setCapStyle(Qt::FlatCap); break;
            case vbDashDot: pen.setStyle(Qt::DashDotLine); pen.setCapStyle(Qt::FlatCap); break;
            case vbDashDotDot: pen.setStyle(Qt::DashDotDotLine); pen.setCapStyle(Qt::FlatCap); break;
            default: break;
        }
    }
    return pen;
}

// Any fill style not listed gives no brush, so the shape's inside is left unpainted.
QBrush fillOf(const CanvasState& s) {
    const QColor c = qtColor(s.fillColor);
    switch (s.fillStyle) {
        case vbFSSolid: return QBrush(c, Qt::SolidPattern);
        case vbHorizontalLine: return QBrush(c, Qt::HorPattern);
        case vbVerticalLine: return QBrush(c, Qt::VerPattern);
        case vbUpwardDiagonal: return QBrush(c, Qt::BDiagPattern);
        case vbDownwardDiagonal: return QBrush(c, Qt::FDiagPattern);
        case vbCross: return QBrush(c, Qt::CrossPattern);
        case vbDiagonalCross: return QBrush(c, Qt::DiagCrossPattern);
        default: return QBrush(Qt::NoBrush);
    }
}

// The box is centred on the mapped centre with each radius scaled on its own, so an ellipse keeps
// its proportions.
void paintCircle(QPainter& painter, const DeviceScale& scale, const Primitive& p) {
    const QPointF centre = scale.map(p.x1, p.y1);
    const double rx = scale.length(p.radiusX());
    const double ry = scale.length(p.radiusY());
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    painter.setPen(penOf(scale, p));
    // A full ellipse is drawn and filled at once; only arcs need a path.
    if (p.isFull()) {
        painter.setBrush(fillOf(p.state));
        painter.drawEllipse(box);
        return;
    }
    // Both angles are turned into degrees for arcTo.
    const double start = p.startAngle() * Degrees;
    const double sweep = p.sweep() * Degrees;
    QPainterPath path;
    if (p.startSpoke() && p.endSpoke()) {
        // A pie: both radii and the arc, filled as the fill state says.
        path.moveTo(centre);
        // Starting at the centre, arcTo first draws a line to the arc's start, which gives the
        // first radius; closeSubpath adds the second radius back to the centre.
        path.arcTo(box, start, sweep);
        path.closeSubpath();
        painter.setBrush(fillOf(p.state));
        painter.drawPath(path);
        return;
    }
    // With at most one radius the path stays open and gets no brush, since filling would close it
    // into a shape.
    if (p.startSpoke()) {
        path.moveTo(centre);
        path.arcTo(box, start, sweep);
    } else {
        // Without a starting radius, arcMoveTo puts the current point on the arc's start, so arcTo
        // draws no stray line to it.
        path.arcMoveTo(box, start);
        path.arcTo(box, start, sweep);
    }
    if (p.endSpoke()) path.lineTo(centre);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

}  // namespace

void paintPrimitive(QPainter& painter, const DeviceScale& scale, const Primitive& p) {
    painter.save();
    // Antialiasing is on for every kind; Point turns it off again for thin dots, inside the saved
    // state.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    switch (p.kind) {
        case Primitive::Line:
            painter.setPen(penOf(scale, p));
            painter.drawLine(scale.map(p.x1, p.y1), scale.map(p.x2, p.y2));
            break;
        case Primitive::Box: {
            // normalized() accepts corners given in any order; (10,10)-(0,0) becomes a rectangle
            // at (0,0) that is 10 by 10.
            const QRectF r = QRectF(scale.map(p.x1, p.y1), scale.map(p.x2, p.y2)).normalized();
            painter.setPen(penOf(scale, p));
            // A box marked filled gets its line colour as a solid brush; otherwise the fill state
            // chooses the brush.
            painter.setBrush(p.filled ? QBrush(qtColor(p.color)) : fillOf(p.state));
            painter.drawRect(r);
            break;
        }
        case Primitive::Circle:
            paintCircle(painter, scale, p);
            break;
        case Primitive::Point: {
            // The dot's size is the draw width in device units, the same as a pen's width.
            const double d = scale.length(p.state.drawWidth * TwipsPerPixel);
            const QPointF c = scale.map(p.x1, p.y1);
            painter.setPen(Qt::NoPen);
            painter.setBrush(qtColor(p.color));
            // At width 1 or less the dot is an unsmoothed square, so it covers whole pixels where
            // the scale's offset centres them; a wider dot is round.
            if (p.state.drawWidth <= 1) {
                painter.setRenderHint(QPainter::Antialiasing, false);
                painter.drawRect(QRectF(c.x() - d / 2, c.y() - d / 2, d, d));
            } else {
                painter.drawEllipse(c, d / 2, d / 2);
            }
            break;
        }
        case Primitive::Text: {
            const CanvasState& s = p.state;
            const FontText ft = fontText(s.fontName, s.fontSize, s.fontBold, s.fontItalic, s.fontUnderline, p.text);
            painter.setFont(ft.font);
            painter.setPen(qtColor(p.color));
            const QFontMetricsF m(ft.font, painter.device());
            // The primitive gives the text's top-left corner, so the offset that centres pixels is
            // taken off again. drawText expects the baseline, so the ascent moves the text down to
            // it.
            const QPointF topLeft = scale.map(p.x1, p.y1) - QPointF(scale.offset, scale.offset);
            painter.drawText(topLeft + QPointF(0, m.ascent()), ft.text);
            break;
        }
        // Nothing is drawn, but the painter is still restored below.
        case Primitive::Clear:
            break;
    }
    painter.restore();
}

}  // namespace orvandi
