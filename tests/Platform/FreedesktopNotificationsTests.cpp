/*
 * Sends one notice through FreedesktopNotifications over a private session bus and checks the
 * arguments that arrive at a server object in the same process. Server and app use separate named
 * connections, so the call really crosses the bus. The server has to own the service name before
 * notify is called, and the test then waits for the recorded call.
 */
#include "Platform/Linux/FreedesktopNotifications.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/PrivateSessionBus.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The desktop's notification server as it answers on the bus: it keeps each
// Notify call's arguments and answers with the notification's number.
class NotificationServer final : public QDBusVirtualObject {
public:
    std::vector<QList<QVariant>> calls;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // The interface has the same name as the service, so one constant serves for both.
        // Returning false leaves other messages to Qt, which answers them with an error.
        if (message.interface() != FreedesktopNotifications::serviceName || message.member() != u"Notify")
            return false;
        calls.push_back(message.arguments());
        // The count is taken after the push, so the first notification gets number 1; zero would
        // mean no notification. The cast gives the reply the unsigned type that Notify returns.
        connection.send(message.createReply(QVariant::fromValue(uint(calls.size()))));
        return true;
    }
};

QVariantMap hintsOf(const QVariant& argument)
{
    QVariantMap hints;
    // Qt leaves a map inside a variant argument undecoded, so it has to be streamed out of the
    // QDBusArgument.
    argument.value<QDBusArgument>() >> hints;
    return hints;
}

struct FreedesktopNotificationsTest : ::testing::Test {
    PrivateSessionBus bus;
    NotificationServer server;

    void SetUp() override { ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString(); }
    void TearDown() override
    {
        // Named connections belong to the process and outlive the QDBusConnection objects.
        // Dropping them by name keeps a later connectToBus from getting one to a bus that is gone.
        QDBusConnection::disconnectFromBus(QStringLiteral("notification-server"));
        QDBusConnection::disconnectFromBus(QStringLiteral("notification-app"));
    }
};

TEST_F(FreedesktopNotificationsTest, ANoticeReachesTheDesktopsServerAsPlainText)
{
    QDBusConnection serving = QDBusConnection::connectToBus(bus.address(), QStringLiteral("notification-server"));
    ASSERT_TRUE(serving.registerVirtualObject(FreedesktopNotifications::objectPath, &server));
    ASSERT_TRUE(serving.registerService(FreedesktopNotifications::serviceName));

    FreedesktopNotifications notifications(
        QDBusConnection::connectToBus(bus.address(), QStringLiteral("notification-app")), QStringLiteral("Orvalin"),
        QStringLiteral("orvalin"));
    notifications.notify(QStringLiteral("Orvalin's shortcut does not work"),
                         QStringLiteral("Alt + Space is taken by <another> program & more."));
    ASSERT_TRUE(waitUntil([&] { return server.calls.size() == 1; }, 5s));

    const QList<QVariant>& call = server.calls.front();
    ASSERT_EQ(call.size(), 8);
    EXPECT_EQ(call[0].toString(), QStringLiteral("Orvalin"));
    EXPECT_EQ(call[1].toUInt(), 0u) << "a new notification, replacing none";
    EXPECT_EQ(call[2].toString(), QStringLiteral("orvalin"));
    EXPECT_EQ(call[3].toString(), QStringLiteral("Orvalin's shortcut does not work"));
    // The body may be read as markup by the server, so its special characters arrive escaped; the
    // summary above arrives unchanged.
    EXPECT_EQ(call[4].toString(), QStringLiteral("Alt + Space is taken by &lt;another&gt; program &amp; more."));
    EXPECT_TRUE(call[5].toStringList().isEmpty());
    EXPECT_EQ(hintsOf(call[6]).value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("orvalin"));
    EXPECT_EQ(call[7].toInt(), -1) << "the desktop's own display time";
}

} // namespace
