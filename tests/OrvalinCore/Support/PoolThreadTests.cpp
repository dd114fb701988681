#include "OrvalinCore/Support/PoolThread.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

// The work runs on a thread of Qt's pool, and is done when the call returns.
TEST(PoolThreadTest, RunsTheWorkOnAPoolThreadAndWaitsForIt)
{
    bool onPool = false;
    bool done = false;
    ASSERT_TRUE(PoolThread::runAndWait([&] {
        QThread::msleep(20);
        onPool = QThreadPool::globalInstance()->contains(QThread::currentThread());
        done = true;
    }));
    EXPECT_TRUE(onPool);
    EXPECT_TRUE(done);
}

// While every thread of the pool is taken, nothing is queued behind them:
// the call says so at once and the caller does the work itself.
TEST(PoolThreadTest, RunsNothingWhileThePoolIsTaken)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore holding;
    QSemaphore release;
    pool->start([&] {
        holding.release();
        release.acquire();
    });
    holding.acquire();

    bool ran = false;
    EXPECT_FALSE(PoolThread::runAndWait([&] { ran = true; }));
    EXPECT_FALSE(ran);

    release.release();
    pool->waitForDone();
    pool->setMaxThreadCount(threads);
    EXPECT_TRUE(PoolThread::runAndWait([&] { ran = true; }));
    EXPECT_TRUE(ran);
}
