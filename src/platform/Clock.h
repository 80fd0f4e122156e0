#pragma once
// The clock of the windows: the time of day in seconds since midnight, as
// single precision (the old Timer function). Tests replace it with a
// clock of their own for as long as a ScopedClock lives.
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

}  // namespace orvandi
