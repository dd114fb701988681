#include "OrvalinAppKit/Flower/RuntimeSnapshot.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/Text/ClipboardWatcher.h"
#include "Platform/Portal/GlobalShortcutsPortal.h"
#include "Platform/Portal/PortalDesktop.h"
#include "Platform/Portal/PortalAppRegistry.h"
#include "Platform/Portal/RemoteDesktopKeyboard.h"
#include "Platform/Wayland/WaylandDesktop.h"
#include "tests/Desktops/RealDesktop.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Support/AppHome.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/TemporaryFolder.h"

#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Debian 12's KDE stack, headless: kwin_wayland 5.27 with xdg-desktop-portal
// 1.16 and its KDE backend (tests/Desktops).
class KdeStackRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString absent = stack.unavailableBecause(); !absent.isEmpty())
            GTEST_SKIP() << qPrintable(absent);
        ASSERT_TRUE(stack.start()) << qPrintable(stack.failure());
    }

    // The app's connection; gone with the test.
    QDBusConnection appConnection()
    {
        return QDBusConnection::connectToBus(stack.busAddress(), QStringLiteral("kde stack app"));
    }

    void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("kde stack app")); }

    RealDesktop stack{RealDesktop::Kind::kwin527};
};

// xdg-desktop-portal 1.16 has no registry and names a program only by a
// reverse-DNS id from its launch; KDE's portal binds nothing for a program
// it cannot name, and the app hears the shortcut is not bound.
TEST_F(KdeStackRoadTest, AProgramThePortalCannotNameIsToldItsShortcutIsNotBound)
{
    const QDBusConnection app = appConnection();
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

// Copies other programs make over data-control (wl-copy) reach the clipboard
// history, newest first.
TEST_F(KdeStackRoadTest, ClipboardHistoryKeepsCopiesMadeWithWlCopy)
{
    EnvironmentOverride environment;
    environment.set("WAYLAND_DISPLAY", stack.waylandSocket().toUtf8());
    environment.set("QT_QPA_PLATFORM", QByteArray("wayland"));
    TemporaryFolder folder;
    QSettings state(folder.path() + QStringLiteral("/state.ini"), QSettings::IniFormat);
    PortalDesktop desktop(appConnection(), state, folder.path() + QStringLiteral("/kwin"), stack.waylandSocket());
    ASSERT_TRUE(desktop.hasDataControl());
    TimerScheduler scheduler;
    ClipboardWatcher watcher(desktop.clipboard(), scheduler);
    watcher.start();
    const QStringList copies{QStringLiteral("first copy"), QStringLiteral("second copy"), QStringLiteral("third ✓")};
    for (const QString& copy : copies) {
        QProcess wlCopy;
        wlCopy.start(QStringLiteral("wl-copy"), {copy});
        ASSERT_TRUE(wlCopy.waitForFinished(10000));
        ASSERT_EQ(wlCopy.exitCode(), 0) << wlCopy.readAllStandardError().toStdString();
        EXPECT_TRUE(waitUntil([&] { return watcher.history().items().value(0) == copy; }, 5s))
            << qPrintable(watcher.history().items().join(u'|'));
    }
    EXPECT_EQ(watcher.history().items(), (QStringList{copies[2], copies[1], copies[0]}));
}

// The built app as a native Wayland client of KWin, with the desktop's
// portals on the test's bus and KWin's script telling it the window in front:
// the user's window with a selection and a clipboard of several types, the
// ring summoned by the command a desktop shortcut runs.
class KdeAppRoadTest : public KdeStackRoadTest {
protected:
    void SetUp() override
    {
        KdeStackRoadTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        environment = appHomeEnvironment(home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), stack.waylandSocket());
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), stack.busAddress());
        environment.remove(QStringLiteral("DISPLAY"));
        settings.walkthroughVersion = 4;
        settings.hasCompletedOnboarding = true;
        windows.set("WAYLAND_DISPLAY", stack.waylandSocket().toUtf8());
        windows.set("QT_QPA_PLATFORM", QByteArray("wayland"));
        windows.set("DISPLAY", std::nullopt);
    }

    void TearDown() override
    {
        m_keyboard.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("kde stack hands"));
        if (app.state() != QProcess::NotRunning) {
            app.terminate();
            if (!app.waitForFinished(5000))
                app.kill();
            app.waitForFinished(5000);
        }
        KdeStackRoadTest::TearDown();
    }

    QString appLog()
    {
        log += QString::fromUtf8(app.readAllStandardError());
        return log;
    }

    bool startApp()
    {
        if (store.save(settings, QStringLiteral("settings")))
            return false;
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(ORVALIN_APP_PROGRAM), {});
        return app.waitForStarted()
               && waitUntil([&] { return appLog().contains(QStringLiteral("[orvalin] started ")); }, 20s);
    }

    std::optional<RuntimeSnapshot> openRing()
    {
        QProcess summon;
        summon.setProcessEnvironment(environment);
        summon.start(QStringLiteral(ORVALIN_APP_PROGRAM), {QStringLiteral("--summon")});
        if (!summon.waitForFinished(15000) || summon.exitCode() != 0)
            return std::nullopt;
        std::optional<RuntimeSnapshot> snapshot;
        const bool open = waitUntil([&] {
            snapshot = JSONFileStore(home.filePath(QStringLiteral("state/Orvalin")))
                           .load<RuntimeSnapshot>(RuntimeSnapshot::fileName);
            return snapshot && snapshot->radius > 0 && snapshot->count > 0
                   && appLog().contains(QStringLiteral("ring_navigation_registered"));
        }, 10s);
        return open ? snapshot : std::nullopt;
    }

    // The test's own keyboard: a session of the same portal.
    RemoteDesktopKeyboard& keyboard()
    {
        if (m_keyboard)
            return *m_keyboard;
        m_keyboard = std::make_unique<RemoteDesktopKeyboard>(
            QDBusConnection::connectToBus(stack.busAddress(), QStringLiteral("kde stack hands")), m_keyState);
        m_keyboard->start();
        waitUntil([&] { return m_keyboard->state() != RemoteDesktopKeyboard::State::asking; }, 20s);
        return *m_keyboard;
    }

    // The ring once it shows `count` vanels, after `press`.
    std::optional<RuntimeSnapshot> ringOf(int count)
    {
        std::optional<RuntimeSnapshot> snapshot;
        waitUntil([&] {
            snapshot = JSONFileStore(home.filePath(QStringLiteral("state/Orvalin")))
                           .load<RuntimeSnapshot>(RuntimeSnapshot::fileName);
            return snapshot && snapshot->radius > 0 && snapshot->count == count;
        }, 10s);
        return snapshot && snapshot->count == count ? snapshot : std::nullopt;
    }

    TemporaryFolder home;
    JSONFileStore store{home.filePath(QStringLiteral("store"))};
    Settings settings;
    QProcessEnvironment environment;
    EnvironmentOverride windows;
    TemporaryFolder m_keys;
    QSettings m_keyState{m_keys.path() + QStringLiteral("/state.ini"), QSettings::IniFormat};
    std::unique_ptr<RemoteDesktopKeyboard> m_keyboard;
    QProcess app;
    QString log;
};

// The ring's own window, which KWin activates as it takes the keyboard, is
// not the app the text is for: the window behind it is, and its selection
// and the user's clipboard are as they were once the vanel ran.
TEST_F(KdeAppRoadTest, AVanelChosenByItsDigitReplacesTheSelectionInTheWindowBehind)
{
    WaylandDesktop hands(stack.waylandSocket());
    ASSERT_TRUE(hands.selections.isAvailable());
    TextFieldWindow field(TextFieldWindow::Toolkit::qt);
    ASSERT_TRUE(field.isReady());
    ASSERT_TRUE(startApp()) << qPrintable(appLog());
    const std::vector<Vanel> starters = [&] {
        std::vector<Vanel> vanels = store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value();
        std::erase_if(vanels, [](const Vanel& v) { return !v.isVisible(); });
        std::stable_sort(vanels.begin(), vanels.end(), [](const Vanel& a, const Vanel& b) { return a.slot < b.slot; });
        return vanels;
    }();
    ASSERT_EQ(starters.size(), DefaultVanels::starters().size());
    ASSERT_TRUE(DefaultVanels::isUntouchedStarter(starters[2]));
    hands.clipboard.offerExactly({{QStringLiteral("text/plain"), QStringLiteral("text/plain"), 8,
                                   QByteArrayLiteral("the user's own")},
                                  {QStringLiteral("text/html"), QStringLiteral("text/html"), 8,
                                   QByteArrayLiteral("<i>the user's own</i>")}});
    const std::optional<ExactContents> clipboardBefore = hands.clipboard.exactContents();
    ASSERT_TRUE(clipboardBefore && clipboardBefore->whole && clipboardBefore->targets.size() == 2);
    const QString before = QStringLiteral("Please fix teh spelling");
    field.select(before, 11, 14);

    ASSERT_TRUE(openRing()) << qPrintable(appLog());
    ASSERT_EQ(keyboard().state(), RemoteDesktopKeyboard::State::started);
    keyboard().typeCharacter(QStringLiteral("3"));

    const QString expected = QStringLiteral("Please fix ")
                             + QString(starters[2].templateText).replace(QStringLiteral("{{selection}}"), QStringLiteral("teh"))
                             + QStringLiteral(" spelling");
    EXPECT_EQ(field.settledText(expected).toStdString(), expected.toStdString()) << qPrintable(appLog());
    EXPECT_TRUE(waitUntil([&] { return appLog().contains(QStringLiteral("execution_ok")); }, 10s))
        << qPrintable(appLog());
    std::optional<ExactContents> clipboardAfter;
    waitUntil([&] { return (clipboardAfter = hands.clipboard.exactContents()) == clipboardBefore; });
    EXPECT_EQ(clipboardAfter, clipboardBefore) << qPrintable(appLog());
}

// With "Keep what I copy" on, copies other programs make with wl-copy reach
// the app's clipboard history: the ring gains its clipboard vanel, whose
// inner ring holds one vanel for each.
TEST_F(KdeAppRoadTest, CopiesMadeWithWlCopyReachTheClipboardRing)
{
    settings.clipboardHistoryEnabled = true;
    ASSERT_TRUE(startApp()) << qPrintable(appLog());
    const int starters = int(DefaultVanels::starters().size());
    ASSERT_TRUE(openRing()) << qPrintable(appLog());
    ASSERT_TRUE(ringOf(starters)) << "the ring holds a clipboard vanel before anything was copied";
    ASSERT_EQ(keyboard().state(), RemoteDesktopKeyboard::State::started);
    keyboard().pressKey(XK_Escape, KeySender::Modifier::none);

    for (const QString& copy : {QStringLiteral("first copy"), QStringLiteral("second copy"), QStringLiteral("third ✓")}) {
        QProcess wlCopy;
        wlCopy.setProcessEnvironment(environment);
        wlCopy.start(QStringLiteral("wl-copy"), {copy});
        ASSERT_TRUE(wlCopy.waitForFinished(10000));
        ASSERT_EQ(wlCopy.exitCode(), 0);
        // The history is polled twice a second: each copy is seen on its own.
        waitUntil([] { return false; }, 700ms);
    }
    ASSERT_TRUE(waitUntil([&] { return JSONFileStore(home.filePath(QStringLiteral("state/Orvalin")))
                                           .load<RuntimeSnapshot>(RuntimeSnapshot::fileName)
                                           .value_or(RuntimeSnapshot{})
                                           .radius == 0; }));
    ASSERT_TRUE(openRing()) << qPrintable(appLog());
    ASSERT_TRUE(ringOf(starters + 1)) << qPrintable(appLog());
    keyboard().typeCharacter(QString::number(starters + 1));
    EXPECT_TRUE(ringOf(3)) << qPrintable(appLog());
}

} // namespace
