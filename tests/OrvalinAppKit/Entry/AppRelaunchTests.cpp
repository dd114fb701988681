/*
 * Checks how a running copy hands its place to a new process. A SingleInstance claims a folder,
 * AppRelaunch::start launches a program, and the lock must then be free for others although the
 * first object still exists. When the program cannot start, the lock must still be held. The last
 * test covers the arguments passed on.
 */
#include "OrvalinAppKit/Entry/AppRelaunch.h"
#include "OrvalinAppKit/Entry/SingleInstance.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using Role = SingleInstance::Role;

// Keeps Qt events flowing while it polls, for at most about ten seconds. A condition that already
// holds returns at once.
bool eventually(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10'000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Whether anyone (this process included) holds the lock file.
bool isLockTaken(const QString& path)
{
    // A fresh open has its own flock ownership, so the attempt below conflicts even with a lock
    // held by this same process.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // LOCK_NB makes a held lock fail at once instead of blocking. If the probe does get the lock,
    // closing the descriptor gives it back.
    const bool taken = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    ::close(descriptor);
    return taken;
}

TEST(AppRelaunchTest, TheNewProcessTakesTheLockAndSocketWhileThisCopyStillRuns)
{
    TemporaryFolder runtime;
    const QString folder = runtime.filePath(QStringLiteral("orvalin"));
    SingleInstance running(folder);
    ASSERT_EQ(running.claim({}), Role::first) << qPrintable(running.problem());
    ASSERT_TRUE(isLockTaken(running.lockPath()));

    // flock runs its command only when it could take the lock at once.
    const QString marker = runtime.filePath(QStringLiteral("took-the-lock"));
    // The marker appears only if the lock was already free when the child asked for it.
    ASSERT_TRUE(AppRelaunch::start(running, QStringLiteral("flock"),
                                   {QStringLiteral("--nonblock"), running.lockPath(), QStringLiteral("touch"), marker}));
    EXPECT_TRUE(eventually([&] { return QFile::exists(marker); }));

    SingleInstance next(folder);
    // Retried because the flock child may still hold the lock for a moment after the marker
    // appears.
    EXPECT_TRUE(eventually([&] { return next.claim({}, std::chrono::milliseconds(50)) == Role::first; }))
        << qPrintable(next.problem());
}

TEST(AppRelaunchTest, AProgramThatDoesNotStartLeavesThisCopyTheApp)
{
    TemporaryFolder runtime;
    SingleInstance running(runtime.filePath(QStringLiteral("orvalin")));
    ASSERT_EQ(running.claim({}), Role::first);

    EXPECT_FALSE(AppRelaunch::start(running, runtime.filePath(QStringLiteral("no-such-program")), {}));
    EXPECT_TRUE(isLockTaken(running.lockPath()));
}

TEST(AppRelaunchTest, TheNewCopyIsGivenTheSameWordsLessTheLinksAlreadyHandled)
{
    const QStringList given{QStringLiteral("--settings"), QStringLiteral("orvalin://insert?key=k#id"),
                            QStringLiteral("General"), QStringLiteral("https://example.org/")};
    // Both the orvalin and the https link go, and the two words left keep their order.
    EXPECT_EQ(AppRelaunch::argumentsFrom(given), (QStringList{QStringLiteral("--settings"), QStringLiteral("General")}));
}

} // namespace
