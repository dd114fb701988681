/*
 * Checks what PortalAppRegistry::registerApp() reports, and under which name the shortcuts session
 * is then made. Each test puts a StandInPortal on a private bus and calls it from a separate app
 * connection. The order on that connection decides the outcome: registration has to come before
 * any other portal call, and a second one is refused.
 */
#include "Platform/Portal/GlobalShortcutsPortal.h"
#include "Platform/Portal/PortalAppRegistry.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/PlatformWayland/StandInPortal.h"
#include "tests/Support/PrivateSessionBus.h"

#include <gtest/gtest.h>

namespace {

using Outcome = PortalAppRegistry::Outcome;

// Registered first, the app's shortcuts session is made under its own name;
// a portal without the registry binds them all the same, unnamed.
TEST(PortalAppRegistryTest, TheAppIsNamedBeforeItsFirstPortalCallWhereThePortalOffersIt)
{
    struct Case {
        const char* what;
        bool registryOffered;
        Outcome outcome;
        const char* sessionApp;
    };
    const Case cases[] = {
        {"a newer portal", true, Outcome::registered, "orvalin"},
        {"an older portal", false, Outcome::notOffered, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bus for each case, so the older portal's case cannot meet the registry of the case
        // before.
        PrivateSessionBus bus;
        ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
        std::map<QString, uint> versions{{StandInPortal::shortcutsInterface, 1}};
        if (c.registryOffered)
            versions[StandInPortal::registryInterface] = 1;
        // Qt hands back the existing connection when a name is used twice, so the case is part of
        // both names.
        const QString name = QString::fromLatin1(c.what);
        StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("stand-in ") + name),
                              versions);
        const QDBusConnection app = QDBusConnection::connectToBus(bus.address(), QStringLiteral("app ") + name);

        EXPECT_EQ(PortalAppRegistry::registerApp(app, QStringLiteral("orvalin")), c.outcome);
        // Once is all the portal takes.
        if (c.registryOffered) {
            EXPECT_EQ(PortalAppRegistry::registerApp(app, QStringLiteral("orvalin")), Outcome::refused);
        }

        // Made only after the registration, since a portal call before it would have it refused.
        GlobalShortcutsPortal portal(app);
        std::vector<bool> bound;
        portal.onBound = [&](const QString&, bool isBound) { bound.push_back(isBound); };
        portal.bind(QStringLiteral("summon"), QStringLiteral("Open the flower"), QStringLiteral("ALT+space"));
        // The answer to bind() comes through the event loop, so onBound has to be set before the
        // call and waited for after it.
        ASSERT_TRUE(waitUntil([&] { return !bound.empty(); }));
        EXPECT_TRUE(bound.front());
        ASSERT_EQ(standIn.sessionApps.size(), 1u);
        EXPECT_EQ(standIn.sessionApps.begin()->second, QString::fromLatin1(c.sessionApp));
        QDBusConnection::disconnectFromBus(QStringLiteral("app ") + name);
    }
}

TEST(PortalAppRegistryTest, ARegistrationAfterAPortalCallOrWithoutAPortalChangesNothing)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    const QDBusConnection alone = QDBusConnection::connectToBus(bus.address(), QStringLiteral("app without portal"));
    // Nothing on this bus answers as a portal yet.
    EXPECT_EQ(PortalAppRegistry::registerApp(alone, QStringLiteral("orvalin")), Outcome::notOffered);

    StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("stand-in late")),
                          {{StandInPortal::shortcutsInterface, 1}, {StandInPortal::registryInterface, 1}});
    // A connection of its own, so that the refusal below comes from the earlier portal call and
    // not from a repeated registration.
    const QDBusConnection late = QDBusConnection::connectToBus(bus.address(), QStringLiteral("app registering late"));
    GlobalShortcutsPortal portal(late);
    // This check is itself the portal call that makes the registration late.
    ASSERT_TRUE(portal.isOffered());
    EXPECT_EQ(PortalAppRegistry::registerApp(late, QStringLiteral("orvalin")), Outcome::refused);
    EXPECT_TRUE(standIn.appIDs.empty());
}

} // namespace
