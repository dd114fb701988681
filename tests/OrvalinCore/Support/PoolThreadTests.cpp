#include "OrvalinCore/Support/PoolThread.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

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

// Every piece runs once on the pool, however few of its threads are free:
// with one, that one runs them all.
TEST(PoolThreadTest, RunsEachPieceOnceOnAsManyThreadsAsAreFree)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    for (const int free : {threads, 1}) {
        SCOPED_TRACE(free);
        pool->setMaxThreadCount(free);
        std::vector<std::atomic<int>> runs(12);
        std::atomic<bool> offPool = false;
        ASSERT_TRUE(PoolThread::runEachAndWait(int(runs.size()), [&](int i) {
            QThread::msleep(2);
            if (!pool->contains(QThread::currentThread()))
                offPool = true;
            ++runs[size_t(i)];
        }));
        for (const std::atomic<int>& ran : runs)
            EXPECT_EQ(ran, 1);
        EXPECT_FALSE(offPool);
    }
    pool->setMaxThreadCount(threads);
}
