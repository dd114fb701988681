#include "Platform/Linux/PortalMotionPreference.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/PrivateSessionBus.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QThread>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono_literals;

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString gnome = QStringLiteral("org.gnome.desktop.interface");
const QString kde = QStringLiteral("org.kde.kdeglobals.KDE");

// The settings interface of a desktop portal, as the portal answers on the bus:
// a value of a known group and key, else the portal's "not found" error. An
// older portal knows Read only, which wraps the value in a second variant.
class SettingsPortal final : public QDBusVirtualObject {
public:
    std::map<std::pair<QString, QString>, QVariant> values;
    bool knowsReadOne = true;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        // Returning false leaves the message to QtDBus, which answers a call nobody handled with
        // an error.
        if (message.interface() != settingsInterface || message.arguments().size() != 2)
            return false;
        const bool readOne = message.member() == QLatin1String("ReadOne");
        // Read passes at any time, ReadOne only while knowsReadOne is set. With it off, a ReadOne
        // call gets UnknownMethod, which is how a caller learns to fall back to Read.
        if (!(readOne && knowsReadOne) && message.member() != QLatin1String("Read")) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                                     QStringLiteral("No such method")));
            // True although the answer is an error: the reply has been sent, and false would have
            // QtDBus send another.
            return true;
        }
        const auto found =
            values.find({message.arguments()[0].toString(), message.arguments()[1].toString()});
        if (found == values.end()) {
            connection.send(message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                                     QStringLiteral("Requested setting not found")));
            return true;
        }
        // ReadOne answers with the value in one variant; Read wraps that variant in another, so a
        // caller of Read has to unwrap twice.
        QVariant value = QVariant::fromValue(QDBusVariant(found->second));
        if (!readOne)
            value = QVariant::fromValue(QDBusVariant(value));
        connection.send(message.createReply(value));
        return true;
    }
};

// A portal served from a thread of its own, so that the blocking reads of
// the code under test are answered.
struct PortalMotionPreferenceTest : ::testing::Test {
    PrivateSessionBus bus;
    SettingsPortal portal;
    QThread portalThread;
    // Qt keeps connections by name for the whole process, so each test takes a new number. This
    // member is initialised before clientName, which reuses the number: the first test gets
    // portal-1 and app-1.
    QString serverName = QStringLiteral("portal-%1").arg(++connections);
    QString clientName = QStringLiteral("app-%1").arg(connections);

    static inline int connections = 0;

    void SetUp() override { ASSERT_FALSE(bus.address().isEmpty()) << bus.failure().toStdString(); }

    void servePortal()
    {
        QDBusConnection server = QDBusConnection::connectToBus(bus.address(), serverName);
        ASSERT_TRUE(server.isConnected());
        // QtDBus delivers calls in the thread the object lives in. Left in the test's thread, the
        // portal could not answer while a preference blocks that same thread waiting for it.
        portal.moveToThread(&portalThread);
        portalThread.start();
        ASSERT_TRUE(server.registerVirtualObject(portalPath, &portal));
        // The name comes last, so whoever finds the portal on the bus also finds its object there.
        ASSERT_TRUE(server.registerService(portalService));
    }

    // Asking again with the same name returns the connection already open, not a second one.
    QDBusConnection client() const { return QDBusConnection::connectToBus(bus.address(), clientName); }

    void announce(const QString& group, const QString& key, const QVariant& value) const
    {
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
        // The signal carries its value in a single variant, unlike the doubly wrapped answer of
        // Read.
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        QDBusConnection(serverName).send(signal);
    }

    void TearDown() override
    {
        // Calls are cut off before their thread stops, and the thread has to end before its
        // QThread is destroyed. In a test that never served a portal the thread was not started,
        // and waiting for it returns at once.
        QDBusConnection(serverName).unregisterObject(portalPath);
        portalThread.quit();
        portalThread.wait();
        QDBusConnection::disconnectFromBus(clientName);
        QDBusConnection::disconnectFromBus(serverName);
    }
};

TEST_F(PortalMotionPreferenceTest, TheDesktopsAnimationChoiceDecides)
{
    // Either desktop's setting is enough to reduce motion, and no setting means full motion. In
    // the last case the text "false" would convert to a boolean false and look like animations
    // off, so the value's type has to be checked before it is used.
    const struct {
        const char* name;
        std::map<std::pair<QString, QString>, QVariant> values;
        bool knowsReadOne;
        bool reduces;
    } cases[] = {
        {"GNOME animations off", {{{gnome, QStringLiteral("enable-animations")}, false}}, true, true},
        {"GNOME animations on", {{{gnome, QStringLiteral("enable-animations")}, true}}, true, false},
        {"older portal, animations off", {{{gnome, QStringLiteral("enable-animations")}, false}}, false, true},
        {"KDE animation speed 0", {{{kde, QStringLiteral("AnimationDurationFactor")}, 0.0}}, true, true},
        {"KDE animation speed 0.5", {{{kde, QStringLiteral("AnimationDurationFactor")}, 0.5}}, true, false},
        {"either asks for less motion",
         {{{gnome, QStringLiteral("enable-animations")}, true}, {{kde, QStringLiteral("AnimationDurationFactor")}, 0.0}},
         true, true},
        {"neither setting", {}, true, false},
        {"a setting of the wrong kind", {{{gnome, QStringLiteral("enable-animations")}, QStringLiteral("false")}}, true,
         false},
    };
    servePortal();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        portal.values = c.values;
        portal.knowsReadOne = c.knowsReadOne;
        const PortalMotionPreference preference(client());
        EXPECT_EQ(preference.reducesMotion(), c.reduces);
    }
}

// Run alone in its process too: the first preference of a process must hear
// the change as well as any later one.
TEST_F(PortalMotionPreferenceTest, FollowsTheDesktopWhenTheChoiceChanges)
{
    portal.values[{gnome, QStringLiteral("enable-animations")}] = true;
    servePortal();
    PortalMotionPreference preference(client());
    ASSERT_FALSE(preference.reducesMotion());
    std::vector<bool> told;
    QObject::connect(&preference, &PortalMotionPreference::reducesMotionChanged,
                     [&](bool reduces) { told.push_back(reduces); });

    // Only the signal changes: the portal's stored value stays true. The preference therefore has
    // to take the new value from the signal, as reading again would tell it that animations are
    // on.
    announce(gnome, QStringLiteral("enable-animations"), false);
    ASSERT_TRUE(waitUntil([&] { return preference.reducesMotion(); }, 5s));
    // A change of another key must not be reported. Signals from one connection arrive in order,
    // so this one has been dealt with by the time the next takes effect, and told would show an
    // extra entry.
    announce(gnome, QStringLiteral("gtk-theme"), QStringLiteral("Adwaita"));
    announce(gnome, QStringLiteral("enable-animations"), true);
    ASSERT_TRUE(waitUntil([&] { return !preference.reducesMotion(); }, 5s));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(PortalMotionPreferenceTest, WithoutAPortalMotionIsNotReduced)
{
    const PortalMotionPreference preference(client());
    EXPECT_FALSE(preference.reducesMotion());
    // Looking up a name that was never connected gives a disconnected connection, which has to
    // read as no wish for less motion.
    const PortalMotionPreference disconnected(QDBusConnection(QStringLiteral("no such connection")));
    EXPECT_FALSE(disconnected.reducesMotion());
}

} // namespace
