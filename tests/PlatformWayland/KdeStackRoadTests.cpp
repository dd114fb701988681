#include "OrvalinAppKit/Flower/RuntimeSnapshot.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/Text/ClipboardWatcher.h"
#include "Platform/Fakes/FakeFrontApp.h"
#include "Platform/Portal/GlobalShortcutsPortal.h"
#include "Platform/Portal/KWinFrontApp.h"
#include "Platform/Portal/PortalDesktop.h"
#include "Platform/Portal/PortalAppRegistry.h"
#include "Platform/Portal/RemoteDesktopKeyboard.h"
#include "Platform/Wayland/WaylandDesktop.h"
#include "tests/Desktops/KWin.h"
#include "tests/Desktops/RealDesktop.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Support/AppHome.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <linux/input-event-codes.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

using Kind = RealDesktop::Kind;

// KDE Plasma's stack, headless: kwin_wayland with xdg-desktop-portal and its
// KDE backend, as Debian 12 (5.27, portal 1.16) and Debian 13 (6.3, portal
// 1.20) ship them (tests/Desktops).
class KdeStackRoadTest : public ::testing::TestWithParam<Kind> {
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

    RealDesktop stack{GetParam()};
};

class KdePlasma5StackRoadTest : public KdeStackRoadTest {
};

// xdg-desktop-portal 1.16 has no registry and names a program only by a
// reverse-DNS id from its launch; KDE's portal binds nothing for a program
// it cannot name, and the app hears the shortcut is not bound.
TEST_P(KdePlasma5StackRoadTest, AProgramThePortalCannotNameIsToldItsShortcutIsNotBound)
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
TEST_P(KdeStackRoadTest, ClipboardHistoryKeepsCopiesMadeWithWlCopy)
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

// KWin's own account of the window in front reaches the app through its
// script: a Qt field opened in the desktop is the front app, by its process.
TEST_P(KdeStackRoadTest, TheScriptNamesTheWindowInFront)
{
    EnvironmentOverride environment;
    stack.enter(environment);
    FakeFrontApp own;
    // Where KWin can read it: Plasma 6 runs in a root of its own here.
    KWinFrontApp front(appConnection(), stack.dataHome() + QStringLiteral("/orvalin-kwin"), own);
    ASSERT_TRUE(front.isLoaded());
    TextFieldWindow field;
    ASSERT_TRUE(field.isReady());
    std::optional<RunningApp> inFront;
    EXPECT_TRUE(waitUntil([&] { return (inFront = front.current()) && inFront->pid == field.pid(); }, 10s))
        << (inFront ? inFront->windowClass.value_or(QString()).toStdString() + " " + std::to_string(inFront->pid) : "none");
}

// The question whether the app may type comes at most once. Plasma 6's
// portal gives a restore token, which the app keeps, and a later session
// with it starts without the question even once the standing leave is gone;
// Plasma 5.27's (the interface's first version) gives none and grants a
// keyboard without asking each time.
TEST_P(KdeStackRoadTest, ALaterKeyboardSessionStartsWithoutTheQuestion)
{
    const bool restorable = GetParam() == Kind::kwin63;
    if (restorable) {
        ASSERT_TRUE(stack.kwin().allowRemoteDesktop(QString())) << qPrintable(stack.kwin().error());
    }
    TemporaryFolder folder;
    QSettings state(folder.filePath(QStringLiteral("state.ini")), QSettings::IniFormat);
    const auto startedKeyboard = [&] {
        RemoteDesktopKeyboard keyboard(appConnection(), state);
        waitUntil([&] { return keyboard.state() != RemoteDesktopKeyboard::State::missing; }, 20s);
        keyboard.start();
        waitUntil([&] { return keyboard.state() != RemoteDesktopKeyboard::State::asking; }, 20s);
        return keyboard.state();
    };
    // Debian 12's KDE portal refuses a session while it has not yet seen
    // KWin's screen, as it may just after the desktop started (its log says
    // "no screen to select"): the first session waits for it.
    RemoteDesktopKeyboard::State first = startedKeyboard();
    for (int tries = 1; first == RemoteDesktopKeyboard::State::refused && !restorable && tries < 10; ++tries) {
        QElapsedTimer pause;
        pause.start();
        waitUntil([&] { return pause.elapsed() >= 500; }, 2s);
        first = startedKeyboard();
    }
    ASSERT_EQ(first, RemoteDesktopKeyboard::State::started);
    EXPECT_EQ(state.contains(RemoteDesktopKeyboard::restoreTokenKey), restorable);
    if (restorable) {
        ASSERT_TRUE(stack.kwin().withdrawRemoteDesktop(QString())) << qPrintable(stack.kwin().error());
    }
    EXPECT_EQ(startedKeyboard(), RemoteDesktopKeyboard::State::started);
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
        // The desktop's own, as in a user's session: KWin reads the app's
        // scripts from there, and Plasma 6, in a root of its own here, sees
        // no other folder of the test's.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), stack.dataHome());
        environment.remove(QStringLiteral("DISPLAY"));
        settings.walkthroughVersion = 4;
        settings.hasCompletedOnboarding = true;
        windows.set("WAYLAND_DISPLAY", stack.waylandSocket().toUtf8());
        windows.set("QT_QPA_PLATFORM", QByteArray("wayland"));
        windows.set("DISPLAY", std::nullopt);
        if (GetParam() == Kind::kwin63) {
            ASSERT_NO_FATAL_FAILURE(letTheAppAndTheTestsType());
        }
    }

    // Plasma 6 asks before it lets a program type, unless the permission
    // store says it may; it names the app by the desktop entry it finds for
    // it, and a connection that gave no name by nothing.
    void letTheAppAndTheTestsType()
    {
        const QString entries = stack.dataHome() + QStringLiteral("/applications");
        ASSERT_TRUE(QDir().mkpath(entries));
        QFile entry(entries + QStringLiteral("/orvalin.desktop"));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Orvalin\nExec=" ORVALIN_APP_PROGRAM "\n");
        entry.close();
        for (const QString& appID : {QStringLiteral("orvalin"), QString()})
            ASSERT_TRUE(stack.kwin().allowRemoteDesktop(appID)) << qPrintable(stack.kwin().error());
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

    // The app's command line, as a desktop shortcut runs it; its exit status.
    // The test's own clipboard answers the app meanwhile.
    int command(const QStringList& arguments)
    {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVALIN_APP_PROGRAM), arguments);
        if (!waitUntil([&] { return program.state() == QProcess::NotRunning; }, 15s))
            return -1;
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    std::optional<RuntimeSnapshot> openRing()
    {
        if (command({QStringLiteral("--summon")}) != 0)
            return std::nullopt;
        return openedRing(10s);
    }

    // The ring as soon as the app says it is open, within `bound`. The app
    // counts it open once KWin shows it at its size, so that a press right
    // then lands on it.
    std::optional<RuntimeSnapshot> shownRing(std::chrono::milliseconds bound)
    {
        std::optional<RuntimeSnapshot> snapshot;
        const bool open = waitUntil([&] {
            snapshot = JSONFileStore(home.filePath(QStringLiteral("state/Orvalin")))
                           .load<RuntimeSnapshot>(RuntimeSnapshot::fileName);
            return snapshot && snapshot->radius > 0 && snapshot->count > 0
                   && appLog().contains(QStringLiteral("ring_navigation_registered"));
        }, bound);
        return open ? snapshot : std::nullopt;
    }

    // The ring once it is open and has the keyboard, within `bound`: KWin
    // hands it the keyboard a moment after it asks.
    std::optional<RuntimeSnapshot> openedRing(std::chrono::milliseconds bound)
    {
        const std::optional<RuntimeSnapshot> snapshot = shownRing(bound);
        if (!snapshot)
            return std::nullopt;
        const bool takenIn = waitUntil([&] {
            const QString active =
                stack.kwin()
                    .run(QStringLiteral("const a = workspace.activeWindow || workspace.activeClient;"
                                        "report(a ? '' + a.pid : '');"))
                    .value_or(QString());
            return active.toLongLong() == app.processId();
        }, bound);
        return takenIn ? snapshot : std::nullopt;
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

    // The history is polled, on a busy machine late: a ring opened before
    // the copy was seen has no clipboard vanel, one opened once it was has.
    std::optional<RuntimeSnapshot> ringWithTheClipboardVanel(int starters)
    {
        for (int opening = 0; opening < 5; ++opening) {
            const std::optional<RuntimeSnapshot> ring = openRing();
            if (!ring || ring->count == starters + 1)
                return ring;
            if (keyboard().state() != RemoteDesktopKeyboard::State::started)
                return std::nullopt;
            keyboard().pressKey(XK_Escape, KeySender::Modifier::none);
            if (!ringCloses())
                return std::nullopt;
        }
        return std::nullopt;
    }

    bool ringCloses()
    {
        return waitUntil([&] {
            return JSONFileStore(home.filePath(QStringLiteral("state/Orvalin")))
                       .load<RuntimeSnapshot>(RuntimeSnapshot::fileName)
                       .value_or(RuntimeSnapshot{})
                       .radius == 0;
        });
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
// and the user's clipboard are as they were once the vanel ran, whether the
// vanel was chosen by its digit or by the pointer.
class KdeAppChoiceTest : public KdeAppRoadTest {
protected:
    // The user's window with a selection in front, a clipboard of two types,
    // the app started with its starter vanels.
    void openTheUsersWindow()
    {
        hands = std::make_unique<WaylandDesktop>(stack.waylandSocket());
        ASSERT_TRUE(hands->selections.isAvailable());
        field = std::make_unique<TextFieldWindow>(TextFieldWindow::Toolkit::qt);
        ASSERT_TRUE(field->isReady());
        ASSERT_TRUE(startApp()) << qPrintable(appLog());
        starters = store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value();
        std::erase_if(starters, [](const Vanel& v) { return !v.isVisible(); });
        std::stable_sort(starters.begin(), starters.end(),
                         [](const Vanel& a, const Vanel& b) { return a.slot < b.slot; });
        ASSERT_EQ(starters.size(), DefaultVanels::starters().size());
        ASSERT_TRUE(DefaultVanels::isUntouchedStarter(starters[2]));
        hands->clipboard.offerExactly({{QStringLiteral("text/plain"), QStringLiteral("text/plain"), 8,
                                        QByteArrayLiteral("the user's own")},
                                       {QStringLiteral("text/html"), QStringLiteral("text/html"), 8,
                                        QByteArrayLiteral("<i>the user's own</i>")}});
        clipboardBefore = hands->clipboard.exactContents();
        ASSERT_TRUE(clipboardBefore && clipboardBefore->whole && clipboardBefore->targets.size() == 2);
        field->select(QStringLiteral("Please fix teh spelling"), 11, 14);
    }

    // The third starter replaced the selection, and the clipboard is the
    // user's again.
    void expectTheThirdStarterInTheField()
    {
        const QString expected =
            QStringLiteral("Please fix ")
            + QString(starters[2].templateText).replace(QStringLiteral("{{selection}}"), QStringLiteral("teh"))
            + QStringLiteral(" spelling");
        EXPECT_EQ(field->settledText(expected).toStdString(), expected.toStdString()) << qPrintable(appLog());
        std::optional<ExactContents> clipboardAfter;
        waitUntil([&] { return (clipboardAfter = hands->clipboard.exactContents()) == clipboardBefore; });
        EXPECT_EQ(clipboardAfter, clipboardBefore) << qPrintable(appLog());
    }

    enum class Hand { keyboard, pointer };

    // A pointer's press goes in as soon as the app says the ring is open.
    void choosesTheThirdStarter(Hand hand, const std::function<void(const RuntimeSnapshot& ring)>& choose)
    {
        ASSERT_NO_FATAL_FAILURE(openTheUsersWindow());
        std::optional<RuntimeSnapshot> ring;
        if (hand == Hand::keyboard)
            ring = openRing();
        else if (command({QStringLiteral("--summon")}) == 0)
            ring = shownRing(10s);
        ASSERT_TRUE(ring) << qPrintable(appLog());
        ASSERT_EQ(int(ring->vanelSlots.size()), ring->count);
        ASSERT_NO_FATAL_FAILURE(choose(*ring));
        expectTheThirdStarterInTheField();
        EXPECT_TRUE(waitUntil([&] { return appLog().contains(QStringLiteral("execution_ok")); }, 10s))
            << qPrintable(appLog());
    }

    std::unique_ptr<WaylandDesktop> hands;
    std::unique_ptr<TextFieldWindow> field;
    std::vector<Vanel> starters;
    std::optional<ExactContents> clipboardBefore;
};

TEST_P(KdeAppChoiceTest, AVanelChosenByItsDigitReplacesTheSelectionInTheWindowBehind)
{
    choosesTheThirdStarter(Hand::keyboard, [&](const RuntimeSnapshot&) {
        ASSERT_EQ(keyboard().state(), RemoteDesktopKeyboard::State::started);
        keyboard().typeCharacter(QStringLiteral("3"));
    });
}

TEST_P(KdeAppChoiceTest, AVanelChosenByThePointerReplacesTheSelectionInTheWindowBehind)
{
    choosesTheThirdStarter(Hand::pointer, [&](const RuntimeSnapshot& ring) {
        // Screen points count upward from the screen's bottom.
        const RuntimeSnapshot::Slot& slot = ring.vanelSlots[2];
        ASSERT_TRUE(stack.kwin().click(QPointF(slot.x, ring.mainScreenHeight - slot.y)))
            << qPrintable(stack.kwin().error());
    });
}

// Plasma 6's portal names the app by its desktop entry and binds its summon
// key, which then opens the ring from KWin's own keyboard; `orvalin --insert`,
// as a shortcut of the desktop runs it, puts a vanel into the window in front
// and gives the user's clipboard back.
class KdePlasma6AppTest : public KdeAppChoiceTest {
};

TEST_P(KdePlasma6AppTest, TheBoundSummonKeyOpensTheRingAndInsertGoesIntoTheWindowInFront)
{
    ASSERT_NO_FATAL_FAILURE(openTheUsersWindow());
    // Bound a moment after the start: pressed until the ring opens.
    std::optional<RuntimeSnapshot> ring;
    for (int press = 0; press < 10 && !ring; ++press) {
        ASSERT_TRUE(stack.kwin().pressKeys({KEY_LEFTCTRL, KEY_LEFTALT, KEY_SPACE})) << qPrintable(stack.kwin().error());
        ring = openedRing(3s);
    }
    ASSERT_TRUE(ring) << qPrintable(appLog());
    EXPECT_FALSE(appLog().contains(QStringLiteral("summon_refused"))) << qPrintable(appLog());
    ASSERT_EQ(keyboard().state(), RemoteDesktopKeyboard::State::started);
    keyboard().pressKey(XK_Escape, KeySender::Modifier::none);
    ASSERT_TRUE(ringCloses()) << qPrintable(appLog());

    EXPECT_EQ(command({QStringLiteral("--insert"), starters[2].name}), 0) << qPrintable(appLog());
    expectTheThirdStarterInTheField();
}

// With "Keep what I copy" on, copies other programs make with wl-copy reach
// the app's clipboard history: the ring gains its clipboard vanel, whose
// inner ring holds one vanel for each.
TEST_P(KdeAppRoadTest, CopiesMadeWithWlCopyReachTheClipboardRing)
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
    ASSERT_TRUE(ringCloses());
    ASSERT_TRUE(openRing()) << qPrintable(appLog());
    ASSERT_TRUE(ringOf(starters + 1)) << qPrintable(appLog());
    keyboard().typeCharacter(QString::number(starters + 1));
    EXPECT_TRUE(ringOf(3)) << qPrintable(appLog());
}

// A copy chosen on the clipboard vanel's inner ring is pasted into the
// window behind the ring, not into the ring, which still has the keyboard as
// the copy is chosen; the clipboard holds the copy afterwards.
TEST_P(KdeAppRoadTest, ACopyChosenOnTheInnerRingIsPastedIntoTheWindowBehind)
{
    settings.clipboardHistoryEnabled = true;
    TextFieldWindow field(TextFieldWindow::Toolkit::qt);
    ASSERT_TRUE(field.isReady());
    ASSERT_TRUE(startApp()) << qPrintable(appLog());
    const QString copy = QStringLiteral("words copied ✓");
    QProcess wlCopy;
    wlCopy.setProcessEnvironment(environment);
    wlCopy.start(QStringLiteral("wl-copy"), {copy});
    ASSERT_TRUE(wlCopy.waitForFinished(10000));
    ASSERT_EQ(wlCopy.exitCode(), 0);
    const int starters = int(DefaultVanels::starters().size());
    field.select(QStringLiteral("before "), 7, 7);

    ASSERT_TRUE(ringWithTheClipboardVanel(starters)) << qPrintable(appLog());
    ASSERT_EQ(keyboard().state(), RemoteDesktopKeyboard::State::started);
    keyboard().typeCharacter(QString::number(starters + 1));
    ASSERT_TRUE(ringOf(1)) << qPrintable(appLog());
    keyboard().typeCharacter(QStringLiteral("1"));

    const QString expected = QStringLiteral("before ") + copy;
    EXPECT_EQ(field.settledText(expected).toStdString(), expected.toStdString())
        << qPrintable(appLog()) << ::testing::PrintToString(stack.windows());
    WaylandDesktop hands(stack.waylandSocket());
    EXPECT_TRUE(waitUntil([&] { return hands.clipboard.plainText() == copy; })) << qPrintable(appLog());
}

INSTANTIATE_TEST_SUITE_P(KWin527, KdePlasma5StackRoadTest, ::testing::Values(Kind::kwin527));
INSTANTIATE_TEST_SUITE_P(KWin527, KdeStackRoadTest, ::testing::Values(Kind::kwin527));
INSTANTIATE_TEST_SUITE_P(KWin63, KdeStackRoadTest, ::testing::Values(Kind::kwin63));
INSTANTIATE_TEST_SUITE_P(KWin527, KdeAppChoiceTest, ::testing::Values(Kind::kwin527));
INSTANTIATE_TEST_SUITE_P(KWin63, KdeAppChoiceTest, ::testing::Values(Kind::kwin63));
INSTANTIATE_TEST_SUITE_P(KWin63, KdePlasma6AppTest, ::testing::Values(Kind::kwin63));
INSTANTIATE_TEST_SUITE_P(KWin527, KdeAppRoadTest, ::testing::Values(Kind::kwin527));
INSTANTIATE_TEST_SUITE_P(KWin63, KdeAppRoadTest, ::testing::Values(Kind::kwin63));

} // namespace
