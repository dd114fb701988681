#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <chrono>

// Serves the event loop until the condition holds or the bound has passed;
// other clients may be waiting on us meanwhile (for clipboard data, say).
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds bound = std::chrono::seconds(10))
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > bound.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
