/*
 * Checks that changes in a watched folder end in one delayed call. Two clocks are at work: file
 * notices arrive in real time through the event loop, while the delay runs on a manual scheduler
 * that moves only when told. A test therefore saves, waits until the delay has been requested, and
 * only then advances.
 */
#include "OrvalinServices/StoreWatcher.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSaveFile>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

struct StoreWatcherTest : ::testing::Test {
    TemporaryFolder folder;
    ManualScheduler scheduler;
    int calls = 0;

    // Replaces the file the way every store write does: aside, then renamed.
    void save(const QString& name, const QByteArray& bytes)
    {
        QSaveFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.commit());
    }

    // The folder's notices come through the event loop.
    void hear(std::size_t delays, int within = 3000)
    {
        // The count is a total since the start, not of new requests. Running out of time fails
        // nothing here; the caller's checks decide.
        QDeadlineTimer deadline(within);
        while (scheduler.requestedDelays().size() < delays && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

TEST_F(StoreWatcherTest, ABurstOfWritesEndsInOneCallAfterTheQuietPeriod)
{
    StoreWatcher watcher(folder.path(), [this] { ++calls; }, scheduler);
    ASSERT_TRUE(watcher.isWatching());

    // Five steps of 100 ms outlast the 400 ms delay, yet nothing fires because each write starts
    // it again. The last step already used 100 ms, so 300 ms remain.
    for (int write = 0; write < 5; ++write) {
        save(QStringLiteral("vanels.json"), QByteArray::number(write));
        hear(std::size_t(write) + 1);
        scheduler.advance(100ms);
    }
    EXPECT_EQ(calls, 0);
    scheduler.advance(StoreWatcher::quietPeriod - 100ms);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scheduler.requestedDelays().front(), 400ms);

    save(QStringLiteral("boards.json"), "[]");
    // Counted from the current size, as one save may cause several requests.
    hear(scheduler.requestedDelays().size() + 1);
    scheduler.advance(StoreWatcher::quietPeriod);
    EXPECT_EQ(calls, 2);
}

TEST_F(StoreWatcherTest, AFolderThatIsNotThereIsNeverHeard)
{
    const QString missing = folder.filePath(QStringLiteral("missing"));
    StoreWatcher watcher(missing, [this] { ++calls; }, scheduler);
    EXPECT_FALSE(watcher.isWatching());
    QDir().mkpath(missing);
    save(QStringLiteral("missing/vanels.json"), "[]");
    // Nothing should come, so this wait normally runs its full, shortened time.
    hear(1, 300);
    scheduler.runAll();
    EXPECT_EQ(calls, 0);
}

TEST_F(StoreWatcherTest, ACallDueAfterTheWatcherIsGoneNeverComes)
{
    {
        StoreWatcher watcher(folder.path(), [this] { ++calls; }, scheduler);
        save(QStringLiteral("vanels.json"), "[]");
        // Makes sure a call is pending before the watcher is destroyed.
        hear(1);
    }
    scheduler.runAll();
    EXPECT_EQ(calls, 0);
}

} // namespace
