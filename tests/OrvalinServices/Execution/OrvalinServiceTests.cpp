/*
 * Drives a D-Bus service through real messages on a private session bus. Each test installs an
 * onOpen callback, sends a text from a client connection and checks the reply or error that
 * returns. Service and test code share one process, so the event loop must keep running while a
 * call is pending; calls are therefore sent asynchronously and awaited with waitUntil. The last
 * test takes the same path from a separate dbus-send process.
 */
#include "OrvalinServices/Execution/OrvalinService.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/PrivateSessionBus.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

struct OrvalinServiceTest : ::testing::Test {
    PrivateSessionBus bus;
    // The increment happens here and clientName reads its result, so these two members must stay
    // in this order: the first test gets "server-1" and "client-1". Qt keeps connections by name
    // for the whole process, so a repeated name could return a connection made for an earlier
    // test's bus.
    QString serverName = QStringLiteral("server-%1").arg(++connections);
    QString clientName = QStringLiteral("client-%1").arg(connections);
    OrvalinService service;
    QStringList opened;
    int giveUps = 0;

    static inline int connections = 0;

    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test sends to a bus
        // that did not start.
        ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString();
        QDBusConnection server = QDBusConnection::connectToBus(bus.address(), serverName);
        ASSERT_TRUE(server.isConnected());
        ASSERT_TRUE(service.publish(server));
        service.onGiveUp = [this] { ++giveUps; };
    }
    void TearDown() override
    {
        // Runs before the members are destroyed, so both connections are dropped from Qt's table
        // by name while the bus object still exists.
        QDBusConnection::disconnectFromBus(clientName);
        QDBusConnection::disconnectFromBus(serverName);
    }

    // Opens the flower on the text; a chooser that answers after `delay`.
    void chooseAfter(std::chrono::milliseconds delay, std::function<std::optional<QString>(const QString&)> choose)
    {
        service.onOpen = [this, delay, choose](const QString& text, OrvalinService::Reply reply) {
            opened.append(text);
            // The answer comes from the event loop after onOpen has returned, even with a delay of
            // 0 ms. The lambda holds copies because the text reference and the reply parameter do
            // not outlive the callback.
            QTimer::singleShot(delay, [choose, text, reply] { reply(choose(text)); });
        };
    }
    QDBusPendingCall send(const QString& text)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(OrvalinService::serviceName, OrvalinService::objectPath,
                                                              OrvalinService::interfaceName,
                                                              QStringLiteral("OpenInOrvalin"));
        message << text;
        // For a name already in use connectToBus returns the existing connection, so all sends of
        // one test share one client. The 10 s limit turns a missing reply into an error.
        return QDBusConnection::connectToBus(bus.address(), clientName).asyncCall(message, 10'000);
    }
    QDBusMessage call(const QString& text)
    {
        QDBusPendingCall pending = send(text);
        // A blocking wait here would stop the event loop that the service needs to answer. EXPECT
        // is used since GoogleTest's ASSERT macros cannot return from a function with a result.
        EXPECT_TRUE(waitUntil([&] { return pending.isFinished(); }));
        return pending.reply();
    }
};

// Turns anything but a reply with exactly one argument into a marker text, so a failed comparison
// prints the D-Bus error name and message.
QString answerOf(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return QStringLiteral("<not a text reply: %1 %2>").arg(reply.errorName(), reply.errorMessage());
    return reply.arguments().front().toString();
}

TEST_F(OrvalinServiceTest, TheChosenVanelsTextIsTheAnswer)
{
    chooseAfter(50ms, [](const QString& text) { return QStringLiteral("Fix the grammar: ") + text; });
    EXPECT_EQ(answerOf(call(QStringLiteral("teh cat"))), QStringLiteral("Fix the grammar: teh cat"));
    EXPECT_EQ(opened, QStringList{QStringLiteral("teh cat")});
    EXPECT_EQ(giveUps, 0);
}

TEST_F(OrvalinServiceTest, ARequestThatCannotBeServedIsAnErrorWithoutOpeningTheFlower)
{
    // This chooser would answer successfully; it is installed so that a wrongly opened request
    // shows up in opened.
    chooseAfter(0ms, [](const QString& text) { return text; });
    const struct {
        QString text;
        QString error;
        QString message;
    } cases[] = {
        {QString(), OrvalinService::noSelectionError,
         QStringLiteral("Select some text first, then choose Open in Orvalin.")},
        {QString(OrvalinService::maxTextLength + 1, QLatin1Char('x')), OrvalinService::tooLongError,
         OrvalinService::tooLongMessage()},
    };
    // The two texts are an empty one and one that is a single character over maxTextLength.
    for (const auto& c : cases) {
        const QDBusMessage reply = call(c.text);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(reply.errorName(), c.error);
        EXPECT_EQ(reply.errorMessage(), c.message);
    }
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(OrvalinServiceTest, NoTextAnswersThatNothingChanges)
{
    // The chooser does answer, but with nullopt instead of a text. The caller gets the same error
    // name as when patience runs out, and giveUps staying 0 tells the two endings apart.
    chooseAfter(20ms, [](const QString&) { return std::nullopt; });
    const QDBusMessage reply = call(QStringLiteral("keep me"));
    EXPECT_EQ(reply.errorName(), OrvalinService::noAnswerError);
    EXPECT_EQ(giveUps, 0);
}

TEST_F(OrvalinServiceTest, PatienceEndsTheRequestOnceAndALateAnswerIsDropped)
{
    // Far below the client's 10 s limit, so the error comes from the service and not from the
    // caller's own timeout.
    service.patience = 200ms;
    OrvalinService::Reply late;
    // Stores the reply without calling it, which leaves the request open until patience ends it.
    service.onOpen = [&](const QString&, OrvalinService::Reply reply) { late = reply; };

    // The lower bound checked below is 200 ms less 5 %, which is 190 ms.
    QElapsedTimer elapsed;
    elapsed.start();
    const QDBusMessage reply = call(QStringLiteral("slow"));

    EXPECT_EQ(reply.errorName(), OrvalinService::noAnswerError);
    // Qt's coarse timers may fire up to 5 % early.
    EXPECT_GE(elapsed.elapsed(), 190);
    EXPECT_EQ(giveUps, 1);
    ASSERT_TRUE(late);
    late(QStringLiteral("too late"));
    // A second reply would reach the caller's connection as an unexpected
    // message; the next request must still get its own answer.
    service.patience = 55s;
    // Also replaces the callback that captured late, so the next request is answered normally.
    chooseAfter(0ms, [](const QString& text) { return text.toUpper(); });
    EXPECT_EQ(answerOf(call(QStringLiteral("next"))), QStringLiteral("NEXT"));
    EXPECT_EQ(giveUps, 1);
}

TEST_F(OrvalinServiceTest, AnAnswerGivenInsideOpenEndsTheRequestAtOnce)
{
    // Replies before onOpen has returned, so the request ends while the service is still inside
    // its own callback.
    service.onOpen = [](const QString& text, OrvalinService::Reply reply) { reply(text + QStringLiteral("!")); };
    EXPECT_EQ(answerOf(call(QStringLiteral("now"))), QStringLiteral("now!"));
    EXPECT_EQ(giveUps, 0);
}

TEST_F(OrvalinServiceTest, WaitingRequestsEachGetTheirOwnAnswer)
{
    std::vector<std::pair<QString, OrvalinService::Reply>> waiting;
    service.onOpen = [&](const QString& text, OrvalinService::Reply reply) { waiting.emplace_back(text, reply); };

    QDBusPendingCall first = send(QStringLiteral("one"));
    QDBusPendingCall second = send(QStringLiteral("two"));
    ASSERT_TRUE(waitUntil([&] { return waiting.size() == 2; }));
    // Both requests are open by now and are answered in reverse order. Matching answers to callers
    // by arrival would give "second answer" to the first caller.
    waiting[1].second(QStringLiteral("second answer"));
    waiting[0].second(QStringLiteral("first answer"));
    ASSERT_TRUE(waitUntil([&] { return first.isFinished() && second.isFinished(); }));

    EXPECT_EQ(answerOf(first.reply()), QStringLiteral("first answer"));
    EXPECT_EQ(answerOf(second.reply()), QStringLiteral("second answer"));
}

TEST_F(OrvalinServiceTest, TheCommandInTheReadmeReturnsTheText)
{
    chooseAfter(30ms, [](const QString& text) { return QStringLiteral("«") + text + QStringLiteral("»"); });
    QProcess send;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // dbus-send --session finds its bus through this variable, so the child process reaches the
    // private bus instead of the desktop's.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    send.setProcessEnvironment(environment);
    // Destination, path and method are written out instead of taken from the OrvalinService
    // constants, so a change to those constants fails here.
    send.start(QStringLiteral("dbus-send"),
               {QStringLiteral("--session"), QStringLiteral("--print-reply=literal"),
                QStringLiteral("--reply-timeout=60000"), QStringLiteral("--dest=com.orvalin.Orvalin"),
                QStringLiteral("/Services"), QStringLiteral("com.orvalin.Services.OpenInOrvalin"),
                QStringLiteral("string:naïve text")});
    // Waits with the event loop running, because the service that must answer the child lives in
    // this process.
    ASSERT_TRUE(waitUntil([&] { return send.state() == QProcess::NotRunning; }));
    EXPECT_EQ(send.exitCode(), 0) << send.readAllStandardError().toStdString();
    // The trim removes whitespace printed around the value; the non-ASCII letters check that UTF-8
    // survives both directions.
    EXPECT_EQ(QString::fromUtf8(send.readAllStandardOutput()).trimmed(), QStringLiteral("«naïve text»"));
}

} // namespace
