/*
 * Checks how copies of the app sharing one runtime folder settle which of them is the app. The
 * first claim() takes the folder and listens on a local socket; a later one sends its arguments
 * there, waits for the answer and reports handedOver. The first copy answers from its event loop,
 * so these tests have to turn that loop while another copy waits. The last test covers the message
 * format alone.
 */
#include "OrvalinAppKit/Entry/SingleInstance.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Role = SingleInstance::Role;

// The struct starts zeroed, so a path that stat cannot read gives mode 0 and fails the comparison
// with 0700.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

// A later copy claims from another thread, as another process would, while
// this thread's loop lets the first copy answer.
Role claimElsewhere(const QString& folder, const QStringList& arguments, QString* problem = nullptr)
{
    auto later = std::async(std::launch::async, [&] {
        SingleInstance second(folder);
        const Role role = second.claim(arguments, std::chrono::seconds(10));
        if (problem)
            *problem = second.problem();
        return role;
    });
    // Blocking in get() here would leave the first copy unable to answer until the later one's ten
    // seconds were up.
    while (later.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return later.get();
}

TEST(SingleInstanceTest, ALaterCopyHandsItsArgumentsToTheFirst)
{
    TemporaryFolder runtime;
    const QString folder = runtime.filePath(QStringLiteral("orvalin"));
    SingleInstance first(folder);
    std::vector<QStringList> received;
    first.onArguments = [&](const QStringList& arguments) { received.push_back(arguments); };
    ASSERT_EQ(first.claim({}), Role::first) << qPrintable(first.problem());
    EXPECT_EQ(modeOf(folder), 0700u);

    // Non-ASCII text and an empty argument have to survive the trip, and the empty list sent next
    // must arrive as a list of its own.
    const QStringList link{QStringLiteral("orvalin://insert#Ünïcode ✓"), QString(), QStringLiteral("--settings")};
    EXPECT_EQ(claimElsewhere(folder, link), Role::handedOver);
    EXPECT_EQ(claimElsewhere(folder, {}), Role::handedOver);

    // A later copy may have its answer before onArguments has run here, so the loop turns until
    // both lists are in or five seconds pass.
    QDeadlineTimer deadline(5000);
    while (received.size() < 2 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(received, (std::vector<QStringList>{link, {}}));
}

TEST(SingleInstanceTest, TheFirstCopyToEndLetsTheNextBecomeTheApp)
{
    TemporaryFolder runtime;
    const QString folder = runtime.filePath(QStringLiteral("orvalin"));
    {
        SingleInstance first(folder);
        ASSERT_EQ(first.claim({}), Role::first);
    }
    SingleInstance next(folder);
    EXPECT_EQ(next.claim({}), Role::first) << qPrintable(next.problem());
}

TEST(SingleInstanceTest, ClosesTheFolderToOthersAndRefusesOneThatIsNotOurs)
{
    TemporaryFolder runtime;
    const QString open = runtime.filePath(QStringLiteral("open"));
    // mkpath is subject to the umask, so chmod makes sure the folder starts open to everyone
    // before claim() narrows it to 0700.
    ASSERT_TRUE(QDir().mkpath(open));
    ::chmod(QFile::encodeName(open).constData(), 0777);
    SingleInstance instance(open);
    ASSERT_EQ(instance.claim({}), Role::first);
    EXPECT_EQ(modeOf(open), 0700u);

    if (getuid() != 0)
        GTEST_SKIP() << "handing a folder to another user needs root";
    const QString foreign = runtime.filePath(QStringLiteral("foreign"));
    ASSERT_TRUE(QDir().mkpath(foreign));
    ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    SingleInstance refused(foreign);
    EXPECT_EQ(refused.claim({}), Role::failed);
    EXPECT_TRUE(refused.problem().contains(QStringLiteral("another user")));
    EXPECT_FALSE(QFileInfo::exists(foreign + QStringLiteral("/instance")));
}

// A sender that gave up waiting has acted on its own (the widget copies the
// vanel), so the app acting too would do the thing twice.
TEST(SingleInstanceTest, ArgumentsWhoseSenderGaveUpBeforeTheAnswerAreNotActedOn)
{
    TemporaryFolder runtime;
    SingleInstance first(runtime.filePath(QStringLiteral("orvalin")));
    std::vector<QStringList> received;
    first.onArguments = [&](const QStringList& arguments) { received.push_back(arguments); };
    ASSERT_EQ(first.claim({}), Role::first) << qPrintable(first.problem());

    const auto send = [&](bool waitsForTheAnswer) {
        QLocalSocket sender;
        sender.connectToServer(first.socketPath());
        EXPECT_TRUE(sender.waitForConnected(5000));
        sender.write(SingleInstance::encode({QStringLiteral("orvalin://insert")}));
        EXPECT_TRUE(sender.waitForBytesWritten(5000));
        if (!waitsForTheAnswer) {
            // The connection is dropped before the loop has turned, so the first copy meets a
            // complete message whose sender is gone; 300 ms give it time to act on it wrongly.
            sender.abort();
            QDeadlineTimer settle(300);
            while (!settle.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            return;
        }
        QDeadlineTimer deadline(5000);
        // Both ends live on this thread, so each round gives the server a turn and then the
        // sender.
        while (sender.bytesAvailable() < 2 && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            sender.waitForReadyRead(10);
        }
        EXPECT_EQ(sender.readAll(), QByteArray("ok"));
    };
    send(false);
    EXPECT_TRUE(received.empty());
    send(true);
    EXPECT_EQ(received, std::vector<QStringList>{{QStringLiteral("orvalin://insert")}});
}

TEST(SingleInstanceTest, ReadsBackOnlyWholeWellFormedMessages)
{
    const QStringList arguments{QStringLiteral("a"), QString(), QStringLiteral("ßç✓")};
    const QByteArray message = SingleInstance::encode(arguments);
    EXPECT_EQ(SingleInstance::decode(message), arguments);
    // No arguments still make a message, unlike the empty byte array below, which is refused.
    EXPECT_EQ(SingleInstance::decode(SingleInstance::encode({})), QStringList{});

    QByteArray tooLong = message;
    // Byte 3 is the low end of the total and byte 0 its high end, so adding 1 claims one byte too
    // many, while 7F at the front claims a size far over the bound. Byte 7 does the same for the
    // first argument's length.
    tooLong[3] = char(tooLong[3] + 1);
    QByteArray overBound = message;
    overBound[0] = char(0x7f);
    QByteArray argumentPastEnd = message;
    argumentPastEnd[7] = char(200);
    const std::pair<const char*, QByteArray> broken[] = {
        {"empty", QByteArray()},
        {"cut short", message.left(message.size() - 1)},
        {"trailing byte", message + 'x'},
        {"total past the end", tooLong},
        {"total over the bound", overBound},
        {"argument past the end", argumentPastEnd},
    };
    for (const auto& [name, bytes] : broken)
        EXPECT_EQ(SingleInstance::decode(bytes), std::nullopt) << name;
}

} // namespace
