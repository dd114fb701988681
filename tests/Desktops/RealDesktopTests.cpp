#include "Platform/Portal/GlobalShortcutsPortal.h"
#include "Platform/Portal/PortalAppRegistry.h"
#include "Platform/Portal/RemoteDesktopKeyboard.h"
#include "tests/Desktops/GnomeShell.h"
#include "tests/Desktops/KWin.h"
#include "tests/Desktops/RealDesktop.h"
#include "tests/Desktops/SharedDesktopTest.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Support/EnvironmentOverride.h"
#include "tests/Support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegion>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Kind = RealDesktop::Kind;

// The harness on each real desktop.
class RealDesktopTest : public SharedDesktopTest {
protected:
    // Waits until the desktop gives the keyboard to the program's window.
    bool focuses(qint64 pid)
    {
        return waitUntil([&] {
            const std::optional<DesktopWindow> focused = desktop().focusedWindow();
            return focused && focused->pid == pid;
        });
    }
};

// A program started from outside the desktop, as the app and the road tests'
// programs are, opens its window in it, and the desktop's own account of its
// windows shows that window with the keyboard.
TEST_P(RealDesktopTest, AQtFieldOpenedFromOutsideIsListedWithTheKeyboard)
{
    EnvironmentOverride environment;
    desktop().enter(environment);
    TextFieldWindow field;
    ASSERT_TRUE(field.isReady());
    ASSERT_TRUE(focuses(field.pid())) << ::testing::PrintToString(desktop().windows());
    const std::optional<DesktopWindow> window = desktop().focusedWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title, QStringLiteral("Orvalin test field"));
    EXPECT_FALSE(window->frame.isEmpty());
}

// The desktop's screenshot shows the whole screen, with a window where the
// desktop says it is.
TEST_P(RealDesktopTest, TheScreenshotShowsAWindowWhereTheDesktopSaysItIs)
{
    if (GetParam() == Kind::kwin63)
        GTEST_SKIP() << "KWin 6 takes screenshots with OpenGL only, and a headless KWin has OpenGL only with a GPU's "
                        "render node, which this machine lacks";
    EnvironmentOverride environment;
    desktop().enter(environment);
    TextFieldWindow field;
    ASSERT_TRUE(field.isReady());
    ASSERT_TRUE(focuses(field.pid()));
    const std::optional<DesktopWindow> window = desktop().focusedWindow();
    ASSERT_TRUE(window);

    const QString name = QString::fromStdString(RealDesktop::name(GetParam()));
    const QString png = QDir(QStringLiteral(ORVALIN_RENDER_DIR)).filePath(QStringLiteral("desktop-%1.png").arg(name));
    QDir().mkpath(QFileInfo(png).path());
    ASSERT_TRUE(desktop().screenshot(png)) << qPrintable(desktop().error());
    const QImage screen(png);
    EXPECT_EQ(screen.size(), QSize(1600, 1000));
    // The field's white against the desktop's darker background.
    const QPoint clear(4, screen.height() - 4);
    ASSERT_FALSE(window->frame.contains(clear));
    EXPECT_EQ(screen.pixelColor(window->frame.center()), QColor(Qt::white)) << png.toStdString();
    EXPECT_LT(screen.pixelColor(clear).lightness(), 160) << png.toStdString();
}

// A window opened over another is listed above it and takes the keyboard.
TEST_P(RealDesktopTest, AGtkFieldOpenedOverAQtOneIsAboveItWithTheKeyboard)
{
    EnvironmentOverride environment;
    desktop().enter(environment);
    TextFieldWindow qt;
    ASSERT_TRUE(qt.isReady());
    TextFieldWindow gtk(TextFieldWindow::Toolkit::gtk);
    ASSERT_TRUE(gtk.isReady());
    ASSERT_TRUE(focuses(gtk.pid())) << ::testing::PrintToString(desktop().windows());

    std::vector<qint64> stack;
    for (const DesktopWindow& window : desktop().windows()) {
        if (window.pid == qt.pid() || window.pid == gtk.pid())
            stack.push_back(window.pid);
    }
    EXPECT_EQ(stack, (std::vector<qint64>{qt.pid(), gtk.pid()}));
}

// The desktop agrees to a remote desktop session, as the app asks for one:
// GNOME after its question, answered here; Plasma 6 by the permission
// store's leave; Plasma 5.27 grants a keyboard alone without asking. Its
// keyboard then types into the focused field.
TEST_P(RealDesktopTest, ItsRemoteDesktopKeyboardTypesIntoAFocusedField)
{
    EnvironmentOverride environment;
    desktop().enter(environment);
    TextFieldWindow field;
    ASSERT_TRUE(field.isReady());
    ASSERT_TRUE(focuses(field.pid()));

    if (GetParam() == Kind::kwin63) {
        // The portal names a program it was not told of by nothing.
        ASSERT_TRUE(desktop().kwin().allowRemoteDesktop(QString())) << qPrintable(desktop().kwin().error());
    }
    TemporaryFolder folder;
    QSettings state(folder.filePath(QStringLiteral("state.ini")), QSettings::IniFormat);
    RemoteDesktopKeyboard keyboard(desktop().bus(), state);
    ASSERT_TRUE(waitUntil([&] { return keyboard.state() != RemoteDesktopKeyboard::State::missing; }, 20s));
    keyboard.start();
    if (desktop().isGnome()) {
        ASSERT_TRUE(desktop().gnome().answerRemoteDesktopDialog(true)) << ::testing::PrintToString(desktop().windows());
    }
    ASSERT_TRUE(waitUntil([&] { return keyboard.state() != RemoteDesktopKeyboard::State::asking; }, 20s));
    ASSERT_EQ(keyboard.state(), RemoteDesktopKeyboard::State::started);
    ASSERT_TRUE(focuses(field.pid())) << ::testing::PrintToString(desktop().windows());
    for (const char* character : {"o", "r", "v", "1"})
        keyboard.typeCharacter(QString::fromLatin1(character));
    EXPECT_EQ(field.settledText(QStringLiteral("orv1")), QStringLiteral("orv1"));
}

// KWin's fake input is the tests' pointer: a click on a window under
// another, where the other does not cover it, gives it the keyboard.
class KWinPointerTest : public RealDesktopTest {
};

TEST_P(KWinPointerTest, AClickOnAWindowBelowGivesItTheKeyboard)
{
    EnvironmentOverride environment;
    desktop().enter(environment);
    TextFieldWindow below;
    ASSERT_TRUE(below.isReady());
    TextFieldWindow above(TextFieldWindow::Toolkit::gtk);
    ASSERT_TRUE(above.isReady());
    ASSERT_TRUE(focuses(above.pid())) << ::testing::PrintToString(desktop().windows());

    QRect belowFrame;
    QRect aboveFrame;
    for (const DesktopWindow& window : desktop().windows()) {
        if (window.pid == below.pid())
            belowFrame = window.frame;
        if (window.pid == above.pid())
            aboveFrame = window.frame;
    }
    const QRegion uncovered = QRegion(belowFrame.adjusted(8, 8, -8, -8)) - QRegion(aboveFrame);
    ASSERT_FALSE(uncovered.isEmpty()) << ::testing::PrintToString(desktop().windows());
    ASSERT_TRUE(desktop().kwin().click(uncovered.begin()->center())) << qPrintable(desktop().error());
    EXPECT_TRUE(focuses(below.pid())) << ::testing::PrintToString(desktop().windows());
}

INSTANTIATE_TEST_SUITE_P(KWin527, KWinPointerTest, ::testing::Values(Kind::kwin527));
INSTANTIATE_TEST_SUITE_P(KWin63, KWinPointerTest, ::testing::Values(Kind::kwin63));

// GNOME 48 asks before it binds an app's global shortcut. Allowed there, the
// shortcut is bound: the shell's own keyboard pressing it reaches the app.
// (GNOME 48 answers the bind with response 2, "ended otherwise", even when
// the user pressed Add, so the portal's answer itself proves nothing.)
class GnomeShortcutsTest : public RealDesktopTest {
};

TEST_P(GnomeShortcutsTest, AShortcutAllowedInTheQuestionIsBoundAndPressingItReachesTheApp)
{
    // The portal names an app by a desktop entry it can see, whose program
    // exists where the portal runs (the build folder is seen in the root).
    const QString appID = QStringLiteral("org.orvalin.DesktopsTests");
    const QString entries = desktop().dataHome() + QStringLiteral("/applications");
    QDir().mkpath(entries);
    QFile entry(entries + u'/' + appID + QStringLiteral(".desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Orvalin desktop tests\nExec="
                + QCoreApplication::applicationFilePath().toUtf8() + '\n');
    entry.close();

    // A connection of its own: an app names itself before its first portal call.
    const QString connectionName = QStringLiteral("shortcuts app");
    QDBusConnection app = QDBusConnection::connectToBus(desktop().busAddress(), connectionName);
    ASSERT_EQ(PortalAppRegistry::registerApp(app, appID), PortalAppRegistry::Outcome::registered);
    {
        GlobalShortcutsPortal portal(app);
        ASSERT_TRUE(waitUntil([&] { return portal.isOffered(); }, 20s));
        bool answered = false;
        std::vector<std::pair<QString, bool>> events;
        portal.onBound = [&](const QString&, bool) { answered = true; };
        portal.onEvent = [&](const QString& id, bool pressed) { events.emplace_back(id, pressed); };
        portal.bind(QStringLiteral("summon"), QStringLiteral("Open the flower"), QStringLiteral("CTRL+ALT+k"));
        ASSERT_TRUE(desktop().gnome().answerGlobalShortcutsDialog(true))
            << ::testing::PrintToString(desktop().windows());
        ASSERT_TRUE(waitUntil([&] { return answered; }, 20s));

        constexpr quint32 controlL = 0xffe3;
        constexpr quint32 altL = 0xffe9;
        constexpr quint32 k = 0x6b;
        ASSERT_TRUE(desktop().gnome().pressKeys({controlL, altL, k})) << qPrintable(desktop().error());
        EXPECT_TRUE(waitUntil([&] { return events.size() >= 2; }, 10s));
        EXPECT_EQ(events, (std::vector<std::pair<QString, bool>>{{QStringLiteral("summon"), true},
                                                                 {QStringLiteral("summon"), false}}));
    }
    QDBusConnection::disconnectFromBus(connectionName);
}

INSTANTIATE_TEST_SUITE_P(Gnome48, GnomeShortcutsTest, ::testing::Values(Kind::gnome48));

// GNOME Shell 43 waits for each fork of its own to run its program, and runs
// script code in the fork first (as it starts ibus-daemon), where a lock
// another thread held at the fork can hold it forever. Its session ends such
// a fork, and the shell carries on.
class GnomeForkTest : public RealDesktopTest {
};

TEST_P(GnomeForkTest, AForkThatHangsBeforeItsProgramRunsIsEndedAndTheShellAnswersAgain)
{
    GnomeShell& shell = desktop().gnome();
    // Answered once the fork is gone, or never.
    shell.eval(QStringLiteral("const glib = imports.gi.GLib;"
                              "glib.spawn_async(null, ['true'], null,"
                              "  glib.SpawnFlags.SEARCH_PATH | glib.SpawnFlags.DO_NOT_REAP_CHILD,"
                              "  () => glib.usleep(600 * 1000 * 1000))"));
    EXPECT_TRUE(waitUntil([&] { return shell.eval(QStringLiteral("true")).has_value(); }, 60s))
        << qPrintable(shell.error());
}

INSTANTIATE_TEST_SUITE_P(Gnome43, GnomeForkTest, ::testing::Values(Kind::gnome43));

INSTANTIATE_TEST_SUITE_P(Gnome43, RealDesktopTest, ::testing::Values(Kind::gnome43));
INSTANTIATE_TEST_SUITE_P(Gnome48, RealDesktopTest, ::testing::Values(Kind::gnome48));
INSTANTIATE_TEST_SUITE_P(KWin527, RealDesktopTest, ::testing::Values(Kind::kwin527));
INSTANTIATE_TEST_SUITE_P(KWin63, RealDesktopTest, ::testing::Values(Kind::kwin63));

} // namespace
