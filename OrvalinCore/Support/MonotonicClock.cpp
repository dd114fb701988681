/*
 * Reads std::chrono::steady_clock through one shared object, made at first use.
 */
#include "OrvalinCore/Support/MonotonicClock.h"

namespace {

class SteadyClock final : public MonotonicClock {
public:
    std::chrono::milliseconds now() const override
    {
        // Cut to whole milliseconds: 1.9 ms since the clock's epoch reads as 1.
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

} // namespace

const MonotonicClock& MonotonicClock::system()
{
    static const SteadyClock clock;
    return clock;
}
