#include "OrvalinCore/Support/PoolThread.h"

#include <QSemaphore>
#include <QThreadPool>

bool PoolThread::runAndWait(const std::function<void()>& work)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        work();
        return true;
    }
    QSemaphore done;
    if (!pool->tryStart([&work, &done] {
            work();
            done.release();
        }))
        return false;
    done.acquire();
    return true;
}
