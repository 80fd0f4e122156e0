/*
 * A PictureBox paints, inside its contents area and over the background the widget fills, first
 * the stored picture and then the persistent drawing surface. Its canvas, made on first use, draws
 * into surface() and repaints only the changed area. Mouse releases and resizes become Click and
 * Resize events, and Paint follows each painting. Image is a label whose picture and stretch map
 * onto its pixmap and scaled contents.
 */
#include "2_platform/PictureBox.h"
#include "2_platform/FaultNotice.h"

#include <QPainter>

#include "2_platform/ImageCanvas.h"

namespace orvandi {

namespace {

// The canvas of a picture box: draws on its surface, repaints the part of
// the box that each primitive (or drawing) changed, and takes the box's
// background colour as its own.
class PictureBoxCanvas : public ImageCanvas {
public:
    explicit PictureBoxCanvas(PictureBox* box)
        : ImageCanvas([box]() -> QImage& { return box->surface(); }, true, 
                      [box](const QRect& area) { box->update(area.translated(box->contentsRect().topLeft())); }),
          box_(box) {
        // The canvas starts from the box's colour and font as they are when it is created.
        setForeColor(box->ForeColor());
        setFontName(box->FontName());
        setFontSize(box->FontSize());
        setFontBold(box->FontBold());
        setFontItalic(box->FontItalic());
    }
    VbColor BackColor() const override { return box_->BackColor(); }
    void setBackColor(VbColor color) override { box_->setBackColor(color); }
    double ScaleWidth() const override { return box_->ScaleWidth(); }
    double ScaleHeight() const override { return box_->ScaleHeight(); }

private:
    PictureBox* box_;
};

}  // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) {
    setAutoFillBackground(true);
}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

void PictureBox::setBorderStyle(int style) {
    border_ = style;
    // A border takes one pixel on each side, so the contents area, and with it the surface and
    // ScaleWidth, shrink by two pixels each way.
    setContentsMargins(style ? 1 : 0, style ? 1 : 0, style ? 1 : 0, style ? 1 : 0);
    update();
}

QImage& PictureBox::surface() {
    // At least 1×1, so a box with no contents area still yields a usable image.
    const QSize size = contentsRect().size().expandedTo(QSize(1, 1));
    if (surface_.size() != size) {
        QImage grown(size, QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!surface_.isNull()) {
            QPainter p(&grown);
            // The old drawing is copied at the top-left corner: growing keeps all of it, and
            // shrinking clips its right and bottom.
            p.drawImage(0, 0, surface_);
        }
        surface_ = grown;
    }
    return surface_;
}

Canvas& PictureBox::canvas() {
    if (!canvas_) canvas_ = std::make_unique<PictureBoxCanvas>(this);
    return *canvas_;
}

void PictureBox::Cls() { canvas().Cls(); }

QImage PictureBox::Image() {
    const QRect inner = contentsRect();
    QImage image(inner.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Background, then picture, then drawing: the same order as paintEvent, but placed at the
    // image origin.
    image.fill(qtColor(BackColor()));
    QPainter p(&image);
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
    if (!surface_.isNull()) p.drawImage(0, 0, surface_);
    return image;
}

QImage PictureBox::snapshot() { return grab().toImage(); }

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect inner = contentsRect();
    if (!picture_.isNull()) p.drawPixmap(inner.topLeft(), picture_);
    if (!surface_.isNull()) p.drawImage(inner.topLeft(), surface_);
    if (border_) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // The painter is closed before Paint is raised, so the handlers run after the box's own
    // painting is complete.
    p.end();
    atQtBoundary(this, [this] { Paint(); });
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    Control<QWidget>::mouseReleaseEvent(e);
    atQtBoundary(this, [&] {
        // Click comes only when the left button is released inside the box, so a press dragged out
        // of it raises nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Click();
    });
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    Control<QWidget>::resizeEvent(e);
    atQtBoundary(this, [this] { Resize(); });
}

Image::Image(QWidget* parent, const QString& name) : Control<QLabel>(parent, name) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::setPicture(const QPixmap& picture) { setPixmap(picture); }

void Image::setStretch(bool on) { setScaledContents(on); }

void Image::mouseReleaseEvent(QMouseEvent* e) {
    Control<QLabel>::mouseReleaseEvent(e);
    atQtBoundary(this, [&] {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Click();
    });
}

}  // namespace orvandi
