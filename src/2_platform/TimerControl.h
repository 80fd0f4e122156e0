#pragma once
// Timer controls: the Timer event fires every Interval milliseconds on the
// user-interface thread while Enabled is true and Interval is above 0.
#include <QObject>
#include <QTimer>

#include "2_platform/Event.h"

namespace orvandi {

class TimerControl : public QObject {
public:
    explicit TimerControl(QObject* parent, const QString& name = QString());

    void setInterval(int milliseconds);
    // Enabled and isRunning: the program only sets the timer; the tests
    // read these.
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isRunning() const { return timer_->isActive(); }

    Event<> Timer;  // ON_EVENT(Timer1, Timer) calls Timer1_Timer()

private:
    void apply();
    QTimer* timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

}  // namespace orvandi
