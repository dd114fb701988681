#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "tests/Platform/AppRoadTest.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/ProgramOutput.h"
#include "tests/Platform/SettingsDaemonClipboardManager.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/XclipClipboard.h"
#include "tests/Platform/Xdotool.h"

#include "Platform/X11/X11Display.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <X11/Xlib.h>

#include <algorithm>

#include <signal.h>

namespace {

using namespace std::chrono_literals;

const QString fieldText = QStringLiteral("Please fix teh spelling");

// The field's text once a vanel ran on its selected "teh".
QString afterRun(const Vanel& vanel)
{
    return QStringLiteral("Please fix ") + QString(vanel.templateText).replace(QStringLiteral("{{selection}}"),
                                                                              QStringLiteral("teh"))
           + QStringLiteral(" spelling");
}

std::vector<Vanel> bySlot(std::vector<Vanel> vanels)
{
    std::erase_if(vanels, [](const Vanel& v) { return !v.isVisible(); });
    std::stable_sort(vanels.begin(), vanels.end(), [](const Vanel& a, const Vanel& b) { return a.slot < b.slot; });
    return vanels;
}

// The field with its typo selected, in front, and the pointer where the ring
// will open.
void prepareField(TextFieldWindow& window)
{
    ASSERT_TRUE(window.isReady());
    window.select(fieldText, 11, 14);
    ASSERT_TRUE(frontWhenItIs(window.pid()));
    xdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("400")});
}

// What the X server shows at a point of the screen.
QColor screenPixel(QPoint at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

// The desktop in one colour while it lives, then the server's own again.
struct SolidDesktop {
    explicit SolidDesktop(const QColor& colour) { paint(colour.rgb() & 0xffffff); }
    ~SolidDesktop() { paint(std::nullopt); }
    static void paint(std::optional<unsigned long> pixel)
    {
        Display* display = X11Display::shared().display();
        const Window root = X11Display::shared().root();
        if (pixel)
            XSetWindowBackground(display, root, *pixel);
        else
            XSetWindowBackgroundPixmap(display, root, None);
        XClearWindow(display, root);
        XSync(display, False);
    }
};

// A borderless window over most of the screen (short of full screen, which
// would hide the flower), below the flower, that keeps the presses it is given.
struct PressesBelow : QWidget {
    std::vector<QPoint> presses;
    PressesBelow()
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(QGuiApplication::primaryScreen()->geometry().adjusted(0, 0, 0, -100));
        show();
    }
    void mousePressEvent(QMouseEvent* event) override { presses.push_back(event->globalPosition().toPoint()); }
};

// A window's place and size on the X server's screen.
QRect windowGeometry(const QString& window)
{
    QRect frame;
    const QStringList shell = programOutput(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                                        QStringLiteral("--shell"), window})
                                  .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : shell) {
        const int value = line.section(u'=', 1).toInt();
        if (line.startsWith(QStringLiteral("X=")))
            frame.moveLeft(value);
        else if (line.startsWith(QStringLiteral("Y=")))
            frame.moveTop(value);
        else if (line.startsWith(QStringLiteral("WIDTH=")))
            frame.setWidth(value);
        else if (line.startsWith(QStringLiteral("HEIGHT=")))
            frame.setHeight(value);
    }
    return frame;
}

// What the X server shows there, kept beside the views' renders.
void keepScreen(const QRect& area, const QString& name)
{
    QDir().mkpath(QStringLiteral(ORVALIN_RENDER_DIR));
    QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(QStringLiteral(ORVALIN_RENDER_DIR "/") + name + QStringLiteral(".png"));
}

void click(QPoint point)
{
    xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

TEST_F(AppRoadTest, StartsWithItsTrayIconAndTakesTheArgumentsOfALaterCopy)
{
    startApp();
    ASSERT_TRUE(waitUntil([&] { return appLog().contains(QStringLiteral("[orvalin] launch ")); }, 20s))
        << qPrintable(appLog());
    EXPECT_TRUE(waitUntil([&] { return trayHoldsTheIcon(); }, 10s)) << qPrintable(appLog());
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("store/vanels.json"))));

    QProcess later;
    later.setProcessEnvironment(environment);
    later.start(QStringLiteral(ORVALIN_APP_PROGRAM), {QStringLiteral("--settings"), QStringLiteral("General")});
    ASSERT_TRUE(later.waitForFinished(15'000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();
    EXPECT_TRUE(waitUntil([&] { return appLog().contains(QStringLiteral("[orvalin] arguments_received count=2.0")); },
                          10s))
        << qPrintable(appLog());
    EXPECT_EQ(app.state(), QProcess::Running);
}

TEST_F(AppRoadTest, TheSummonKeyOpensTheRingAndAClickedStarterWritesIntoTheWindowInFront)
{
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    const std::vector<Vanel> starters = bySlot(store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value());
    ASSERT_EQ(starters.size(), DefaultVanels::starters().size());
    TextFieldWindow window;
    ASSERT_NO_FATAL_FAILURE(prepareField(window));

    const std::optional<RuntimeSnapshot> ring = openRing();
    ASSERT_TRUE(ring) << qPrintable(appLog());
    ASSERT_EQ(ring->count, int(starters.size()));
    EXPECT_NEAR(ring->ringX, 640, 1);
    EXPECT_NEAR(ring->mainScreenHeight - ring->ringY, 400, 1);

    const std::size_t chosen = 2;
    ASSERT_TRUE(DefaultVanels::isUntouchedStarter(starters[chosen]));
    click(onScreen(*ring, ring->vanelSlots[chosen]));
    EXPECT_EQ(window.settledText(afterRun(starters[chosen])), afterRun(starters[chosen])) << qPrintable(appLog());
    EXPECT_TRUE(waitUntil([&] { return flowerSnapshot() && flowerSnapshot()->radius == 0; }, 5s));
}

// Whether a process of that id still runs (a zombie counts as ended).
bool processRuns(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = status.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName > 0 && line.mid(afterName + 2, 1) != "Z";
}

// The user's clipboard, which a run borrows and puts back, stays with the user
// once the app is gone, whether it quits or is killed: served by the app's
// keeper, or taken over by a running clipboard manager.
TEST_F(AppRoadTest, TheClipboardPutBackAfterARunOutlivesTheApp)
{
    const ClipboardItem users = {
        {QStringLiteral("text/plain"), "what the user copied"},
        {QStringLiteral("text/html"), "<b>what the user copied</b>"},
        {QStringLiteral("image/png"), QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10)},
    };
    if (!XclipClipboard::isInstalled())
        GTEST_SKIP() << "xclip is not installed";
    std::vector<bool> managerRuns{false};
    if (SettingsDaemonClipboardManager::isInstalled())
        managerRuns.push_back(true);
    for (const bool withManager : managerRuns) {
        for (const bool quits : {true, false}) {
            SCOPED_TRACE(withManager ? "with a clipboard manager" : "with no clipboard manager");
            SCOPED_TRACE(quits ? "quit from the tray" : "killed");
            std::optional<SettingsDaemonClipboardManager> manager;
            if (withManager) {
                manager.emplace();
                ASSERT_TRUE(manager->isReady()) << manager->bus.failure().toStdString();
            }
            ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
            ASSERT_TRUE(waitUntil([&] { return trayHoldsTheIcon(); }, 10s)) << qPrintable(appLog());
            const std::vector<Vanel> starters = bySlot(store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value());
            TextFieldWindow window;
            ASSERT_NO_FATAL_FAILURE(prepareField(window));
            window.ownClipboard(users);
            ASSERT_TRUE(waitUntil([] { return XclipClipboard::offered().count(QStringLiteral("text/html")) == 1; }));
            const std::map<QString, QByteArray> before = XclipClipboard::offered();

            const std::optional<RuntimeSnapshot> ring = openRing();
            ASSERT_TRUE(ring) << qPrintable(appLog());
            click(onScreen(*ring, ring->vanelSlots[2]));
            ASSERT_EQ(window.settledText(afterRun(starters[2])), afterRun(starters[2])) << qPrintable(appLog());
            // Put back, held by the app's keeper, not by the window that copied it.
            std::optional<qint64> keeper;
            ASSERT_TRUE(waitUntil([&] {
                keeper = XclipClipboard::holderProcess();
                return keeper && *keeper != window.pid() && *keeper != app.processId()
                       && XclipClipboard::offered() == before;
            })) << qPrintable(appLog());

            if (quits) {
                ASSERT_NO_FATAL_FAILURE(quitFromTray());
            } else {
                ::kill(pid_t(app.processId()), SIGKILL);
            }
            ASSERT_TRUE(app.waitForFinished(10'000)) << qPrintable(appLog());
            EXPECT_EQ(app.exitStatus(), quits ? QProcess::NormalExit : QProcess::CrashExit);
            // The manager took the clipboard over and the keeper ended; or
            // the keeper serves on.
            if (withManager) {
                EXPECT_TRUE(waitUntil([&] { return !processRuns(*keeper); }));
            } else {
                EXPECT_EQ(XclipClipboard::holderProcess(), keeper);
            }
            EXPECT_EQ(XclipClipboard::offered(), before);
            log.clear();
        }
    }
}

// Another program writes vanels.json in place, as a plain write; after the
// app's quiet period the ring holds the new vanel, which runs like the others.
TEST_F(AppRoadTest, AVanelAnotherProgramWritesShowsInTheRing)
{
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    TextFieldWindow window;
    ASSERT_NO_FATAL_FAILURE(prepareField(window));
    const std::optional<RuntimeSnapshot> before = openRing();
    ASSERT_TRUE(before);
    ASSERT_TRUE(closeRing());

    std::vector<Vanel> vanels = store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value();
    Vanel added = vanels.front();
    added.id = QUuid::createUuid();
    added.name = QStringLiteral("Written elsewhere");
    added.templateText = QStringLiteral("[elsewhere: {{selection}}]");
    added.slot = std::ranges::max(vanels, {}, &Vanel::slot).slot + 1;
    added.revision = 1;
    vanels.push_back(added);
    QFile file(store.filePath(QStringLiteral("vanels")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_GT(file.write(JSONFileStore::encode(vanels)), 0);
    file.close();

    // Until the app has taken the file in, a summon still shows the old ring.
    std::optional<RuntimeSnapshot> after;
    EXPECT_TRUE(waitUntil([&] {
        after = openRing();
        if (after && after->count == before->count + 1)
            return true;
        closeRing();
        QThread::msleep(200);
        return false;
    }, 15s)) << qPrintable(appLog());
    ASSERT_TRUE(after && after->count == before->count + 1);

    click(onScreen(*after, after->vanelSlots.back()));
    EXPECT_EQ(window.settledText(afterRun(added)).toStdString(), afterRun(added).toStdString())
        << qPrintable(appLog());
}

// Another program (a script, the user's editor) changes the summon key in
// settings.json: the running app takes it once the store folder is quiet.
TEST_F(AppRoadTest, ASummonKeyAnotherProgramWritesIsTakenWhileTheAppRuns)
{
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    TextFieldWindow window;
    ASSERT_NO_FATAL_FAILURE(prepareField(window));
    ASSERT_TRUE(openRing());
    ASSERT_TRUE(closeRing());

    Settings settings = store.load<Settings>(QStringLiteral("settings")).value();
    settings.summonShortcut = SummonShortcut::optionShiftSpace;
    ASSERT_EQ(store.save(settings, QStringLiteral("settings")), std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return openRing(QStringLiteral("alt+shift+space")).has_value(); }, 15s))
        << qPrintable(appLog());
    EXPECT_TRUE(closeRing());
    EXPECT_FALSE(openRing()) << "the old key still summons";
}

// A window that fills the screen sends the closed flower out of the way when
// the settings ask for it, and brings it back when it leaves full screen.
TEST_F(AppRoadTest, AFullScreenWindowHidesTheFlowerOnlyWhenTheChoiceSaysSo)
{
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hide in full screen" : "stay in full screen");
        storeSettings([hide](Settings& s) { s.hideFlowerInFullScreen = hide; });
        ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
        ASSERT_TRUE(waitUntil([&] { return flowerIsShown(); }, 5s));
        TextFieldWindow window;
        ASSERT_TRUE(window.isReady());
        ASSERT_TRUE(frontWhenItIs(window.pid()));

        window.showFullScreen(true);
        if (hide) {
            EXPECT_TRUE(waitUntil([&] { return !flowerIsShown(); }, 5s));
        } else {
            // Nothing to wait for: give the app the time it takes when it hides.
            waitUntil([] { return false; }, 1500ms);
            EXPECT_TRUE(flowerIsShown());
        }
        window.showFullScreen(false);
        EXPECT_TRUE(waitUntil([&] { return flowerIsShown(); }, 5s));

        app.terminate();
        ASSERT_TRUE(app.waitForFinished(5000));
        log.clear();
    }
}

// With the floating button off, the summon key shows the ring at the
// pointer; once it is closed its keys are gone: a digit reaches the field.
TEST_F(AppRoadTest, WithoutTheFloatingButtonTheSummonedRingShowsAtThePointer)
{
    storeSettings([](Settings& s) { s.presence.floatingButton = false; });
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    TextFieldWindow window;
    ASSERT_NO_FATAL_FAILURE(prepareField(window));
    EXPECT_FALSE(flowerIsShown());

    const std::optional<RuntimeSnapshot> ring = openRing();
    ASSERT_TRUE(ring) << qPrintable(appLog());
    EXPECT_NEAR(ring->ringX, 640, 1);
    EXPECT_NEAR(ring->mainScreenHeight - ring->ringY, 400, 1);
    EXPECT_TRUE(waitUntil([&] { return flowerIsShown(); }, 5s));

    ASSERT_TRUE(closeRing());
    EXPECT_TRUE(waitUntil([&] { return !flowerIsShown(); }, 5s));
    ASSERT_TRUE(frontWhenItIs(window.pid()));
    xdotool({QStringLiteral("key"), QStringLiteral("1")});
    EXPECT_EQ(window.settledText(QStringLiteral("Please fix 1 spelling")), QStringLiteral("Please fix 1 spelling"))
        << qPrintable(appLog());
}

bool endsOfItsOwnAccord(QProcess& app)
{
    return waitUntil([&] { return app.state() == QProcess::NotRunning; }, 15s) && app.exitStatus() == QProcess::NormalExit
           && app.exitCode() == 0;
}

// The settings window only hides when it is closed; quitting ends the app all the same.
TEST_F(AppRoadTest, CtrlQInTheSettingsWindowQuitsTheApp)
{
    startApp({QStringLiteral("--settings"), QStringLiteral("General")});
    std::optional<QString> settings;
    ASSERT_TRUE(waitUntil([&] { return (settings = ordinaryWindowNamed(QStringLiteral("Orvalin"))); },
                          20s))
        << qPrintable(appLog());
    // The window manager may take a moment to hand it the keyboard.
    ASSERT_TRUE(waitUntil(
        [&] {
            programOutput(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), *settings});
            return programOutput(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}).trimmed() == *settings;
        },
        10s));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")});
    EXPECT_TRUE(endsOfItsOwnAccord(app)) << qPrintable(appLog());
}

// On a desktop without a tray, the button's own menu is the way to quit.
TEST_F(AppRoadTest, WithoutATrayTheButtonsMenuQuitsTheApp)
{
    tray.terminate();
    ASSERT_TRUE(tray.waitForFinished(5000));
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    // Where the button stands is written once the flower was placed.
    ASSERT_TRUE(openRing()) << qPrintable(appLog());
    ASSERT_TRUE(closeRing());
    const std::optional<RuntimeSnapshot> flower = flowerSnapshot();
    ASSERT_TRUE(flower);
    const QPoint button = onScreen(*flower, {flower->buttonX, flower->buttonY});
    xdotool({QStringLiteral("mousemove"), QString::number(button.x()), QString::number(button.y()),
             QStringLiteral("click"), QStringLiteral("3")});
    ASSERT_TRUE(waitUntil([&] { return appLog().contains(QStringLiteral("[orvalin] button_menu ")); }, 10s))
        << flower->buttonX << ", " << flower->buttonY << " -> " << button.x() << ", " << button.y() << "\n"
        << qPrintable(appLog());
    // Shown once the menu has the pointer and the keyboard.
    waitUntil([&] { return showsWindowOfType(QStringLiteral("_NET_WM_WINDOW_TYPE_POPUP_MENU")); }, 3s);
    // "Quit Orvalin" is the menu's last item: Up from nothing highlighted reaches it.
    xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("Return")});
    EXPECT_TRUE(endsOfItsOwnAccord(app)) << qPrintable(appLog());
}


// The test server runs no compositing manager, so a see-through pixel shows
// black there. The desktop shows around the button and the open ring, inside
// the panel's square, a press there reaches the window below and closes the
// ring, and one on a vanel at once after the ring opens still runs it.
TEST_F(AppRoadTest, WithoutACompositorOnlyTheButtonAndTheRingCoverTheDesktop)
{
    const QColor desktop(40, 120, 90);
    const SolidDesktop solid(desktop);
    PressesBelow below;
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    ASSERT_TRUE(waitUntil([&] { return flowerIsShown(); }, 5s));
    const auto seen = [](QPoint at) { return screenPixel(at).rgb(); };

    xdotool({QStringLiteral("mousemove"), QStringLiteral("640"), QStringLiteral("400")});
    std::optional<RuntimeSnapshot> ring = openRing();
    ASSERT_TRUE(ring) << qPrintable(appLog());
    // The open panel: the largest of the app's windows shown.
    QRect frame;
    for (const QString& window : shownWindows())
        if (const QRect shown = windowGeometry(window); shown.width() > frame.width())
            frame = shown;
    ASSERT_GT(frame.width(), 300);
    // Its corner shows what lies below (the desktop, or the window over it),
    // as just outside it does, not black.
    const QPoint corner = frame.topLeft() + QPoint(4, 4);
    EXPECT_TRUE(waitUntil([&] { return seen(corner) == seen(frame.topLeft() - QPoint(6, 6)); }, 5s))
        << qPrintable(QColor(seen(corner)).name());
    EXPECT_NE(seen(corner), QColor(Qt::black).rgb());
    for (const RuntimeSnapshot::Slot& slot : ring->vanelSlots)
        EXPECT_NE(seen(onScreen(*ring, slot)), desktop.rgb()) << "a vanel is drawn";
    keepScreen(frame.adjusted(-20, -20, 20, 20), QStringLiteral("AppRoad_RingWithoutCompositor"));

    below.presses.clear();
    click(corner);
    EXPECT_TRUE(waitUntil([&] { return !below.presses.empty(); }, 5s)) << "the press went to the window below";
    EXPECT_TRUE(waitUntil([&] { return flowerSnapshot() && flowerSnapshot()->radius == 0; }, 5s))
        << qPrintable(appLog());

    // Back to the button alone.
    const std::optional<RuntimeSnapshot> closed = flowerSnapshot();
    ASSERT_TRUE(closed);
    const QPoint button = onScreen(*closed, {closed->buttonX, closed->buttonY});
    // The closed panel is the button's square with room for its shadow.
    const int half = int(Settings().buttonDiameter + 40) / 2;
    // Its corner shows what lies below, as just outside it does.
    const QPoint closedCorner = button + QPoint(-half + 3, -half + 3);
    const QPoint outside = button + QPoint(-half - 6, -half - 6);
    EXPECT_TRUE(waitUntil([&] { return seen(closedCorner) == seen(outside); }, 5s))
        << qPrintable(QColor(seen(closedCorner)).name());
    EXPECT_NE(seen(closedCorner), QColor(Qt::black).rgb());
    EXPECT_NE(seen(button), desktop.rgb()) << "the button is drawn";
    keepScreen(QRect(button - QPoint(half + 20, half + 20), QSize(2 * half + 40, 2 * half + 40)),
               QStringLiteral("AppRoad_ButtonWithoutCompositor"));

    // Chosen as soon as it opens: the whole ring takes presses from the start.
    const std::vector<Vanel> starters = bySlot(store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value());
    TextFieldWindow window;
    ASSERT_NO_FATAL_FAILURE(prepareField(window));
    ring = openRing();
    ASSERT_TRUE(ring) << qPrintable(appLog());
    click(onScreen(*ring, ring->vanelSlots[1]));
    EXPECT_EQ(window.settledText(afterRun(starters[1])), afterRun(starters[1])) << qPrintable(appLog());
}

} // namespace
