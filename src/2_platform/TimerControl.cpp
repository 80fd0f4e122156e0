/*
 * Wraps a QTimer whose timeout raises the Timer event inside atQtBoundary; each change of interval
 * or enabled state goes through apply, which restarts the timer.
 */
#include "2_platform/TimerControl.h"
#include "2_platform/FaultNotice.h"

namespace orvandi {

TimerControl::TimerControl(QObject* parent, const QString& name) : QObject(parent), timer_(new QTimer(this)) {
    setObjectName(name);
    QObject::connect(timer_, &QTimer::timeout, this, [this] { atQtBoundary(this, [this] { Timer(); }); });
}

void TimerControl::setInterval(int milliseconds) {
    interval_ = std::max(0, milliseconds);
    apply();
}

void TimerControl::setEnabled(bool on) {
    enabled_ = on;
    apply();
}

void TimerControl::apply() {
    // Stopping first means that setting the same interval again restarts the count from zero.
    timer_->stop();
    if (enabled_ && interval_ > 0) {
        timer_->setInterval(interval_);
        timer_->start();
    }
}

}  // namespace orvandi
