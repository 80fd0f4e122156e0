/*
 * Keeps two replaceable clocks in function-local statics. Each reading function calls the
 * replacement when one is set and reads the system clock otherwise. A scoped object puts its
 * replacement in place when constructed and restores the previous one when destroyed, so nested
 * scopes must end in reverse order.
 */
#include "2_platform/Clock.h"

#include <QTime>

namespace orvandi {

namespace {
std::function<float()>& currentClock() {
    static std::function<float()> clock;
    return clock;
}
std::function<QDateTime()>& momentClock() {
    static std::function<QDateTime()> clock;
    return clock;
}
}  // namespace

float secondsSinceMidnight() {
    if (currentClock()) return currentClock()();
    // Milliseconds since midnight divided by 1000; 13:00:00.250 gives 46800.25.
    return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

ScopedClock::ScopedClock(std::function<float()> clock) : previous_(std::move(currentClock())) {
    currentClock() = std::move(clock);
}

ScopedClock::~ScopedClock() { currentClock() = std::move(previous_); }

QDateTime currentMoment() {
    if (momentClock()) return momentClock()();
    return QDateTime::currentDateTime();
}

ScopedMoment::ScopedMoment(std::function<QDateTime()> clock) : previous_(std::move(momentClock())) {
    momentClock() = std::move(clock);
}

ScopedMoment::~ScopedMoment() { momentClock() = std::move(previous_); }

}  // namespace orvandi
