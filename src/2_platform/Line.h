#pragma once
// Line and shape controls: drawn figures that stand among the controls.
// Line: from (X1, Y1) to (X2, Y2), twips in its container's coordinates.
// Shape: 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle,
// 5 rounded square, inside its Left/Top/Width/Height.
// Neither takes the mouse.
#include <QWidget>

#include "2_platform/Control.h"

namespace orvandi {

class Line : public Control<QWidget> {
public:
    explicit Line(QWidget* parent, const QString& name = QString());

    double X1() const { return x1_; }
    double Y1() const { return y1_; }
    double X2() const { return x2_; }
    double Y2() const { return y2_; }
    void setX1(double v) { x1_ = v; place(); }
    void setY1(double v) { y1_ = v; place(); }
    void setX2(double v) { x2_ = v; place(); }
    void setY2(double v) { y2_ = v; place(); }
    void setPoints(double x1, double y1, double x2, double y2);
    VbColor BorderColor() const { return color_; }
    void setBorderColor(VbColor c) { color_ = c; update(); }
    // Width in pixels, as the old controls counted it.
    int BorderWidth() const { return width_; }
    void setBorderWidth(int w);
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot.
    int BorderStyle() const { return style_; }
    void setBorderStyle(int s) { style_ = s; update(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void place();
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    VbColor color_ = vbBlack;
    int width_ = 1;
    int style_ = 1;
};

class Shape : public Control<QWidget> {
public:
    explicit Shape(QWidget* parent, const QString& name = QString());

    int ShapeKind() const { return shape_; }
    void setShape(int shape) { shape_ = shape; update(); }
    VbColor BorderColor() const { return borderColor_; }
    void setBorderColor(VbColor c) { borderColor_ = c; update(); }
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w) { borderWidth_ = std::max(1, w); update(); }
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s) { borderStyle_ = s; update(); }
    VbColor FillColor() const { return fillColor_; }
    void setFillColor(VbColor c) { fillColor_ = c; update(); }
    // 0 solid, 1 transparent (the default).
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int s) { fillStyle_ = s; update(); }
    // 0 transparent (the default), 1 opaque with BackColor.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int s) { backStyle_ = s; update(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int shape_ = 0;
    VbColor borderColor_ = vbBlack;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    VbColor fillColor_ = vbBlack;
    int fillStyle_ = 1;
    int backStyle_ = 0;
};

}  // namespace orvandi
