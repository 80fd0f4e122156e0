/*
 * Builds a top-aligned tool bar of QToolButtons kept in the order they were added. Buttons are
 * children of the bar, placed left to right by relayout, and report clicks to the bar's
 * ClickPulsante event. Each button keeps a pointer to its bar to find its own index and the image
 * list, and to lay the bar out again.
 */
#include "2_platform/Toolbar.h"
#include "2_platform/FaultNotice.h"

#include <stdexcept>

namespace orvandi {

namespace {
constexpr int ButtonSize = 24;
}

ToolbarButton::ToolbarButton(Toolbar* bar, const QString& key, int style)
    : QToolButton(bar), bar_(bar), key_(key) {
    setObjectName(key);
    setAutoRaise(true);
    // Check and button-group styles toggle. Auto-exclusive buttons with the same parent form one
    // group, so all button-group buttons on one bar act together.
    setCheckable(style == tbrCheck || style == tbrButtonGroup);
    setAutoExclusive(style == tbrButtonGroup);
    setFixedSize(ButtonSize, ButtonSize);
    // A separator is a disabled gap 8 pixels wide.
    if (style == tbrSeparator) {
        setEnabled(false);
        setFixedSize(8, ButtonSize);
    }
    QObject::connect(this, &QToolButton::clicked, this,
                     [this] { atQtBoundary(this, [this] { bar_->ClickPulsante(*this); }); });
}

int ToolbarButton::Index() const {
    for (std::size_t i = 0; i < bar_->buttons_.size(); ++i)
        if (bar_->buttons_[i] == this) return static_cast<int>(i) + 1;
    return 0;
}

void ToolbarButton::setImage(const QString& key) {
    imageKey_ = key;
    // With no image list set, only the key is stored and no icon is shown.
    if (bar_->imageList()) setIcon(QIcon(bar_->imageList()->ListImage(key)));
}

void ToolbarButton::setValue(int value) {
    // Makes a plain button checkable so that a pressed Value can stay pressed.
    if (!isCheckable()) setCheckable(true);
    setChecked(value == tbrPressed);
}

void ToolbarButton::setVisible(bool visible) {
    QToolButton::setVisible(visible);
    bar_->relayout();
}

void ToolbarButton::setWidth(double twips) {
    setFixedWidth(twipsToPixels(twips));
    bar_->relayout();
}

Toolbar::Toolbar(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) {
    resize(width(), alignedHeight());
    setAlign(Align::Top);
}

ToolbarButton& Toolbar::AddButton(const QString& key, int style) {
    auto* b = new ToolbarButton(this, key, style);
    buttons_.push_back(b);
    b->show();
    relayout();
    return *b;
}

ToolbarButton& Toolbar::Buttons(int index) {
    // An index out of range throws std::out_of_range, as does an unknown key below.
    if (index < 1 || index > ButtonCount()) throw std::out_of_range("tool bar button " + std::to_string(index));
    return *buttons_[static_cast<std::size_t>(index - 1)];
}

ToolbarButton& Toolbar::Buttons(const QString& key) {
    // When two buttons share a key, the first one added wins.
    for (ToolbarButton* b : buttons_)
        if (b->Key() == key) return *b;
    throw std::out_of_range("tool bar button " + key.toStdString());
}

void Toolbar::relayout() {
    // A left margin of 2 pixels and 1 pixel between buttons, while hidden buttons take no room.
    // Example: two 24-pixel buttons sit at x 2 and 27.
    int x = 2;
    for (ToolbarButton* b : buttons_) {
        if (b->isHidden()) continue;
        b->move(x, 2);
        x += b->width() + 1;
    }
}

// 24-pixel buttons plus 2 pixels above and below.
int Toolbar::alignedHeight() const { return ButtonSize + 4; }

}  // namespace orvandi
