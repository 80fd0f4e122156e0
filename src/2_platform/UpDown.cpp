/*
 * Builds the up-down control from two auto-repeating arrow buttons stacked with no margin or
 * spacing. Each press calls stepUp or stepDown, which fire UpClick or DownClick.
 */
#include "2_platform/UpDown.h"
#include "2_platform/FaultNotice.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace orvandi {

UpDown::UpDown(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    // The steps run through atQtBoundary with this control, not straight from Qt's clicked signal.
    QObject::connect(up_, &QToolButton::clicked, this, [this] { atQtBoundary(this, [this] { stepUp(); }); });
    QObject::connect(down_, &QToolButton::clicked, this, [this] { atQtBoundary(this, [this] { stepDown(); }); });
    // Starting size in pixels; both arrows expand, so the layout shares the height between them.
    resize(17, 26);
}

void UpDown::stepUp() {
    UpClick();
}

void UpDown::stepDown() {
    DownClick();
}

}  // namespace orvandi
