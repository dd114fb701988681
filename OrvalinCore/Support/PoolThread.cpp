#include "OrvalinCore/Support/PoolThread.h"

#include <QSemaphore>
#include <QThreadPool>

#include <atomic>

bool PoolThread::runAndWait(int parts, const std::function<void(int part)>& work)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        for (int part = 0; part < parts; ++part)
            work(part);
        return true;
    }
    std::atomic<int> next{0};
    QSemaphore done;
    const auto takeParts = [&] {
        for (int part = next++; part < parts; part = next++)
            work(part);
        done.release();
    };
    int started = 0;
    while (started < parts && pool->tryStart(takeParts))
        ++started;
    if (started == 0)
        return false;
    done.acquire(started);
    return true;
}
