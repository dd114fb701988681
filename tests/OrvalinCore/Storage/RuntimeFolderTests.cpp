/*
 * Checks where runtime files go and that their folder is closed to other users.
 * RuntimeFolder::base() takes XDG_RUNTIME_DIR when it is an absolute path that no other user owns
 * or may write to, and otherwise a folder below XDG_STATE_HOME; path() adds a name to it, and
 * prepare() makes or closes the result, or returns a message saying why it can't. The tests set
 * the environment for each case and use real folders with real modes. Cases with a folder of
 * another user need root, and are left out without it.
 */
#include "OrvalinCore/Storage/RuntimeFolder.h"

#include "OrvalinCore/Storage/InsertSecret.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/LogLines.h"
#include "tests/Support/QStringPrinter.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Uses lstat, so a link would show its own mode and not that of its target. If the call fails, the
// zeroed struct gives 0, which no check for 0700 takes for a closed folder.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

TEST(RuntimeFolderTest, IsTheSessionsRuntimeFolderElseOneOfTheAppsOwnInTheHome)
{
    TemporaryFolder home;
    const QString state = home.filePath(QStringLiteral("state"));
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    struct Case {
        std::optional<QByteArray> variable;
        QString base;
    };
    // Unset, empty and relative values all lead to the app's own folder. A relative one would
    // otherwise mean a different place for each working directory.
    const Case cases[] = {
        {runtime.toUtf8(), runtime},
        {std::nullopt, state + QStringLiteral("/Orvalin/runtime")},
        {QByteArray(), state + QStringLiteral("/Orvalin/runtime")},
        {QByteArray("relative/runtime"), state + QStringLiteral("/Orvalin/runtime")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variable.value_or("(unset)").toStdString());
        EnvironmentOverride environment;
        environment.set("XDG_STATE_HOME", state.toUtf8());
        environment.set("XDG_RUNTIME_DIR", c.variable);
        EXPECT_EQ(RuntimeFolder::base(), c.base);
        EXPECT_EQ(RuntimeFolder::path(QStringLiteral("orvalin")), c.base + QStringLiteral("/orvalin"));
    }
}

// Another user, or anyone who may write to the session's folder, could move
// the app's socket and secret away: the app's own folder is used instead, and
// the log says why, once.
TEST(RuntimeFolderTest, ASessionFolderOthersMayChangeIsRefusedAndTheLogSaysSo)
{
    TemporaryFolder home;
    const QString state = home.filePath(QStringLiteral("state"));
    const QString ownFolder = state + QStringLiteral("/Orvalin/runtime");
    struct Case {
        const char* name;
        mode_t mode;
        bool foreign;
        // The reason as it stands in the log line, or nullopt when the folder is to be accepted.
        std::optional<QString> refusedBecause;
    };
    // Others may read the folder but not write to it, so 0755 passes and 0770 does not. The sticky
    // bit doesn't help: it keeps others from renaming what is there, but they could still put a
    // file of their own under a name the app wants.
    const Case cases[] = {
        {"closed", 0700, false, std::nullopt},
        {"readable by others", 0755, false, std::nullopt},
        {"writable by its group", 0770, false, QStringLiteral("can be written by other users")},
        {"writable by anyone", 0777, false, QStringLiteral("can be written by other users")},
        {"shared with the sticky bit", 01777, false, QStringLiteral("can be written by other users")},
        {"another user's", 0700, true, QStringLiteral("belongs to another user (65534)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.foreign && ::getuid() != 0)
            continue;
        // A folder for each case, so a warning already logged for one path can't stand in for, or
        // hold back, that of the next.
        const QString runtime = home.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(runtime));
        // Set explicitly, because the umask has a say in the mode mkpath gives.
        ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), c.mode), 0);
        if (c.foreign) {
            ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), 65534, 65534), 0);
        }
        EnvironmentOverride environment;
        environment.set("XDG_STATE_HOME", state.toUtf8());
        environment.set("XDG_RUNTIME_DIR", runtime.toUtf8());
        // Has to exist before the first call of base(), which may already log.
        LogLines log;
        EXPECT_EQ(RuntimeFolder::base(), c.refusedBecause ? ownFolder : runtime);
        // The added slash makes this a test for being inside the folder, not merely for a name
        // that begins alike.
        EXPECT_EQ(RuntimeFolder::path(QStringLiteral("orvalin")).startsWith(runtime + u'/'), !c.refusedBecause);
        if (!c.refusedBecause) {
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
            continue;
        }
        // Comparing the whole list also proves that the warning came once, although both base()
        // and path() were called.
        EXPECT_EQ(log.lines(), QStringList(QStringLiteral("[orvalin] XDG_RUNTIME_DIR (%1) %2, so Orvalin keeps its "
                                                          "runtime files in %3 instead.")
                                               .arg(runtime, *c.refusedBecause, ownFolder)));
        // The secret's folder has to follow the same choice, and making the secret must leave the
        // refused folder empty.
        EXPECT_EQ(InsertSecret::folder(), ownFolder + QStringLiteral("/Orvalin"));
        EXPECT_TRUE(InsertSecret::make(InsertSecret::folder()));
        EXPECT_TRUE(QDir(runtime).isEmpty());
    }
}

// nullopt means that the folder is ready; anything else is the message for the user.
TEST(RuntimeFolderTest, PreparesOnlyAFolderOfThisUsersAndClosesIt)
{
    TemporaryFolder root;
    // Neither "a" nor "b" exists yet, so the parents have to be made as well.
    const QString made = root.filePath(QStringLiteral("a/b/orvalin"));
    EXPECT_EQ(RuntimeFolder::prepare(made), std::nullopt);
    EXPECT_EQ(modeOf(made), 0700u);

    // An open folder of the user's own is closed here, whereas base() turns down a session folder
    // that is as open.
    const QString open = root.filePath(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open));
    ::chmod(QFile::encodeName(open).constData(), 0777);
    EXPECT_EQ(RuntimeFolder::prepare(open), std::nullopt);
    EXPECT_EQ(modeOf(open), 0700u);

    root.write(QStringLiteral("file"), "x");
    const auto notAFolder = RuntimeFolder::prepare(root.filePath(QStringLiteral("file")));
    ASSERT_TRUE(notAFolder);
    EXPECT_TRUE(notAFolder->contains(root.filePath(QStringLiteral("file")) + QStringLiteral(" is not a folder")));

    // Stands after the checks that any user can run, so those have been made by the time the test
    // is reported as skipped.
    if (::getuid() != 0)
        GTEST_SKIP() << "handing a folder to another user needs root";
    const QString foreign = root.filePath(QStringLiteral("foreign"));
    ASSERT_TRUE(QDir().mkpath(foreign));
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    const auto refused = RuntimeFolder::prepare(foreign);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains(QStringLiteral("The folder ") + foreign + QStringLiteral(" belongs to another user")))
        << refused->toStdString();
    // Naming the variable tells the user which setting has to do with the refusal.
    EXPECT_TRUE(refused->contains(QStringLiteral("XDG_RUNTIME_DIR")));
}

// Without a session runtime folder, Qt picks "runtime-<user>" in the shared
// temporary folder, which any other user can make first.
TEST(RuntimeFolderTest, AnotherUsersFolderWhereQtWouldLookStopsNothing)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "handing a folder to another user needs root";
    TemporaryFolder home;
    TemporaryFolder temporary;
    EnvironmentOverride environment;
    environment.set("XDG_RUNTIME_DIR", std::nullopt);
    environment.set("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toUtf8());
    // Qt takes its temporary folder from TMPDIR, so the folder prepared below lies where Qt would
    // look, without touching the real shared one.
    environment.set("TMPDIR", temporary.path().toUtf8());
    // The user is root at this point, which makes this the name Qt would pick.
    const QString taken = temporary.filePath(QStringLiteral("runtime-root"));
    ASSERT_TRUE(QDir().mkpath(taken));
    ASSERT_EQ(::chown(QFile::encodeName(taken).constData(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(taken).constData(), 0700), 0);

    EXPECT_FALSE(RuntimeFolder::base().startsWith(temporary.path()));
    EXPECT_EQ(RuntimeFolder::prepare(RuntimeFolder::path(QStringLiteral("orvalin"))), std::nullopt);
    EXPECT_TRUE(InsertSecret::make(InsertSecret::folder()));
    // The other user's folder was not used on the way either.
    EXPECT_TRUE(QDir(taken).isEmpty());
}

} // namespace
