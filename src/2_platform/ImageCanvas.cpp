/*
 * Implements the canvas on a QImage: each primitive is painted in twips scaled to pixels, then
 * reported through the drawn callback as the pixel rectangle it may have changed. Outside a
 * drawing, every primitive opens and closes its own QPainter and reports at once. Between
 * beginDrawing and endDrawing, one painter is kept, the areas are united in pending_, and a single
 * report is made when the outermost drawing ends. The target function is called again at each use,
 * so an owned image and an outside image go through the same path.
 */
#include "2_platform/ImageCanvas.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>
#include <string_view>

#include "2_platform/CanvasPainter.h"
#include "2_platform/Twips.h"
#include "2_platform/FileReplace.h"

namespace orvandi {

namespace {

// Twips to pixels: at 15 twips per pixel, 1500 twips becomes 100 pixels.
const DeviceScale ImageScale{1.0 / TwipsPerPixel, 0.5};

void useScreenResolution(QImage& image) {
    // At 96 dpi, 96 / 0.0254 is about 3779.5, rounded to 3780 dots per metre; with this resolution
    // the painter sizes fonts as on the screen.
    const int dpm = static_cast<int>(std::lround(ScreenDpi / 0.0254));
    if (image.dotsPerMeterX() != dpm) image.setDotsPerMeterX(dpm);
    if (image.dotsPerMeterY() != dpm) image.setDotsPerMeterY(dpm);
}

// The pixels a primitive may touch: its extent, widened by the pen and the
// smoothing.
QRect areaOf(const Primitive& p, const QImage& image) {
    if (p.kind == Primitive::Clear) return image.rect();
    QRectF r;
    switch (p.kind) {
        case Primitive::Circle:
            r = QRectF(p.x1 - p.radiusX(), p.y1 - p.radiusY(), 2 * p.radiusX(), 2 * p.radiusY());
            break;
        case Primitive::Point: r = QRectF(p.x1, p.y1, 0, 0); break;
        default: r = QRectF(QPointF(p.x1, p.y1), QPointF(p.x2, p.y2)).normalized(); break;
    }
    // The margin is the pen width plus 2 pixels on each side; a width-1 line from (150,150) to
    // (300,150) twips spans pixels 10..20 by 10..10 and widens to 7..23 by 7..13.
    const double margin = p.state.drawWidth + 2;
    return QRectF(r.left() / TwipsPerPixel - margin, r.top() / TwipsPerPixel - margin,
                  r.width() / TwipsPerPixel + 2 * margin, r.height() / TwipsPerPixel + 2 * margin)
        .toAlignedRect();
}

}  // namespace

ImageCanvas::ImageCanvas(double widthTwips, double heightTwips)
    : own_(std::max(1, twipsToPixels(widthTwips)), std::max(1, twipsToPixels(heightTwips)), QImage::Format_RGB32),
      target_([this]() -> QImage& { return own_; }) {
    own_.fill(qtColor(BackColor()));
}

ImageCanvas::ImageCanvas(std::function<QImage&()> target, bool clearToTransparent,
                         std::function<void(const QRect&)> drawn)
    : target_(std::move(target)), clearToTransparent_(clearToTransparent), drawn_(std::move(drawn)) {}

double ImageCanvas::ScaleWidth() const { return pixelsToTwips(target_().width()); }
double ImageCanvas::ScaleHeight() const { return pixelsToTwips(target_().height()); }

ImageCanvas::~ImageCanvas() = default;

void ImageCanvas::beginDrawing() { ++drawings_; }

void ImageCanvas::endDrawing() {
    // An unmatched endDrawing is ignored; only the outermost one ends the painter and reports the
    // united area once.
    if (drawings_ == 0 || --drawings_ > 0) return;
    painter_.reset();
    if (!pending_.isEmpty() && drawn_) drawn_(pending_);
    pending_ = QRect();
}

void ImageCanvas::draw(const Primitive& p) {
    if (p.kind == Primitive::Clear) {
        // The painter is dropped before the fill, so the next primitive in a drawing opens a new
        // one on whatever image the target then returns.
        painter_.reset();
        target_().fill(clearToTransparent_ ? QColor(Qt::transparent) : qtColor(p.color));
    } else if (drawings_ > 0) {
        if (!painter_) {
            QImage& image = target_();
            // The resolution is set before the painter opens on the image.
            useScreenResolution(image);
            painter_ = std::make_unique<QPainter>(&image);
        }
        paintPrimitive(*painter_, ImageScale, p);
    } else {
        QImage& image = target_();
        useScreenResolution(image);
        QPainter painter(&image);
        paintPrimitive(painter, ImageScale, p);
    }
    if (!drawn_) return;
    const QRect area = areaOf(p, target_());
    // Inside a drawing, areas wait for endDrawing; for example (0,0,10,10) and (20,20,5,5) are
    // reported once, as (0,0,25,25).
    if (drawings_ > 0) pending_ = pending_.united(area);
    else drawn_(area);
}

QPixmap drawnPicture(int width, int height, const QColor& ground, const std::function<void(Canvas&)>& draw) {
    // Premultiplied ARGB keeps a transparent ground transparent, and the canvas is told to clear
    // to transparent as well.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    ImageCanvas c([&]() -> QImage& { return image; }, true);
    draw(c);
    return QPixmap::fromImage(image);
}

void SavePicture(const QImage& image, const QString& path) {
    // Flattened onto white first, so transparent pixels come out white in the 24-bit file.
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The bitmap is encoded in memory first, so a failed encoding throws 75 before anything on
    // disk is touched.
    buffer.open(QIODevice::WriteOnly);
    if (!flat.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        throw FileError(75, "Impossibile scrivere il file " + path.toStdString());
    // Written beside and renamed into place: a link at the name is replaced.
    writeFileReplacing(path, bytes);
}

}  // namespace orvandi
