#pragma once
// The image back end of the canvas: draws on a QImage at screen resolution
// (15 twips per pixel, fonts at 96 dots per inch). A picture box's drawing
// goes through one (PictureBox::canvas()); a canvas may also own its image.
// drawnPicture makes a small picture from a drawing; SavePicture writes an
// image as a Windows bitmap file.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <memory>

#include "2_platform/Canvas.h"
#include "2_platform/FileError.h"

namespace orvandi {

class ImageCanvas : public Canvas {
public:
    // An image of its own, width and height in twips, cleared to the
    // background colour (white).
    ImageCanvas(double widthTwips, double heightTwips);
    // Draws on the image the function returns at each call (it may change
    // between calls); clear() empties that image to transparent when
    // clearToTransparent is set, else to the background colour; drawn(area)
    // runs after each primitive with the part of the image it may have
    // changed, in pixels.
    ImageCanvas(std::function<QImage&()> target, bool clearToTransparent,
                std::function<void(const QRect&)> drawn = {});

    ~ImageCanvas() override;
    QImage& image() { return target_(); }
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    // Inside a drawing one painter serves every primitive (on the image the
    // target gave at the first of them) and drawn() runs once, at its end,
    // with the area of them all.
    void beginDrawing() override;
    void endDrawing() override;

protected:
    void draw(const Primitive& p) override;

private:
    int drawings_ = 0;
    QRect pending_;
    std::unique_ptr<QPainter> painter_;
    QImage own_;
    std::function<QImage&()> target_;
    bool clearToTransparent_ = false;
    std::function<void(const QRect&)> drawn_;
};

// A picture of width x height pixels on a flat ground (transparent, or a
// colour), with what `draw` draws on it in twips: the icons and tool-bar
// pictures the program draws itself.
QPixmap drawnPicture(int width, int height, const QColor& ground, const std::function<void(Canvas&)>& draw);

// Writes the image to a Windows bitmap file (24 bits per pixel, what lies
// transparent written as the background white), replacing an existing
// file: the file is written beside under a private name and renamed over
// the name, so a link there is replaced, never written through. A file that
// cannot be written throws FileError (FileReplace.h: 3026 for a full disk,
// 75 otherwise) and leaves what was there.
void SavePicture(const QImage& image, const QString& path);

}  // namespace orvandi
