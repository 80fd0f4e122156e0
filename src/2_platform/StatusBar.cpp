/*
 * Lays out a status bar as a horizontal row of sunken plain-text label panels, followed by a
 * stretch that takes any leftover width. Each StatusPanel keeps its text and its width in twips,
 * and re-applies its sizing after any change by its auto-size mode. Panels are numbered from 1.
 */
#include "2_platform/StatusBar.h"

#include <QHBoxLayout>
#include <stdexcept>

namespace orvandi {

void StatusPanel::setText(const TextArg& text) {
    text_ = text.str();
    label_->setText(shownText(text_));
    applyWidth();
}

void StatusPanel::setWidth(double twips) {
    width_ = twips;
    applyWidth();
}

void StatusPanel::setAutoSize(int mode) {
    autoSize_ = mode;
    applyWidth();
}

void StatusPanel::setAlignment(int alignment) {
    label_->setAlignment((alignment == 1 ? Qt::AlignHCenter : alignment == 2 ? Qt::AlignRight : Qt::AlignLeft) |
                         Qt::AlignVCenter);
}

void StatusPanel::applyWidth() {
    // sbrSpring lets the panel grow with the bar, and sbrContents fits the label's shown text plus
    // 8 pixels. Any other mode uses the width in twips.
    switch (autoSize_) {
        case sbrSpring:
            label_->setMinimumWidth(0);
            label_->setMaximumWidth(QWIDGETSIZE_MAX);
            label_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            break;
        case sbrContents: {
            label_->setFixedWidth(label_->fontMetrics().horizontalAdvance(label_->text()) + 8);
            break;
        }
        default:
            label_->setFixedWidth(twipsToPixels(width_));
            break;
    }
}

StatusBar::StatusBar(QWidget* parent, const QString& name, int panels)
    : Control<QWidget>(parent, name), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(2);
    layout_->addStretch(1);
    for (int i = 0; i < panels; ++i) AddPanel();
    // The height follows the font, and is set before the bar is docked at the bottom.
    resize(width(), alignedHeight());
    setAlign(Align::Bottom);
}

StatusBar::~StatusBar() = default;

StatusPanel& StatusBar::AddPanel() {
    auto* label = new QLabel(this);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    // Panels stand before the closing stretch.
    layout_->insertWidget(layout_->count() - 1, label);
    panels_.push_back(std::make_unique<StatusPanel>(label));
    // A new panel starts 1440 twips wide.
    panels_.back()->setWidth(1440);
    return *panels_.back();
}

StatusPanel& StatusBar::Panels(int index) {
    // Index 0, or anything past the panel count, throws out_of_range naming the index.
    if (index < 1 || index > PanelCount()) throw std::out_of_range("status bar panel " + std::to_string(index));
    return *panels_[static_cast<std::size_t>(index - 1)];
}

int StatusBar::alignedHeight() const { return fontMetrics().height() + 10; }

}  // namespace orvandi
