#pragma once

#include <chrono>

// Every reading of the wall clock goes through this interface, so that tests
// can drive time themselves and nothing in the scheduler reads the clock directly.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
};

class SystemClock final : public Clock {
public:
    TimePoint now() const override { return std::chrono::system_clock::now(); }
};
