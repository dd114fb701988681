#include "OrvalinCore/Support/PoolThread.h"

#include <QMutex>
#include <QSemaphore>
#include <QSet>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <vector>

// Every part runs once, on a thread of Qt's pool, and all are done when the
// call returns.
TEST(PoolThreadTest, RunsEachPartOnAPoolThreadAndWaitsForThemAll)
{
    constexpr int parts = 12;
    std::vector<int> runs(parts, 0);
    QMutex lock;
    QSet<QThread*> threads;
    bool allOnPool = true;
    ASSERT_TRUE(PoolThread::runAndWait(parts, [&](int part) {
        QThread::msleep(5);
        const QMutexLocker locked(&lock);
        ++runs[size_t(part)];
        threads.insert(QThread::currentThread());
        allOnPool = allOnPool && QThreadPool::globalInstance()->contains(QThread::currentThread());
    }));
    EXPECT_EQ(runs, std::vector<int>(parts, 1));
    EXPECT_TRUE(allOnPool);
    EXPECT_FALSE(threads.contains(QThread::currentThread()));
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

    int ran = 0;
    EXPECT_FALSE(PoolThread::runAndWait(3, [&](int) { ++ran; }));
    EXPECT_EQ(ran, 0);

    release.release();
    pool->waitForDone();
    // One thread free: it takes every part.
    EXPECT_TRUE(PoolThread::runAndWait(3, [&](int) { ++ran; }));
    EXPECT_EQ(ran, 3);
    pool->setMaxThreadCount(threads);
}
