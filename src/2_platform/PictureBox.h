#pragma once
// Picture boxes and image controls.
// PictureBox: a surface with a background colour, an optional stored
// picture, and a persistent drawing (surface()) that stays when the window
// is covered and uncovered; it may hold other controls. Its drawing
// methods are those of its canvas (canvas(): lines, circles, points, text
// in twips, with the drawing state), which draws on that surface; the
// canvas's BackColor is the box's. Cls() empties the drawing. A drawing
// marked as one (CanvasDrawing) repaints only the area it changed, once at
// its end, so that a wheel redrawn at every rotation tick leaves the
// controls beside it alone.
// Image: shows a picture, stretched to its size when Stretch is set.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <memory>

#include "2_platform/Canvas.h"
#include "2_platform/Control.h"

namespace orvandi {

class PictureBox : public Control<QWidget> {
public:
    explicit PictureBox(QWidget* parent, const QString& name = QString());

    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    // 0 no border, 1 a single line.
    void setBorderStyle(int style);
    // The drawing is always kept between paintings; the setting is taken
    // as the windows give it and changes nothing.
    void setAutoRedraw(bool) {}
    // Inner size in twips.
    double ScaleWidth() const { return pixelsToTwips(contentsRect().width()); }
    double ScaleHeight() const { return pixelsToTwips(contentsRect().height()); }
    // The persistent drawing, as large as the inner area, transparent where
    // nothing was drawn. Call update() after drawing on it.
    QImage& surface();
    // The drawing methods and state of the box (created on first use with
    // the box's foreground colour and font).
    Canvas& canvas();
    // Empties the drawing (the current position goes back to 0, 0).
    void Cls();
    // Image and snapshot: the program never reads a box's picture back; the
    // tests read what it shows through these.
    // The picture of the drawing area: background, stored picture and
    // drawing, without the controls the box holds.
    QImage Image();
    // What the box shows now: background, picture, drawing and the
    // controls it holds.
    QImage snapshot();

    Event<> Click;
    Event<> Paint;  // after the box has painted itself
    Event<> Resize;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    int alignedHeight() const override { return height(); }

private:
    QPixmap picture_;
    QImage surface_;
    std::unique_ptr<Canvas> canvas_;
    int border_ = 0;
};

class Image : public Control<QLabel> {
public:
    explicit Image(QWidget* parent, const QString& name = QString());

    void setPicture(const QPixmap& picture);
    void setStretch(bool on);

    Event<> Click;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace orvandi
