#pragma once

#include <QAbstractAnimation>

#include <functional>

// A wait, then the flower's spring from 0 to 1: one animation where a
// sequence of a pause and a value animation took three objects, their
// connections and a fresh pause for every run, which a ring of a thousand
// vanels paid at each opening. Tells each new position of the spring once the
// wait is over, and the end when it runs to it (not when stopped early).
class DelayedSpring : public QAbstractAnimation {
    Q_OBJECT
public:
    DelayedSpring(std::function<void(double)> onProgress, std::function<void()> onEnd, QObject* parent);

    // Starts over: waits `delay` milliseconds, then moves for `duration`.
    void run(int delay, int duration);
    int delay() const { return m_delay; }
    int duration() const override { return m_delay + m_duration; }

protected:
    void updateCurrentTime(int currentTime) override;
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;

private:
    std::function<void(double)> m_onProgress;
    std::function<void()> m_onEnd;
    int m_delay = 0;
    int m_duration = 1;
    // Told only when it changes, from one run to the next too, as a value
    // animation from 0 does.
    double m_told = 0;
};
