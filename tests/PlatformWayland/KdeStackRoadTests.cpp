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
#include "tests/Platform/EventLoopWait.h"
#include "Platform/Wayland/WaylandDesktop.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Support/AppHome.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

#include <sys/prctl.h>

namespace {

using namespace std::chrono_literals;

const QString kdePortalName = QStringLiteral("org.freedesktop.impl.portal.desktop.kde");
const QString socketName = QStringLiteral("orvalin-kde");

// Debian's KDE stack, headless: kwin_wayland on its virtual backend, the
// desktop portal and its KDE backend, on a bus and runtime folder of the
// test's own. ORVALIN_KDE_STACK_ROOT names a folder the packages were
// unpacked into (dpkg -x) in place of an installed stack.
class KdeStack {
public:
    KdeStack()
    {
        m_root = qEnvironmentVariable("ORVALIN_KDE_STACK_ROOT");
        m_kwin = m_root + QStringLiteral("/usr/bin/kwin_wayland");
        for (const QString& triplet : QDir(m_root + QStringLiteral("/usr/lib")).entryList({QStringLiteral("*-linux-gnu")}, QDir::Dirs)) {
            const QString lib = m_root + QStringLiteral("/usr/lib/") + triplet;
            if (QFile::exists(lib + QStringLiteral("/libexec/xdg-desktop-portal-kde"))) {
                m_libraries = lib;
                m_kdePortal = lib + QStringLiteral("/libexec/xdg-desktop-portal-kde");
            }
        }
        // Debian 12's portal, unpacked beside the others or installed.
        m_portal = m_root + QStringLiteral("/usr/libexec/xdg-desktop-portal");
        if (!QFile::exists(m_portal))
            m_portal = QStringLiteral("/usr/libexec/xdg-desktop-portal");
    }

    // Why the stack cannot run here; empty when it can.
    QString absentBecause() const
    {
        for (const QString& program : {m_kwin, m_kdePortal, m_portal}) {
            if (program.isEmpty() || !QFile::exists(program))
                return QStringLiteral("KDE's stack is not installed (kwin-wayland, xdg-desktop-portal-kde, "
                                      "xdg-desktop-portal): ")
                       + (program.isEmpty() ? QStringLiteral("xdg-desktop-portal-kde") : program);
        }
        return {};
    }

    // Starts the three on the bus; false with the reason in failure().
    bool start(const QString& busAddress)
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "SWAYSOCK", "QT_QPA_PLATFORM"})
            m_environment.remove(QString::fromLatin1(name));
        const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
        m_environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        m_environment.insert(QStringLiteral("HOME"), m_folder.filePath(QStringLiteral("home")));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("home/.config")));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.filePath(QStringLiteral("data")));
        m_environment.insert(QStringLiteral("XDG_DATA_DIRS"), m_root + QStringLiteral("/usr/share:/usr/share"));
        if (!m_root.isEmpty()) {
            m_environment.insert(QStringLiteral("LD_LIBRARY_PATH"), m_libraries);
            m_environment.insert(QStringLiteral("QT_PLUGIN_PATH"), m_libraries + QStringLiteral("/qt5/plugins"));
        }
        if (!entitleKdePortal())
            return fail(QStringLiteral("the KDE portal's desktop entry could not be written"));

        launch(m_kwin, {QStringLiteral("--virtual"), QStringLiteral("--socket"), socketName, QStringLiteral("--width"),
                       QStringLiteral("1024"), QStringLiteral("--height"), QStringLiteral("768"),
                       QStringLiteral("--no-lockscreen")});
        if (!waitUntil([&] { return QFile::exists(runtime + u'/' + socketName); }, 20s))
            return fail(QStringLiteral("kwin_wayland made no socket"));
        m_environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
        m_bus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(busAddress, QStringLiteral("kde stack watch")));
        QProcessEnvironment kde = m_environment;
        kde.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        launch(m_kdePortal, {}, kde);
        if (!owned(kdePortalName))
            return fail(QStringLiteral("xdg-desktop-portal-kde did not come on the bus"));
        QProcessEnvironment portal = m_environment;
        portal.insert(QStringLiteral("XDG_DESKTOP_PORTAL_DIR"), m_root + QStringLiteral("/usr/share/xdg-desktop-portal/portals"));
        launch(m_portal, {}, portal);
        if (!owned(QStringLiteral("org.freedesktop.portal.Desktop")))
            return fail(QStringLiteral("xdg-desktop-portal did not come on the bus"));
        return true;
    }

    ~KdeStack()
    {
        // The portals before the compositor they are clients of.
        for (auto it = m_processes.rbegin(); it != m_processes.rend(); ++it) {
            (*it)->terminate();
            if (!(*it)->waitForFinished(5000))
                (*it)->kill();
        }
        if (m_bus)
            QDBusConnection::disconnectFromBus(QStringLiteral("kde stack watch"));
    }

    const QString& failure() const { return m_failure; }
    QString runtimeFolder() const { return m_environment.value(QStringLiteral("XDG_RUNTIME_DIR")); }
    QString socketPath() const { return runtimeFolder() + u'/' + socketName; }

private:
    // KWin lets a program use its input and screencast protocols only where
    // the program's desktop entry names them and runs that very file.
    bool entitleKdePortal()
    {
        QFile entry(m_root + QStringLiteral("/usr/share/applications/org.freedesktop.impl.portal.desktop.kde.desktop"));
        if (!entry.open(QIODevice::ReadOnly))
            return false;
        QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
        for (QString& line : lines) {
            if (line.startsWith(QLatin1String("Exec=")))
                line = QStringLiteral("Exec=") + m_kdePortal;
        }
        const QString folder = m_folder.filePath(QStringLiteral("data/applications"));
        QDir().mkpath(folder);
        QFile own(folder + QStringLiteral("/org.freedesktop.impl.portal.desktop.kde.desktop"));
        return own.open(QIODevice::WriteOnly) && own.write(lines.join(u'\n').toUtf8()) > 0;
    }

    void launch(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {})
    {
        auto process = std::make_unique<QProcess>();
        process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        process->setProcessEnvironment(environment.isEmpty() ? m_environment : environment);
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->setStandardOutputFile(m_folder.filePath(QFileInfo(program).fileName() + QStringLiteral(".log")));
        process->start(program, arguments);
        m_processes.push_back(std::move(process));
    }

    bool owned(const QString& name)
    {
        return waitUntil([&] { return m_bus->interface()->isServiceRegistered(name).value(); }, 20s);
    }

    bool fail(const QString& why)
    {
        m_failure = why + QStringLiteral(" (logs in ") + m_folder.path() + u')';
        return false;
    }

    QString m_root;
    QString m_libraries;
    QString m_kwin;
    QString m_kdePortal;
    QString m_portal;
    QString m_failure;
    TemporaryFolder m_folder;
    QProcessEnvironment m_environment;
    std::unique_ptr<QDBusConnection> m_bus;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

class KdeStackRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString absent = stack.absentBecause(); !absent.isEmpty())
            GTEST_SKIP() << absent.toStdString();
        ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
        ASSERT_TRUE(stack.start(bus.address())) << qPrintable(stack.failure());
    }

    // The app's connection; gone with the test.
    QDBusConnection appConnection()
    {
        return QDBusConnection::connectToBus(bus.address(), QStringLiteral("kde stack app"));
    }

    void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("kde stack app")); }

    PrivateSessionBus bus;
    KdeStack stack;
};

// The remote desktop portal's keyboard types into a native Wayland window
// under KWin; KDE Plasma 5.27 grants a keyboard-only session without asking.
TEST_F(KdeStackRoadTest, TheRemoteDesktopKeyboardTypesIntoAWindowUnderKWin)
{
    EnvironmentOverride environment;
    environment.set("WAYLAND_DISPLAY", socketName.toUtf8());
    environment.set("XDG_RUNTIME_DIR", stack.runtimeFolder().toUtf8());
    environment.set("QT_QPA_PLATFORM", QByteArray("wayland"));
    TextFieldWindow field;
    ASSERT_TRUE(field.isReady());

    TemporaryFolder folder;
    QSettings state(folder.path() + QStringLiteral("/state.ini"), QSettings::IniFormat);
    RemoteDesktopKeyboard keyboard(appConnection(), state);
    ASSERT_NE(keyboard.state(), RemoteDesktopKeyboard::State::missing);
    keyboard.start();
    ASSERT_TRUE(waitUntil([&] { return keyboard.state() != RemoteDesktopKeyboard::State::asking; }, 20s));
    ASSERT_EQ(keyboard.state(), RemoteDesktopKeyboard::State::started);
    for (const QString& character : {QStringLiteral("o"), QStringLiteral("r"), QStringLiteral("v"), QStringLiteral("1")})
        keyboard.typeCharacter(character);
    EXPECT_EQ(field.settledText(QStringLiteral("orv1")), QStringLiteral("orv1"));
}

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
    environment.set("WAYLAND_DISPLAY", stack.socketPath().toUtf8());
    environment.set("QT_QPA_PLATFORM", QByteArray("wayland"));
    TemporaryFolder folder;
    QSettings state(folder.path() + QStringLiteral("/state.ini"), QSettings::IniFormat);
    PortalDesktop desktop(appConnection(), state, folder.path() + QStringLiteral("/kwin"), stack.socketPath());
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
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), stack.socketPath());
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.remove(QStringLiteral("DISPLAY"));
        settings.walkthroughVersion = 4;
        settings.hasCompletedOnboarding = true;
        windows.set("WAYLAND_DISPLAY", stack.socketPath().toUtf8());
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
            QDBusConnection::connectToBus(bus.address(), QStringLiteral("kde stack hands")), m_keyState);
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
    WaylandDesktop hands(stack.socketPath());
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
