#pragma once

#include <QObject>

#include <chrono>
#include <functional>

// Runs a step later on the main loop. Waits go through it instead of sleeping,
// so that the loop keeps serving other work and tests can move time by hand.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void after(std::chrono::milliseconds delay, std::function<void()> step) = 0;
};

// Qt's timers; steps still pending when it is destroyed never run.
class TimerScheduler final : public QObject, public Scheduler {
public:
    void after(std::chrono::milliseconds delay, std::function<void()> step) override;
};
