#include "OrvalinCore/Support/PoolThread.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <atomic>

bool PoolThread::runAndWait(const std::function<void()>& work)
{
    return runEachAndWait(1, [&work](int) { work(); });
}

bool PoolThread::runEachAndWait(int count, const std::function<void(int)>& work)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (count <= 0 || pool->contains(QThread::currentThread())) {
        for (int i = 0; i < count; ++i)
            work(i);
        return true;
    }
    std::atomic<int> next = 0;
    QSemaphore done;
    // Each thread takes the next piece until none is left: pieces go to the
    // threads that come free, and the wait ends with the last.
    const auto task = [&work, &next, &done, count] {
        for (int i = next++; i < count; i = next++)
            work(i);
        done.release();
    };
    // A thread that has just done its task (ours, or a fill Qt split) still
    // counts as busy for a moment: it is waited for, a little.
    QDeadlineTimer patience(busyPatienceMilliseconds);
    while (!pool->tryStart(task)) {
        if (patience.hasExpired())
            return false;
        QThread::yieldCurrentThread();
    }
    int started = 1;
    while (started < count && pool->tryStart(task))
        ++started;
    done.acquire(started);
    return true;
}
