#include "Platform/Portal/GlobalShortcutsPortal.h"
#include "Platform/Portal/PortalAppRegistry.h"
#include "tests/Desktops/RealDesktop.h"
#include "tests/Platform/EventLoopWait.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;

// Debian 12's KDE stack, headless: kwin_wayland 5.27 with xdg-desktop-portal
// 1.16 and its KDE backend (tests/Desktops).
class KdeStackRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString absent = desktop.unavailableBecause(); !absent.isEmpty())
            GTEST_SKIP() << qPrintable(absent);
        ASSERT_TRUE(desktop.start()) << qPrintable(desktop.failure());
    }

    RealDesktop desktop{RealDesktop::Kind::kwin527};
};

// xdg-desktop-portal 1.16 has no registry and names a program only by a
// reverse-DNS id from its launch; KDE's portal binds nothing for a program
// it cannot name, and the app hears the shortcut is not bound.
TEST_F(KdeStackRoadTest, AProgramThePortalCannotNameIsToldItsShortcutIsNotBound)
{
    const QDBusConnection app = desktop.bus();
    EXPECT_EQ(PortalAppRegistry::registerApp(app, QStringLiteral("orvalin")), PortalAppRegistry::Outcome::notOffered);
    GlobalShortcutsPortal portal(app);
    ASSERT_TRUE(portal.isOffered());
    std::vector<bool> bound;
    portal.onBound = [&](const QString&, bool isBound) { bound.push_back(isBound); };
    portal.bind(QStringLiteral("1"), QStringLiteral("Open the flower"), QStringLiteral("CTRL+ALT+space"));
    ASSERT_TRUE(waitUntil([&] { return !bound.empty(); }, 20s));
    EXPECT_EQ(bound, std::vector<bool>{false});
    EXPECT_EQ(portal.triggerDescription(QStringLiteral("1")), std::nullopt);
}

} // namespace
