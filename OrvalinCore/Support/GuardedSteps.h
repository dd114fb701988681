#pragma once

#include "OrvalinCore/Support/Scheduler.h"

#include <chrono>
#include <functional>
#include <memory>

// Steps an object has a scheduler run later on its own behalf: a step still
// waiting when the object is gone, or when it cancels, never runs.
class GuardedSteps {
public:
    explicit GuardedSteps(Scheduler& scheduler) : m_scheduler(scheduler) {}
    GuardedSteps(const GuardedSteps&) = delete;
    GuardedSteps& operator=(const GuardedSteps&) = delete;

    void after(std::chrono::milliseconds delay, std::function<void()> step)
    {
        m_scheduler.after(delay, [alive = std::weak_ptr<int>(m_alive), step = std::move(step)] {
            if (alive.lock())
                step();
        });
    }
    // Drops every step still waiting; steps asked for afterwards run.
    void cancel() { m_alive = std::make_shared<int>(0); }

private:
    Scheduler& m_scheduler;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
