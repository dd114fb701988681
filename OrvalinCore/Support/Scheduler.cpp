/*
 * Hands each step to a single-shot Qt timer.
 */
#include "OrvalinCore/Support/Scheduler.h"

#include <QTimer>

void TimerScheduler::after(std::chrono::milliseconds delay, std::function<void()> step)
{
    // The step runs in this object's thread.
    QTimer::singleShot(delay, this, std::move(step));
}
