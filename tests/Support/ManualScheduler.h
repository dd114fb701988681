#pragma once

#include "OrvalinCore/Support/Scheduler.h"

#include <vector>

// A scheduler whose time stands still until a test moves it; it keeps every
// delay it was asked for, in order.
class ManualScheduler final : public Scheduler {
public:
    void after(std::chrono::milliseconds delay, std::function<void()> step) override
    {
        m_requested.push_back(delay);
        m_pending.push_back({m_now + delay, m_sequence++, std::move(step)});
    }

    // Runs every step that falls due within the given time, in due order,
    // including steps that those steps schedule.
    void advance(std::chrono::milliseconds by)
    {
        const std::chrono::milliseconds end = m_now + by;
        while (true) {
            auto next = m_pending.end();
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
                if (it->due <= end && (next == m_pending.end() || it->due < next->due
                                       || (it->due == next->due && it->order < next->order)))
                    next = it;
            }
            if (next == m_pending.end())
                break;
            m_now = next->due;
            std::function<void()> step = std::move(next->step);
            m_pending.erase(next);
            step();
        }
        m_now = end;
    }

    // Runs everything, however far off.
    void runAll() { advance(std::chrono::hours(24)); }

    const std::vector<std::chrono::milliseconds>& requestedDelays() const { return m_requested; }
    std::size_t pendingCount() const { return m_pending.size(); }
    std::chrono::milliseconds now() const { return m_now; }

private:
    struct Pending {
        std::chrono::milliseconds due;
        int order;
        std::function<void()> step;
    };
    std::chrono::milliseconds m_now{0};
    int m_sequence = 0;
    std::vector<Pending> m_pending;
    std::vector<std::chrono::milliseconds> m_requested;
};
