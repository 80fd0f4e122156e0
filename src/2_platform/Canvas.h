#pragma once
// The drawing model of the windows, picture boxes and the printer: every
// position and length in twips from the surface's top-left corner, y growing
// downward; colours are colour numbers (VbColor.h); font names are the old
// names (FontNames.h turns them into installed fonts and symbol letters).
//
// A Canvas keeps the drawing state (current position, colours, fill, draw
// width and style, font) and turns each drawing call into one Primitive
// carrying its resolved geometry, colour and a copy of the state; a back end
// puts it on a device:
//   ImageCanvas     an image (a picture box's persistent drawing, or any
//                   QImage; SavePicture writes it as a .bmp file)
//   PrinterCanvas   the printer's pending page (system printer or PDF file)
//   RecordingCanvas keeps the primitives, to be replayed on another canvas
//                   or read
//
// The conventions, as the old windows drew:
// - after a line the current position is its end point, after a circle or
//   arc its centre, after a point the point; Print leaves it after the text
//   (staying on the line) or at the left edge one text line lower;
// - arcs take start and end angles in radians, anticlockwise on screen from
//   the 3 o'clock direction, always drawn anticlockwise from start to end
//   (through 0 when the end is the smaller); a start left out is 0, an end
//   left out 2 pi; a negative angle also draws the radius from the centre to
//   that angle's point and its absolute value is the angle; on an ellipse
//   the angles are the ellipse's parameter angles;
// - an ellipse is a radius and an aspect (vertical to horizontal extent):
//   with aspect above 1 the radius is the vertical semi-axis, otherwise the
//   horizontal one;
// - FillStyle and FillColor fill circles, ellipses, pies (both angles
//   negative) and boxes drawn with "B"; "BF" fills the box with its line
//   colour; plain arcs are never filled;
// - a point is a dot whose diameter is the draw width;
// - the draw width is in screen pixels (15 twips) on every device, so that
//   the printed page looks like the window; dashed and dotted draw styles
//   apply only at draw width 1, as on the old windows;
// - text is drawn with the top-left corner of its cell at the current
//   position, in the canvas's font and foreground colour, on a transparent
//   background.
// There are no custom scales and no draw modes: every window draws in
// twips with the plain pen.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "2_platform/VbColor.h"

namespace orvandi {

// FillStyle values.
constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;
constexpr int vbHorizontalLine = 2;
constexpr int vbVerticalLine = 3;
constexpr int vbUpwardDiagonal = 4;
constexpr int vbDownwardDiagonal = 5;
constexpr int vbCross = 6;
constexpr int vbDiagonalCross = 7;
// DrawStyle values.
constexpr int vbSolid = 0;
constexpr int vbDash = 1;
constexpr int vbDot = 2;
constexpr int vbDashDot = 3;
constexpr int vbDashDotDot = 4;
constexpr int vbInvisible = 5;
constexpr int vbInsideSolid = 6;

// The "B" and "BF" of a line statement.
enum class LineBox { None, Box, BoxFilled };
// How a Print ends: on a new line (the statement with no trailing ";") or
// staying on the line after the text (a trailing ";").
enum class PrintEnd { NewLine, StayOnLine };

// The drawing state in force when a primitive was drawn.
struct CanvasState {
    VbColor foreColor = vbBlack;
    VbColor backColor = vbWhite;
    VbColor fillColor = vbBlack;
    int fillStyle = vbFSTransparent;
    int drawWidth = 1;
    int drawStyle = vbSolid;
    QString fontName = QStringLiteral("MS Sans Serif");
    double fontSize = 8.25;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
};

// One drawing call, resolved: positions in twips, colour resolved (the
// foreground colour when the call gave none).
struct Primitive {
    enum Kind { Line, Box, Circle, Point, Text, Clear };
    Kind kind = Line;
    // Line: (x1, y1)-(x2, y2). Box: the two corners. Circle: centre in
    // (x1, y1). Point: (x1, y1). Text: the cell's top-left corner in (x1, y1)
    // and its width and height in (x2 - x1, y2 - y1).
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    VbColor color = vbBlack;
    bool filled = false;  // Box: "BF"
    // Circle: radius and aspect as given; the angles as given (signs kept),
    // absent when left out.
    double radius = 0;
    double aspect = 1;
    std::optional<double> start, end;
    QString text;  // Text: the text as written (old font's letters)
    CanvasState state;

    // Circle: the horizontal and vertical semi-axes.
    double radiusX() const;
    double radiusY() const;
    // Circle: true for a whole circle or ellipse (no angle given).
    bool isFull() const { return !start && !end; }
    // Circle: start and end angles in 0..2 pi, and the sweep from start
    // to end anticlockwise (0 < sweep <= 2 pi).
    double startAngle() const;
    double endAngle() const;
    double sweep() const;
    // Circle: whether a radius line is drawn to the start or to the end.
    bool startSpoke() const { return start && *start < 0; }
    bool endSpoke() const { return end && *end < 0; }
    // Circle: the point of the ellipse at parameter angle a.
    QPointF pointAt(double a) const;
    // The part of the surface the primitive covers, in twips: its geometry
    // (a line's ends, a box's corners, a whole ellipse, an arc's swept part
    // with its spokes, a point, a text's cell) and, with the pen, widened by
    // half the draw width (a point: the dot as wide as the draw width). A
    // Clear covers nothing (an empty rectangle).
    QRectF bounds(bool withPen = true) const;
};

class Canvas {
public:
    Canvas() = default;
    virtual ~Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // --- state ---
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }
    virtual VbColor ForeColor() const { return state_.foreColor; }
    virtual void setForeColor(VbColor color) { state_.foreColor = color; }
    virtual VbColor BackColor() const { return state_.backColor; }
    virtual void setBackColor(VbColor color) { state_.backColor = color; }
    void setFillColor(VbColor color) { state_.fillColor = color; }
    int FillStyle() const { return state_.fillStyle; }
    void setFillStyle(int style) { state_.fillStyle = style; }
    int DrawWidth() const { return state_.drawWidth; }
    // Widths below 1 count as 1.
    void setDrawWidth(int pixels) { state_.drawWidth = pixels < 1 ? 1 : pixels; }
    QString FontName() const { return state_.fontName; }
    void setFontName(const QString& name) { state_.fontName = name; }
    double FontSize() const { return state_.fontSize; }
    void setFontSize(double points) { state_.fontSize = points; }
    void setFontBold(bool on) { state_.fontBold = on; }
    void setFontItalic(bool on) { state_.fontItalic = on; }
    // The whole state as it stands (back colour included).
    CanvasState state() const;
    // The drawing area's size in twips (0 where the device has none yet).
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // --- drawing ---
    // Line (x1, y1)-(x2, y2), a box "B" or a filled box "BF" between the
    // two corners; no colour = the foreground colour.
    void Line(double x1, double y1, double x2, double y2, std::optional<VbColor> color = std::nullopt,
              LineBox box = LineBox::None);
    // Line -(x2, y2): from the current position.
    void LineTo(double x2, double y2, std::optional<VbColor> color = std::nullopt, LineBox box = LineBox::None);
    // Circle (x, y), r, colour, start, end, aspect.
    void Circle(double x, double y, double radius, std::optional<VbColor> color = std::nullopt,
                std::optional<double> start = std::nullopt, std::optional<double> end = std::nullopt,
                double aspect = 1.0);
    // PSet (x, y), colour.
    void PSet(double x, double y, std::optional<VbColor> color = std::nullopt);
    // Print text at the current position (lines of a text with line breaks
    // one below the other, each from the left edge after the first).
    void Print(const QString& text, PrintEnd end = PrintEnd::NewLine);
    // Print a number: a blank in place of the plus sign, the digits and a
    // trailing blank (" 5 ", "-2,5 " are written as the program's numbers).
    void PrintNumber(double value, PrintEnd end = PrintEnd::NewLine);
    // Size of a text's cell in the current font, in twips (the height of a
    // text with n lines is n text lines).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("X")) const;
    // Clears the drawing to the background colour; the current position
    // goes back to (0, 0).
    void Cls();

    // The text Print writes for a number.
    static QString numberText(double value);

    // Draws primitives made on another canvas (a RecordingCanvas's), each
    // with the geometry, colour and state it was made with, as one drawing.
    // This canvas's own state and current position are left as they are.
    // A drawing recorded once is put on several devices this way.
    void replay(std::span<const Primitive> primitives);

    // One drawing of many primitives (see CanvasDrawing): a back end may
    // keep its device open from the first call to the last. Calls nest.
    virtual void beginDrawing() {}
    virtual void endDrawing() {}
    // A named part of a drawing, such as one glyph (see CanvasGroup): a back
    // end that keeps its primitives may remember which ones each part drew.
    // Calls nest; the other back ends ignore them.
    virtual void beginGroup(const QString& name) { (void)name; }
    virtual void endGroup() {}

protected:
    // Puts one primitive on the device.
    virtual void draw(const Primitive& p) = 0;
    // Width and height of one line of text in the state's font, in twips.
    virtual QSizeF measure(const CanvasState& state, const QString& line) const;

private:
    Primitive make(Primitive::Kind kind, std::optional<VbColor> color) const;

    CanvasState state_;
    double currentX_ = 0;
    double currentY_ = 0;
};

// Marks one drawing on a canvas for as long as it lives, so that the back
// end may keep its device open between the primitives and show the result
// once at the end (the image canvas keeps one painter and tells its owner
// once). What is drawn is the same.
class CanvasDrawing {
public:
    explicit CanvasDrawing(Canvas& c) : c_(c) { c_.beginDrawing(); }
    ~CanvasDrawing() { c_.endDrawing(); }
    CanvasDrawing(const CanvasDrawing&) = delete;
    CanvasDrawing& operator=(const CanvasDrawing&) = delete;

private:
    Canvas& c_;
};

// Marks the primitives drawn while it lives as one named part of the
// drawing (a glyph). What is drawn is the same.
class CanvasGroup {
public:
    CanvasGroup(Canvas& c, const QString& name) : c_(c) { c_.beginGroup(name); }
    ~CanvasGroup() { c_.endGroup(); }
    CanvasGroup(const CanvasGroup&) = delete;
    CanvasGroup& operator=(const CanvasGroup&) = delete;

private:
    Canvas& c_;
};

}  // namespace orvandi
