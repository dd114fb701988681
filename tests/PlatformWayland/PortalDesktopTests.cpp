#include "OrvalinServices/Desktop/ActiveApplicationService.h"
#include "Platform/Portal/PortalDesktop.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/PlatformWayland/StandInPortal.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QGuiApplication>
#include <QSettings>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// The portal road's pieces put together on the test's compositor, whose
// data-control stands in for KWin's.
TEST(PortalDesktopTest, TypingGoesThroughThePortalAndTheClipboardThroughDataControl)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("portal-desktop stand-in")),
                          {{StandInPortal::remoteInterface, 2}, {StandInPortal::shortcutsInterface, 1}});
    TemporaryFolder folder;
    QSettings state(folder.path() + QStringLiteral("/state.ini"), QSettings::IniFormat);
    PortalDesktop desktop(QDBusConnection::connectToBus(bus.address(), QStringLiteral("portal-desktop app")), state);

    // Asked at start, so that the first vanel types.
    ASSERT_TRUE(waitUntil([&] { return desktop.trust.isTrusted(); }));
    ASSERT_TRUE(desktop.hasDataControl());
    EXPECT_EQ(&desktop.clipboard(), &desktop.wayland.clipboard);
    EXPECT_EQ(&desktop.primary(), &desktop.wayland.primary);
    // The portal types where the compositor's virtual keyboard is not offered.
    for (const QString& problem : desktop.problems())
        EXPECT_FALSE(problem.contains(QLatin1String("zwp_virtual_keyboard_manager_v1"))) << qPrintable(problem);
    desktop.keyboard.typeCharacter(QStringLiteral("a"));
    ASSERT_TRUE(waitUntil([&] { return standIn.keys.size() == 2; }));
}

TEST(PortalDesktopTest, WithoutTheRemoteDesktopPortalTheStatusMenuSaysNothingIsTyped)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    TemporaryFolder folder;
    QSettings state(folder.path() + QStringLiteral("/state.ini"), QSettings::IniFormat);
    PortalDesktop desktop(QDBusConnection::connectToBus(bus.address(), QStringLiteral("portal-desktop alone")), state);
    EXPECT_FALSE(desktop.trust.requestTrust());
    const QString name = PortalDesktop::desktopName(qEnvironmentVariable("XDG_CURRENT_DESKTOP"));
    EXPECT_TRUE(desktop.problems().contains(
        name + QStringLiteral(" offers no remote desktop portal: text cannot be typed or pasted into other apps.")))
        << qPrintable(desktop.problems().join(u'\n'));
}

// A loaded desktop's portal answers after the app's start stopped waiting:
// the status menu does not say it is missing, and typing starts once it
// answers.
TEST(PortalDesktopTest, APortalThatAnswersLateIsNotToldAsMissing)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("portal-desktop slow stand-in")),
                          {{StandInPortal::remoteInterface, 2}});
    standIn.versionAnswerDelay = std::chrono::milliseconds(1500);
    TemporaryFolder folder;
    QSettings state(folder.path() + QStringLiteral("/state.ini"), QSettings::IniFormat);
    PortalDesktop desktop(QDBusConnection::connectToBus(bus.address(), QStringLiteral("portal-desktop early")), state);
    ASSERT_EQ(desktop.keyboard.state(), RemoteDesktopKeyboard::State::missing);
    for (const QString& problem : desktop.problems())
        EXPECT_FALSE(problem.contains(QLatin1String("remote desktop portal"))) << qPrintable(problem);
    EXPECT_TRUE(waitUntil([&] { return desktop.trust.isTrusted(); }));
}

// GNOME names no window: the one in front is still the one the text is
// for, and nothing needs to bring it back. While one of our windows has the
// keyboard, though, we are in front, and the text waits for it to let go.
TEST(PortalDesktopTest, WhereNoWindowIsNamedTheTextStillGoesToTheOneInFront)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    TemporaryFolder folder;
    QSettings state(folder.path() + QStringLiteral("/state.ini"), QSettings::IniFormat);
    PortalDesktop desktop(QDBusConnection::connectToBus(bus.address(), QStringLiteral("portal-desktop unnamed")),
                          state, folder.path(), QStringLiteral("/nonexistent/orvalin-no-toplevels"));
    ActiveApplicationService active(desktop.frontApp(), desktop.activator());
    const std::optional<TargetApp> target = active.frontmost();
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->bundleID);
    EXPECT_TRUE(active.isStillFrontmost(*target));
    EXPECT_FALSE(active.ownWindowInFront());

    QWindow ring;
    ring.show();
    ring.requestActivate();
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::focusWindow() != nullptr; }));
    EXPECT_FALSE(active.isStillFrontmost(*target));
    EXPECT_TRUE(active.ownWindowInFront());
    EXPECT_FALSE(active.frontmost()) << "our own window is no target";
    EXPECT_TRUE(active.reactivate(*target)) << "the desktop gives the keyboard back itself";
    ring.hide();
    ring.destroy();
    EXPECT_TRUE(waitUntil([&] { return active.isStillFrontmost(*target); }));
}

// GNOME offers no data-control: the status menu says the clipboard history
// and the rest cannot work, unless Xwayland's clipboard or the remote desktop
// session's gives the clipboard instead.
TEST(PortalDesktopTest, TheClipboardIsSaidMissingOnlyWhereNothingGivesIt)
{
    const QString missing = QStringLiteral("GNOME: the clipboard history, the selection and giving back your "
                                           "clipboard after a paste do not work.");
    struct Case {
        bool windowsOnX11;
        bool clipboardThroughPortal;
        bool said;
    };
    const Case cases[] = {{false, false, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        const QStringList problems =
            PortalDesktop::problemsFor(QStringLiteral("GNOME"), true, {QStringLiteral("zwlr_data_control_manager_v1")},
                                       c.windowsOnX11, false, c.clipboardThroughPortal);
        EXPECT_EQ(problems.contains(missing), c.said) << c.windowsOnX11 << c.clipboardThroughPortal << ": "
                                                      << qPrintable(problems.join(u'\n'));
    }
}

TEST(PortalDesktopTest, TheDesktopIsNamedAsItsSessionSays)
{
    const std::pair<const char*, const char*> cases[] = {
        {"GNOME", "GNOME"}, {"ubuntu:GNOME", "GNOME"}, {"KDE", "KDE Plasma"}, {"", "This compositor"},
    };
    for (const auto& [current, name] : cases)
        EXPECT_EQ(PortalDesktop::desktopName(QString::fromLatin1(current)), QString::fromLatin1(name)) << current;
}

} // namespace
