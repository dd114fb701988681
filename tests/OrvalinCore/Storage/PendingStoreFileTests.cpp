/*
 * Checks that a store write goes through a pending copy beside its target and that a copy is
 * cleared away once its writer is dead, while one held by a live process stays. The copies come
 * from plain saveBytes calls, from a separate writer program that is held or looped until it is
 * killed, and from files written by hand under chosen names. The writer has to be a process of its
 * own, because a kill must end it without any of its cleanup running. The tests then compare what
 * the folder holds, hidden entries included, so a stray file of any name shows up.
 */
#include "OrvalinCore/Storage/PendingStoreFile.h"

#include "OrvalinCore/Storage/JSONFileStore.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Sorted by name, so a list compared with this one has to be in the same order.
QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList pendingIn(const QString& folder)
{
    QStringList pending;
    for (const QString& name : folderEntries(folder)) {
        if (PendingStoreFile::isPendingName(QFile::encodeName(name)))
            pending << name;
    }
    return pending;
}

// A writer that made its pending file and named it, then stopped before the
// rename: alive until killed.
struct HeldWrite {
    QProcess writer;
    QString pendingPath;

    // Waits until the writer prints the path of its pending file. If the start or that first line
    // takes longer than 30 seconds, pendingPath stays empty, so a test has to check it before
    // relying on the copy.
    explicit HeldWrite(const QString& target)
    {
        writer.start(QStringLiteral(ORVALIN_PENDING_WRITER), {QStringLiteral("hold"), target});
        if (writer.waitForStarted(30000) && writer.waitForReadyRead(30000))
            pendingPath = QString::fromLocal8Bit(writer.readLine().trimmed());
    }
    // Also runs after kill(), where there is no process left to end. A HeldWrite declared after
    // its TemporaryStore is destroyed first, so the writer is gone before the store is.
    ~HeldWrite()
    {
        writer.kill();
        writer.waitForFinished(30000);
    }
    // Returns after the process has ended or 30 seconds have passed, so that what the test does
    // next meets a dead writer and not one still dying.
    void kill()
    {
        writer.kill();
        writer.waitForFinished(30000);
    }
};

TEST(PendingStoreFileTest, AWriteLeavesNothingBesideItsFile)
{
    TemporaryStore t;
    t.folder.write(QStringLiteral("vanels.json"), "old");
    // The first round replaces a file written by hand, the later ones a file the store itself
    // wrote.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(t.store.saveBytes("new", QStringLiteral("vanels")), std::nullopt);
    EXPECT_EQ(folderEntries(t.folder.path()), QStringList{QStringLiteral("vanels.json")});
    EXPECT_EQ(t.folder.read(QStringLiteral("vanels.json")), "new");
}

// Killed between writing its copy and renaming it, a writer leaves the copy;
// while it lives the copy is its own and stays.
TEST(PendingStoreFileTest, TheCopyOfAWriterThatDiedGoesAtTheNextWriteNeverALiveOnes)
{
    TemporaryStore t;
    HeldWrite held(t.store.filePath(QStringLiteral("vanels")));
    ASSERT_FALSE(held.pendingPath.isEmpty()) << held.writer.readAllStandardError().toStdString();
    const QString pendingName = QFileInfo(held.pendingPath).fileName();
    EXPECT_TRUE(pendingName.startsWith(QStringLiteral("vanels.json.writing-"))) << pendingName.toStdString();

    // Saving settings while the writer for vanels lives must not take that writer's copy, and an
    // explicit cleanup then finds nothing to remove.
    ASSERT_EQ(t.store.saveBytes("{}", QStringLiteral("settings")), std::nullopt);
    EXPECT_EQ(t.store.removeLeftoverWrites(), 0);
    EXPECT_EQ(pendingIn(t.folder.path()), QStringList{pendingName});

    held.kill();
    // The death alone removes nothing. It is the next save that clears the copy, even though it
    // writes a different store file.
    EXPECT_EQ(pendingIn(t.folder.path()), QStringList{pendingName});
    ASSERT_EQ(t.store.saveBytes("{}", QStringLiteral("settings")), std::nullopt);
    // There is no vanels.json here, since the held writer never reached its rename.
    EXPECT_EQ(folderEntries(t.folder.path()), QStringList{QStringLiteral("settings.json")});
}

TEST(PendingStoreFileTest, OnlyFilesOfThePatternThatNoOneHoldsAreRemoved)
{
    TemporaryStore t;
    TemporaryFolder elsewhere;
    // Each name misses the pattern in one way: four or seven characters after ".writing-" in place
    // of six, a space among them, no file name in front, or no ".writing-" at all.
    const QStringList kept{
        QStringLiteral("vanels.json.backup"),
        QStringLiteral("vanels.json.writing-Ab12"),
        QStringLiteral("vanels.json.writing-Ab12Cd3"),
        QStringLiteral("vanels.json.writing-Ab1 Cd"),
        QStringLiteral(".writing-Ab12Cd"),
        QStringLiteral("vanels.json.Ab12Cd"),
    };
    const QStringList removed{
        QStringLiteral("vanels.json.writing-Ab12Cd"),
        QStringLiteral("settings.json.writing-000000"),
    };
    for (const QString& name : kept + removed)
        t.folder.write(name, "[]");
    // Only plain files: a folder or a link of that name is no copy of ours,
    // and the file a link leads to is left alone.
    ASSERT_TRUE(QDir(t.folder.path()).mkdir(QStringLiteral("boards.json.writing-Folder")));
    elsewhere.write(QStringLiteral("theirs.json"), "theirs");
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("theirs.json")),
                            t.folder.filePath(QStringLiteral("usage.json.writing-Link00"))));
    QStringList expected = kept;
    expected << QStringLiteral("boards.json.writing-Folder") << QStringLiteral("usage.json.writing-Link00");
    // Handing a file to another user needs root, so this case joins the expected list only then.
    // The name fits the pattern, with six letters at its end, so it is the owner that keeps the
    // file.
    if (::getuid() == 0) {
        t.folder.write(QStringLiteral("account.json.writing-Theirs"), "[]");
        ASSERT_EQ(::chown(QFile::encodeName(t.folder.filePath(QStringLiteral("account.json.writing-Theirs"))).constData(),
                          65534, 65534),
                  0);
        expected << QStringLiteral("account.json.writing-Theirs");
    }
    // Puts the names added above in the order folderEntries gives.
    expected.sort();

    EXPECT_EQ(t.store.removeLeftoverWrites(), int(removed.size()));
    EXPECT_EQ(folderEntries(t.folder.path()), expected);
    EXPECT_EQ(elsewhere.read(QStringLiteral("theirs.json")), "theirs");
}

// Real writers of a large file, killed at random moments: the store file is
// always whole, and what a killed writer left is gone after the next start.
TEST(PendingStoreFileTest, WritersKilledAtRandomLeaveNoCopiesForGoodAndNoTornFile)
{
    TemporaryStore t;
    const int rounds = 20;
    int leftByKills = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(ORVALIN_PENDING_WRITER), {QStringLiteral("loop"), t.folder.path()});
        ASSERT_TRUE(writer.waitForStarted(30000));
        // The first output shows that the writer is at work, so the random delay is not used up by
        // the start of the process.
        ASSERT_TRUE(writer.waitForReadyRead(30000));
        // From 10 to 119 ms, as the upper bound is not included.
        QThread::msleep(QRandomGenerator::global()->bounded(10, 120));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(30000));
        // Lists the folder anew at each call, so it serves both before and after the cleanup.
        const auto others = [&] {
            QStringList names = folderEntries(t.folder.path());
            names.removeAll(QStringLiteral("vanels.json"));
            return names;
        };
        // Counted for the closing message and not asserted, since it is chance whether a kill
        // falls between making the copy and renaming it.
        leftByKills += int(others().size());
        const QByteArray file = t.folder.read(QStringLiteral("vanels.json"));
        // Nothing to check when a kill came before the first rename.
        if (!file.isEmpty()) {
            // A whole file is 4194306 bytes: 4 MiB of content between two brackets. A file cut
            // short would lack the closing bracket or the full size.
            EXPECT_TRUE(file.startsWith('[') && file.endsWith(']') && file.size() == 4 * 1024 * 1024 + 2)
                << "round " << round << ": a torn file of " << file.size() << " bytes";
        }
        // A new store on the same folder stands for the next start of the app.
        JSONFileStore(t.folder.path()).removeLeftoverWrites();
        EXPECT_EQ(others(), QStringList()) << "round " << round;
    }
    std::fprintf(stderr, "%d of %d kills left a copy until the next start\n", leftByKills, rounds);
}

} // namespace
