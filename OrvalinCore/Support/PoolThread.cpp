#include "OrvalinCore/Support/PoolThread.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

bool PoolThread::runAndWait(const std::function<void()>& work)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        work();
        return true;
    }
    QSemaphore done;
    const auto task = [&work, &done] {
        work();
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
    done.acquire();
    return true;
}
