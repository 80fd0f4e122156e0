/*
 * A label shown as plain text, wrapped and top-aligned by default. Its stored caption is converted
 * for display through displayCaption and symbolText each time the caption or the font name
 * changes.
 */
#include "2_platform/Label.h"
#include "2_platform/FaultNotice.h"

namespace orvandi {

Label::Label(QWidget* parent, const QString& name) : Control<QLabel>(parent, name) {
    setTextFormat(Qt::PlainText);
    QLabel::setWordWrap(true);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const TextArg& caption) {
    caption_ = caption.str();
    showCaption();
}

void Label::showCaption() {
    setText(symbolText(FontName(), displayCaption(caption_, false)));
    if (sizing_) adjustSize();
}

void Label::setAlignment(int alignment) {
    // Any value other than 1 or 2 means left.
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    QLabel::setAlignment(h | Qt::AlignTop);
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    // Turning AutoSize on also resumes self-sizing after keepSize; the two flags part only through
    // keepSize.
    sizing_ = on;
    if (on) adjustSize();
}

void Label::setWordWrap(bool on) {
    QLabel::setWordWrap(on);
    if (sizing_) adjustSize();
}

void Label::setBorderStyle(int style) {
    setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::Box);
    setLineWidth(1);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    Control<QLabel>::mouseReleaseEvent(e);
    atQtBoundary(this, [&] {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Click();
    });
}

}  // namespace orvandi
