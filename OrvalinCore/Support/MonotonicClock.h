#pragma once

#include <chrono>

// A time source that never goes back, for measuring how long ago something
// happened: setting the wall clock must not stretch or shorten a wait.
class MonotonicClock {
public:
    virtual ~MonotonicClock() = default;
    virtual std::chrono::milliseconds now() const = 0;

    // The process-wide steady clock of the system.
    static const MonotonicClock& system();
};
