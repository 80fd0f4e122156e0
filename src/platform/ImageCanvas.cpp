/*
 * Draws canvas primitives onto a QImage. The image is either one the canvas owns, sized from
 * twips, or one supplied by a callback. Every draw fetches the target again, so a supplied image
 * may change between calls. A Clear fills the image; any other primitive is painted through
 * paintPrimitive at the image scale. The optional drawn callback runs after each primitive.
 * SavePicture writes an image as a 24-bit BMP laid over white.
 */
#include "platform/ImageCanvas.h"

#include <QPainter>
#include <cmath>

#include "platform/CanvasPainter.h"
#include "platform/RecordFile.h"
#include "platform/Twips.h"

namespace orvandi {

namespace {

const DeviceScale ImageScale{1.0 / TwipsPerPixel, 0.5};

void useScreenResolution(QImage& image) {
    // Dots per inch divided by 0.0254 metres per inch gives dots per metre: with ScreenDpi at 96
    // this is 3779.5, which rounds to 3780.
    const int dpm = static_cast<int>(std::lround(ScreenDpi / 0.0254));
    if (image.dotsPerMeterX() != dpm) image.setDotsPerMeterX(dpm);
    if (image.dotsPerMeterY() != dpm) image.setDotsPerMeterY(dpm);
}

}  // namespace

ImageCanvas::ImageCanvas(double widthTwips, double heightTwips)
    : own_(std::max(1, twipsToPixels(widthTwips)), std::max(1, twipsToPixels(heightTwips)), QImage::Format_RGB32),
      target_([this]() -> QImage& { return own_; }) {
    own_.fill(qtColor(BackColor()));
}

ImageCanvas::ImageCanvas(std::function<QImage&()> target, bool clearToTransparent, std::function<void()> drawn)
    : target_(std::move(target)), clearToTransparent_(clearToTransparent), drawn_(std::move(drawn)) {}

double ImageCanvas::ScaleWidth() const { return pixelsToTwips(target_().width()); }
double ImageCanvas::ScaleHeight() const { return pixelsToTwips(target_().height()); }

void ImageCanvas::draw(const Primitive& p) {
    QImage& image = target_();
    if (p.kind == Primitive::Clear) {
        image.fill(clearToTransparent_ ? QColor(Qt::transparent) : qtColor(p.color));
    } else {
        useScreenResolution(image);
        QPainter painter(&image);
        paintPrimitive(painter, ImageScale, p);
    }
    if (drawn_) drawn_();
}

void SavePicture(const QImage& image, const QString& path) {
    // Painting onto an opaque white image first makes the transparent parts come out white in the
    // BMP.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    if (!flat.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        throw FileError(75, "Impossibile scrivere il file " + path.toStdString());
}

}  // namespace orvandi
