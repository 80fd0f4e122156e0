/*
 * A group box that keeps its caption as given, shows it through shownText, and fires Click on a
 * left release inside its bounds.
 */
#include "2_platform/Frame.h"
#include "2_platform/FaultNotice.h"

namespace orvandi {

Frame::Frame(QWidget* parent, const QString& name) : Control<QGroupBox>(parent, name) {}

void Frame::setCaption(const TextArg& caption) {
    caption_ = caption.str();
    setTitle(shownText(caption_));
}

void Frame::mouseReleaseEvent(QMouseEvent* e) {
    Control<QGroupBox>::mouseReleaseEvent(e);
    atQtBoundary(this, [&] {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Click();
    });
}

}  // namespace orvandi
