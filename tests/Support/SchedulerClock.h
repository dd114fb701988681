#pragma once

#include "OrvalinCore/Support/Clock.h"
#include "tests/Support/ManualScheduler.h"

// Time as a manual scheduler moves it, so that deadlines read from the clock
// and waits run by the scheduler agree the way they do on the main loop.
class SchedulerClock final : public Clock {
public:
    explicit SchedulerClock(const ManualScheduler& scheduler,
                            QDateTime start = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC))
        : m_scheduler(scheduler), m_start(std::move(start))
    {
    }
    QDateTime now() const override { return m_start.addMSecs(m_scheduler.now().count()); }

private:
    const ManualScheduler& m_scheduler;
    QDateTime m_start;
};
