#include "OrvalinCore/Storage/StoreWatcher.h"
#include "tests/Support/ManualScheduler.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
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

    // Writes into the file itself, as an editor or a script may.
    void overwrite(const QString& name, const QByteArray& bytes)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Lets the notices of one write that came apart all arrive.
    void settle()
    {
        QDeadlineTimer deadline(100);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // The folder's notices come through the event loop.
    void hear(std::size_t delays, int within = 3000)
    {
        QDeadlineTimer deadline(within);
        while (scheduler.requestedDelays().size() < delays && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
};

TEST_F(StoreWatcherTest, ABurstOfWritesEndsInOneCallAfterTheQuietPeriod)
{
    StoreWatcher watcher(folder.path(), [this] { ++calls; }, scheduler);
    ASSERT_TRUE(watcher.isWatching());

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
    hear(scheduler.requestedDelays().size() + 1);
    scheduler.advance(StoreWatcher::quietPeriod);
    EXPECT_EQ(calls, 2);
}

// A write in place changes no entry of the folder; the file's own notice
// tells of it, also for a file that a rename put there or replaced after the
// watcher started.
TEST_F(StoreWatcherTest, AWriteIntoAFileInPlaceIsHeardToo)
{
    save(QStringLiteral("vanels.json"), "[]");
    StoreWatcher watcher(folder.path(), [this] { ++calls; }, scheduler);

    const struct {
        const char* name;
        // Replaced by a rename first, and heard, when set.
        const char* renamedBefore;
        const char* writtenInPlace;
    } cases[] = {
        {"a file there from the start", nullptr, "vanels.json"},
        {"the same file again", nullptr, "vanels.json"},
        {"a file that came by a rename", "boards.json", "boards.json"},
        {"a file replaced by a rename", "vanels.json", "vanels.json"},
    };
    int write = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.renamedBefore) {
            save(QString::fromUtf8(c.renamedBefore), QByteArray::number(++write));
            hear(scheduler.requestedDelays().size() + 1);
            settle();
            scheduler.advance(StoreWatcher::quietPeriod);
        }
        const int before = calls;
        overwrite(QString::fromUtf8(c.writtenInPlace), QByteArray::number(++write));
        hear(scheduler.requestedDelays().size() + 1);
        settle();
        scheduler.advance(StoreWatcher::quietPeriod);
        EXPECT_EQ(calls, before + 1);
    }
}

TEST_F(StoreWatcherTest, AFolderThatIsNotThereIsNeverHeard)
{
    const QString missing = folder.filePath(QStringLiteral("missing"));
    StoreWatcher watcher(missing, [this] { ++calls; }, scheduler);
    EXPECT_FALSE(watcher.isWatching());
    QDir().mkpath(missing);
    save(QStringLiteral("missing/vanels.json"), "[]");
    hear(1, 300);
    scheduler.runAll();
    EXPECT_EQ(calls, 0);
}

TEST_F(StoreWatcherTest, ACallDueAfterTheWatcherIsGoneNeverComes)
{
    {
        StoreWatcher watcher(folder.path(), [this] { ++calls; }, scheduler);
        save(QStringLiteral("vanels.json"), "[]");
        hear(1);
    }
    scheduler.runAll();
    EXPECT_EQ(calls, 0);
}

} // namespace
