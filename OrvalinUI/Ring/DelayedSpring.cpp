/*
 * Turns a single animation clock into a wait and then spring positions, with run() setting both
 * lengths and updateState() reporting only a full run.
 */
#include "OrvalinUI/Ring/DelayedSpring.h"

#include "OrvalinUI/Ring/FlowerSpring.h"

DelayedSpring::DelayedSpring(std::function<void(double)> onProgress, std::function<void()> onEnd, QObject* parent)
    : QAbstractAnimation(parent), m_onProgress(std::move(onProgress)), m_onEnd(std::move(onEnd))
{
}

void DelayedSpring::run(int delay, int duration)
{
    // Stopping comes first: start() does nothing on a running animation, and updateState() must
    // compare against the old duration.
    stop();
    m_delay = std::max(0, delay);
    m_duration = std::max(1, duration);
    start();
}

void DelayedSpring::updateCurrentTime(int currentTime)
{
    if (currentTime < m_delay)
        return;
    const double progress = FlowerSpring::value(double(currentTime - m_delay) / m_duration);
    if (progress == m_told)
        return;
    m_told = progress;
    m_onProgress(progress);
}

void DelayedSpring::updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    if (newState == QAbstractAnimation::Stopped && oldState != QAbstractAnimation::Stopped
        && currentTime() == duration())
        m_onEnd();
}
