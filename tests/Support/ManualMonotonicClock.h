#pragma once

#include "OrvalinCore/Support/MonotonicClock.h"

// A steady clock that stands still until a test moves it.
class ManualMonotonicClock final : public MonotonicClock {
public:
    std::chrono::milliseconds now() const override { return m_now; }
    void advance(std::chrono::milliseconds by) { m_now += by; }

private:
    std::chrono::milliseconds m_now{1'000'000};
};
