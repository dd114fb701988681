#include "Platform/Portal/GlobalShortcutsPortal.h"
#include "Platform/Wayland/LayerShell.h"
#include "Platform/Wayland/WaylandHotKeys.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/PrivateSessionBus.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>

#include <gtest/gtest.h>

#include <X11/keysym.h>

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// A desktop portal of the test's own that follows the published
// GlobalShortcuts interface: requests answered by "Response" signals on
// request objects, sessions, and "Activated"/"Deactivated" signals.
class StandInPortal final : public QDBusVirtualObject {
public:
    explicit StandInPortal(QDBusConnection bus) : m_bus(std::move(bus))
    {
        m_bus.registerVirtualObject(portalPath, this);
        m_bus.registerService(GlobalShortcutsPortal::service);
    }

    struct Bound {
        QString id;
        QString trigger;
    };
    std::vector<Bound> bound;
    QString session;
    bool refuseBinding = false;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QList<QVariant> arguments = message.arguments();
        if (message.member() == QLatin1String("Get")) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(1)))));
            return true;
        }
        if (message.member() == QLatin1String("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(arguments.value(0));
            session = portalPath + QStringLiteral("/session/") + sender(message) + u'/'
                      + options.value(QStringLiteral("session_handle_token")).toString();
            answer(message, connection, 0, {{QStringLiteral("session_handle"), session}});
            return true;
        }
        if (message.member() == QLatin1String("BindShortcuts")) {
            const QDBusArgument shortcuts = arguments.value(1).value<QDBusArgument>();
            shortcuts.beginArray();
            while (!shortcuts.atEnd()) {
                QString id;
                QVariantMap properties;
                shortcuts.beginStructure();
                shortcuts >> id >> properties;
                shortcuts.endStructure();
                bound.push_back({id, properties.value(QStringLiteral("preferred_trigger")).toString()});
            }
            shortcuts.endArray();
            answer(message, connection, refuseBinding ? 1 : 0, {});
            return true;
        }
        return false;
    }

    void press(const QString& inSession, const QString& id, bool pressed)
    {
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, GlobalShortcutsPortal::interface,
                                                         pressed ? QStringLiteral("Activated")
                                                                 : QStringLiteral("Deactivated"));
        signal << QVariant::fromValue(QDBusObjectPath(inSession)) << id << qulonglong(0) << QVariantMap();
        m_bus.send(signal);
    }

private:
    static QString sender(const QDBusMessage& message)
    {
        return message.service().mid(1).replace(u'.', u'_');
    }

    void answer(const QDBusMessage& message, const QDBusConnection& connection, uint response,
                const QVariantMap& results)
    {
        const QVariantMap options = qdbus_cast<QVariantMap>(message.arguments().last());
        const QString request = portalPath + QStringLiteral("/request/") + sender(message) + u'/'
                                + options.value(QStringLiteral("handle_token")).toString();
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage signal = QDBusMessage::createSignal(request, QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
        signal << response << results;
        m_bus.send(signal);
    }

    QDBusConnection m_bus;
};

struct Press {
    quint32 id;
    bool pressed;
    bool operator==(const Press&) const = default;
};

TEST(GlobalShortcutsPortalTest, TheSummonShortcutIsBoundThroughThePortalAndItsPressesCome)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("stand-in-portal")));
    GlobalShortcutsPortal portal(QDBusConnection::connectToBus(bus.address(), QStringLiteral("app")));
    ASSERT_TRUE(portal.isOffered());
    LayerShell noShell;
    WaylandHotKeys keys(noShell, WaylandHotKeys::Desktop::hyprland, &portal);
    std::vector<Press> presses;
    keys.onEvent = [&](quint32 id, bool pressed) { presses.push_back({id, pressed}); };

    const HotKeys::Registration registered = keys.registerHotKey(XK_space, HotKeys::control | HotKeys::alt, 7);
    EXPECT_FALSE(registered.refusal);
    ASSERT_TRUE(waitUntil([&] { return !standIn.bound.empty(); }));
    EXPECT_EQ(standIn.bound.front().id, QStringLiteral("7"));
    EXPECT_EQ(standIn.bound.front().trigger, QStringLiteral("CTRL+ALT+space"));

    // Another program's session shares the signal; its presses are not ours.
    standIn.press(portalPath + QStringLiteral("/session/other/x"), QStringLiteral("7"), true);
    standIn.press(standIn.session, QStringLiteral("7"), true);
    standIn.press(standIn.session, QStringLiteral("7"), false);
    ASSERT_TRUE(waitUntil([&] { return presses.size() >= 2; }));
    EXPECT_EQ(presses, (std::vector<Press>{{7, true}, {7, false}}));

    // Unregistered, the shortcut's presses are dropped.
    keys.unregisterHotKey(registered.ref);
    standIn.press(standIn.session, QStringLiteral("7"), true);
    waitUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(presses.size(), 2u);
}

TEST(GlobalShortcutsPortalTest, WithoutThePortalTheDesktopMustBindTheShortcut)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    GlobalShortcutsPortal portal(QDBusConnection::connectToBus(bus.address(), QStringLiteral("app-alone")), 500);
    EXPECT_FALSE(portal.isOffered());
    LayerShell noShell;
    WaylandHotKeys keys(noShell, WaylandHotKeys::Desktop::sway, &portal);
    EXPECT_EQ(keys.registerHotKey(XK_space, HotKeys::alt, 1).refusal, HotKeys::Refusal::boundByTheDesktop);
    // The ring's own keys are never refused.
    EXPECT_FALSE(keys.registerHotKey(XK_Escape, 0, 2).refusal);
}

} // namespace
