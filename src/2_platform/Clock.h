#pragma once
// The clock of the windows: the time of day in seconds since midnight, as
// single precision (the old Timer function), and the date with the time of
// day read at once (the old Now). Tests replace either with a clock of
// their own for as long as a ScopedClock or a ScopedMoment lives.
#include <QDateTime>
#include <functional>

namespace orvandi {

float secondsSinceMidnight();

class ScopedClock {
public:
    explicit ScopedClock(std::function<float()> clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    std::function<float()> previous_;
};

// The local date and time of day, from one reading of the clock.
QDateTime currentMoment();

class ScopedMoment {
public:
    explicit ScopedMoment(std::function<QDateTime()> clock);
    ~ScopedMoment();
    ScopedMoment(const ScopedMoment&) = delete;
    ScopedMoment& operator=(const ScopedMoment&) = delete;

private:
    std::function<QDateTime()> previous_;
};

}  // namespace orvandi
