#include "2_platform/UpDown.h"
#include "2_platform/FaultNotice.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "2_platform/TextBox.h"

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
    QObject::connect(up_, &QToolButton::clicked, this, [this] { atQtBoundary(this, [this] { stepUp(); }); });
    QObject::connect(down_, &QToolButton::clicked, this, [this] { atQtBoundary(this, [this] { stepDown(); }); });
    resize(17, 26);
}

void UpDown::setValue(int value) {
    value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (value == value_) return;
    value_ = value;
    if (buddy_ && syncBuddy_) buddy_->setText(QString::number(value_));
    Change();
}

void UpDown::step(int delta) {
    const int lo = std::min(min_, max_), hi = std::max(min_, max_);
    int next = value_ + delta;
    if (next > hi) next = wrap_ ? lo : hi;
    if (next < lo) next = wrap_ ? hi : lo;
    setValue(next);
}

void UpDown::stepUp() {
    step(min_ <= max_ ? increment_ : -increment_);
    UpClick();
}

void UpDown::stepDown() {
    step(min_ <= max_ ? -increment_ : increment_);
    DownClick();
}

}  // namespace orvandi
