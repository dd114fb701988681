#include "OrvalinAppKit/Flower/RuntimeSnapshot.h"
#include "OrvalinCore/Models/Settings/Settings.h"
#include "OrvalinCore/Models/Vanels/DefaultVanels.h"
#include "OrvalinCore/Storage/JSONFileStore.h"
#include "Platform/Wayland/WaylandDesktop.h"
#include "tests/Platform/BrowserWindow.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/PlatformWayland/StandInPortal.h"
#include "tests/PlatformWayland/VirtualPointer.h"
#include "tests/Support/AppHome.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QDir>
#include <QImage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using Toolkit = TextFieldWindow::Toolkit;

const QString fieldText = QStringLiteral("Please fix teh spelling");
// The output sway-session.sh gives the compositor.
const QSize swayOutput(1280, 800);

QString afterRun(const Vanel& vanel)
{
    return QStringLiteral("Please fix ")
           + QString(vanel.templateText).replace(QStringLiteral("{{selection}}"), QStringLiteral("teh"))
           + QStringLiteral(" spelling");
}

std::vector<Vanel> bySlot(std::vector<Vanel> vanels)
{
    std::erase_if(vanels, [](const Vanel& v) { return !v.isVisible(); });
    std::stable_sort(vanels.begin(), vanels.end(), [](const Vanel& a, const Vanel& b) { return a.slot < b.slot; });
    return vanels;
}

// A window sway manages, as its tree names it.
struct SwayWindow {
    qint64 pid = 0;
    QRect rect;
    bool operator==(const SwayWindow&) const = default;
};

void PrintTo(const SwayWindow& window, std::ostream* out)
{
    *out << "pid " << window.pid << " at " << window.rect.x() << "," << window.rect.y() << " "
         << window.rect.width() << "x" << window.rect.height();
}

QJsonObject swayTree()
{
    QProcess swaymsg;
    swaymsg.start(QStringLiteral("swaymsg"), {QStringLiteral("-r"), QStringLiteral("-t"), QStringLiteral("get_tree")});
    swaymsg.waitForFinished(10000);
    return QJsonDocument::fromJson(swaymsg.readAllStandardOutput()).object();
}

void collectWindows(const QJsonObject& node, std::vector<SwayWindow>& windows)
{
    // Only a window's node carries the program behind it.
    if (node.contains(QStringLiteral("pid"))) {
        const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
        windows.push_back({node.value(QStringLiteral("pid")).toInteger(),
                           QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                                 rect.value(QStringLiteral("width")).toInt(),
                                 rect.value(QStringLiteral("height")).toInt())});
    }
    for (const QString& children : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")})
        for (const QJsonValue child : node.value(children).toArray())
            collectWindows(child.toObject(), windows);
}

std::vector<SwayWindow> swayWindows()
{
    std::vector<SwayWindow> windows;
    collectWindows(swayTree(), windows);
    return windows;
}

QSize swayLayout()
{
    const QJsonObject rect = swayTree().value(QStringLiteral("rect")).toObject();
    return {rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt()};
}

// Where two pictures of the screen differ.
QRect changedArea(const QImage& before, const QImage& after)
{
    QRect area;
    if (before.size() != after.size())
        return area;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

// The built app as a native Wayland client of the test compositor: it takes
// the Wayland road by itself, from WAYLAND_DISPLAY, with a store, state and
// session bus of its own and the debug log on. The test's own desktop pieces
// play the user's hands: its virtual keyboard presses the ring's keys.
class WaylandAppRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
        environment = appHomeEnvironment(home.path());
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        Settings settings;
        settings.summonShortcut = SummonShortcut::optionSpace;
        settings.walkthroughVersion = 4;
        settings.hasCompletedOnboarding = true;
        ASSERT_EQ(store.save(settings, QStringLiteral("settings")), std::nullopt);
    }

    void TearDown() override
    {
        if (app.state() == QProcess::NotRunning)
            return;
        app.terminate();
        if (!app.waitForFinished(5000)) {
            app.kill();
            app.waitForFinished(5000);
        }
    }

    bool startAppAndWait()
    {
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(ORVALIN_APP_PROGRAM), {});
        return app.waitForStarted()
               && waitUntil([&] { return appLog().contains(QStringLiteral("[orvalin] started ")); }, 20s);
    }

    QString appLog()
    {
        log += QString::fromUtf8(app.readAllStandardError());
        return log;
    }

    // What a desktop's key binding does: "orvalin --summon" asks the app.
    int summonCommand()
    {
        QProcess summon;
        summon.setProcessEnvironment(environment);
        summon.start(QStringLiteral(ORVALIN_APP_PROGRAM), {QStringLiteral("--summon")});
        if (!summon.waitForFinished(15000))
            return -1;
        return summon.exitCode();
    }

    std::optional<RuntimeSnapshot> flowerSnapshot()
    {
        return JSONFileStore(home.filePath(QStringLiteral("state/Orvalin"))).load<RuntimeSnapshot>(RuntimeSnapshot::fileName);
    }

    // Summons the ring; the ring once it is open and has the keyboard.
    std::optional<RuntimeSnapshot> openRing()
    {
        const qsizetype navigations = appLog().count(QStringLiteral("ring_navigation_registered"));
        if (summonCommand() != 0)
            return std::nullopt;
        std::optional<RuntimeSnapshot> snapshot;
        const bool open = waitUntil([&] {
            snapshot = flowerSnapshot();
            return snapshot && snapshot->radius > 0 && snapshot->count > 0
                   && appLog().count(QStringLiteral("ring_navigation_registered")) > navigations;
        }, 10s);
        return open ? snapshot : std::nullopt;
    }

    // Leaves one vanel on the ring, with `templateText`.
    void keepOnlyVanel(const QString& templateText, std::optional<bool> pressesReturn = std::nullopt)
    {
        std::vector<Vanel> vanels = store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value();
        Vanel only = vanels.front();
        for (Vanel& vanel : vanels) {
            vanel.isEnabled = false;
            ++vanel.revision;
        }
        only.id = QUuid::createUuid();
        only.name = QStringLiteral("Only");
        only.templateText = templateText;
        only.pressesReturn = pressesReturn;
        only.isEnabled = true;
        only.revision = 1;
        only.slot = 99;
        vanels.push_back(only);
        ASSERT_EQ(store.save(vanels, QStringLiteral("vanels")), std::nullopt);
    }

    // foot running `command`, once it is the window in front.
    void startFoot(QProcess& foot, const QString& command)
    {
        foot.start(QStringLiteral("foot"), {QStringLiteral("sh"), QStringLiteral("-c"), command});
        ASSERT_TRUE(foot.waitForStarted());
        ASSERT_TRUE(waitUntil([&] {
            const std::optional<RunningApp> front = hands.frontApp.current();
            return front && front->windowClass == QStringLiteral("foot");
        }, 10s));
    }

    // Opens the ring once the app has taken in the one vanel left on it.
    void openRingOfOne()
    {
        ASSERT_TRUE(waitUntil([&] {
            const std::optional<RuntimeSnapshot> ring = openRing();
            if (ring && ring->count == 1)
                return true;
            hands.keys.pressKey(XK_Escape, KeySender::Modifier::none);
            ringClosed();
            return false;
        }, 20s)) << qPrintable(appLog());
    }

    // What the shell in foot wrote to `path`, once a line has ended there.
    static QString linesWritten(const QString& path)
    {
        QString written;
        waitUntil([&] {
            QFile file(path);
            written = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
            return written.contains(u'\n');
        });
        return written;
    }

    bool ringClosed()
    {
        return waitUntil([&] {
            const auto snapshot = flowerSnapshot();
            return snapshot && snapshot->radius == 0;
        }, 10s);
    }

    // The whole output as grim takes it, kept beside the views' renders.
    QString screenshot(const QString& name)
    {
        QDir().mkpath(QStringLiteral(ORVALIN_RENDER_DIR));
        const QString path = QStringLiteral(ORVALIN_RENDER_DIR "/") + name + QStringLiteral(".png");
        QProcess grim;
        grim.start(QStringLiteral("grim"), {path});
        grim.waitForFinished(15000);
        return grim.exitCode() == 0 ? path : QString();
    }

    // The screen once it stops changing with the pointer at `point` (the
    // compositor draws the pointer into the picture).
    bool settleWithPointerAt(VirtualPointer& pointer, QPoint point, QImage& still)
    {
        EXPECT_TRUE(pointer.moveTo(point));
        still = QImage();
        return waitUntil([&] {
            const QImage shot(screenshot(QStringLiteral("menu-before")));
            const bool settled = !shot.isNull() && shot == still;
            still = shot;
            return settled;
        }, 10s);
    }

    // Right-clicks at `point`: where the menu shows, once it shows whole at
    // the size the app logged for this opening, against the settled screen.
    QRect openMenuAt(VirtualPointer& pointer, QPoint point, const QImage& still, const QString& shot)
    {
        const qsizetype opened = appLog().count(QStringLiteral("menu_popup "));
        EXPECT_TRUE(pointer.moveTo(point));
        EXPECT_TRUE(pointer.click(Qt::RightButton));
        QRect menu;
        const QRegularExpression logged(QStringLiteral("menu_popup height=(\\d+)\\S* width=(\\d+)"));
        QSize size;
        waitUntil([&] {
            // The size this opening logged, not an earlier one's.
            QRegularExpressionMatch match;
            for (QRegularExpressionMatchIterator all = logged.globalMatch(appLog()); all.hasNext();)
                match = all.next();
            if (appLog().count(QStringLiteral("menu_popup ")) <= opened || !match.hasMatch())
                return false;
            size = QSize(match.captured(2).toInt(), match.captured(1).toInt());
            menu = changedArea(still, QImage(screenshot(shot)));
            return menu.size() == size;
        }, 10s);
        EXPECT_EQ(menu.size(), size) << "the menu was not seen whole: " << qPrintable(appLog());
        return menu;
    }

    // The screen is the settled one again, with the pointer back at `point`.
    bool menuClosedAt(VirtualPointer& pointer, QPoint point, const QImage& still)
    {
        EXPECT_TRUE(pointer.moveTo(point));
        return waitUntil(
            [&] { return changedArea(still, QImage(screenshot(QStringLiteral("menu-closed")))).isEmpty(); }, 10s);
    }

    // With the user's own clipboard in another program and a selection made
    // by `select`: the summon command opens the ring at the button, a digit
    // chooses the third starter, its text replaces the selection (as
    // `settledText` shows it) and the clipboard is the user's again, type
    // for type. The open ring is kept as a screenshot named `shot`.
    void chooseAStarterOnTheSelection(const QString& shot, const std::function<void()>& select,
                                      const std::function<QString(const QString&)>& settledText)
    {
        const std::vector<Vanel> starters = bySlot(store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value());
        ASSERT_EQ(starters.size(), DefaultVanels::starters().size());
        // A GTK 3 program that owns the clipboard stops serving it once it
        // takes the primary selection, so the copy is another program's.
        hands.clipboard.offerExactly({{QStringLiteral("text/plain"), QStringLiteral("text/plain"), 8,
                                       QByteArrayLiteral("the user's own")},
                                      {QStringLiteral("text/html"), QStringLiteral("text/html"), 8,
                                       QByteArrayLiteral("<i>the user's own</i>")}});
        const std::optional<ExactContents> clipboardBefore = hands.clipboard.exactContents();
        ASSERT_TRUE(clipboardBefore && clipboardBefore->whole && clipboardBefore->targets.size() == 2);
        ASSERT_NO_FATAL_FAILURE(select());
        const QImage beforeRing(screenshot(shot + QStringLiteral("-before")));
        ASSERT_FALSE(beforeRing.isNull());

        const std::optional<RuntimeSnapshot> ring = openRing();
        ASSERT_TRUE(ring) << qPrintable(appLog());
        EXPECT_EQ(ring->count, int(starters.size()));
        // The pointer is not ours to know over another window: the ring opens
        // at the button, moved in from the screen's edge as far as it needs.
        EXPECT_NEAR(ring->ringY, ring->buttonY, 1);
        EXPECT_LE(ring->ringX, ring->buttonX);
        EXPECT_GT(ring->ringX, ring->buttonX - ring->radius - 60);
        // The ring is drawn above the window in front: where its first vanel
        // stands, the screen changes once the opening has been painted.
        ASSERT_FALSE(ring->vanelSlots.empty());
        const QPoint vanel = QPointF(ring->vanelSlots.front().x, ring->mainScreenHeight - ring->vanelSlots.front().y).toPoint();
        EXPECT_TRUE(waitUntil([&] {
            const QImage shown(screenshot(shot));
            return !shown.isNull() && shown.pixel(vanel) != beforeRing.pixel(vanel);
        }, 5s)) << "the ring was not seen above the window";

        // The ring has the keyboard: a digit chooses, and the keyboard goes
        // back to the app in front for the run.
        const std::size_t chosen = 2;
        ASSERT_TRUE(DefaultVanels::isUntouchedStarter(starters[chosen]));
        hands.keys.pressKey(XK_3, KeySender::Modifier::none);
        EXPECT_EQ(settledText(afterRun(starters[chosen])).toStdString(), afterRun(starters[chosen]).toStdString())
            << qPrintable(appLog());
        EXPECT_TRUE(ringClosed());
        screenshot(shot + QStringLiteral("-after"));
        std::optional<ExactContents> clipboardAfter;
        waitUntil([&] {
            return !hands.selections.ownOfferIsCurrent(DataControlSelections::Which::clipboard)
                   && (clipboardAfter = hands.clipboard.exactContents()) == clipboardBefore;
        });
        EXPECT_EQ(clipboardAfter, clipboardBefore) << qPrintable(appLog());
        EXPECT_FALSE(hands.selections.ownOfferIsCurrent(DataControlSelections::Which::clipboard));
    }

    PrivateSessionBus bus;
    TemporaryFolder home;
    JSONFileStore store{home.filePath(QStringLiteral("store"))};
    QProcessEnvironment environment;
    QProcess app;
    QString log;
    WaylandDesktop hands;
};

class WaylandAppFieldTest : public WaylandAppRoadTest, public ::testing::WithParamInterface<Toolkit> {};

TEST_P(WaylandAppFieldTest, TheSummonCommandOpensTheRingAndAChosenVanelReplacesTheSelection)
{
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    // The compositor binds the summon key itself: the app says so rather than
    // fail in silence.
    EXPECT_TRUE(appLog().contains(QStringLiteral("summon_refused reason=3"))) << qPrintable(appLog());
    TextFieldWindow field(GetParam());
    ASSERT_TRUE(field.isReady());
    ASSERT_NO_FATAL_FAILURE(chooseAStarterOnTheSelection(
        QStringLiteral("wayland-ring-") + QString::fromStdString(TextFieldWindow::toolkitName({GetParam(), 0})),
        [&] { field.select(fieldText, 11, 14); }, [&](const QString& expected) { return field.settledText(expected); }));
}

INSTANTIATE_TEST_SUITE_P(Wayland, WaylandAppFieldTest, ::testing::Values(Toolkit::qt, Toolkit::gtk),
                         TextFieldWindow::toolkitName);

// A press on a petal as soon as the app says the ring is open lands on the
// ring, not on the window below it: by then the compositor has taken in the
// ring's size. A user in a hurry does it again and again.
TEST_F(WaylandAppRoadTest, APetalPressedAsSoonAsTheRingIsOpenRunsItsVanel)
{
    // Before the app starts, so that it knows the seat has a pointer.
    VirtualPointer pointer(swayOutput);
    ASSERT_TRUE(pointer.isAvailable()) << qPrintable(pointer.error());
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    ASSERT_NO_FATAL_FAILURE(keepOnlyVanel(QStringLiteral("[{{selection}}]"), false));
    TextFieldWindow field(Toolkit::qt);
    ASSERT_TRUE(field.isReady());
    ASSERT_NO_FATAL_FAILURE(openRingOfOne());
    hands.keys.pressKey(XK_Escape, KeySender::Modifier::none);
    ASSERT_TRUE(ringClosed());

    // A press that reached the field would have undone its selection too.
    const QString expected = QStringLiteral("Please fix [teh] spelling");
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        field.select(fieldText, 11, 14);
        // Over the field, where the ring is not.
        ASSERT_TRUE(pointer.moveTo(QPoint(swayOutput.width() / 4, swayOutput.height() / 2)));
        const qsizetype opened = appLog().count(QStringLiteral("ring_open"));
        ASSERT_EQ(summonCommand(), 0);
        std::optional<RuntimeSnapshot> ring;
        ASSERT_TRUE(waitUntil([&] {
            if (appLog().count(QStringLiteral("ring_open")) <= opened)
                return false;
            ring = flowerSnapshot();
            return ring && ring->radius > 0 && ring->count == 1;
        }, 10s)) << qPrintable(appLog());
        const RuntimeSnapshot::Slot& petal = ring->vanelSlots.front();
        ASSERT_TRUE(pointer.moveTo(QPointF(petal.x, ring->mainScreenHeight - petal.y).toPoint()));
        ASSERT_TRUE(pointer.click(Qt::LeftButton));
        ASSERT_TRUE(waitUntil([&] { return appLog().count(QStringLiteral("execution_ok")) == round; }, 10s))
            << "the press did not reach the ring\n" << qPrintable(appLog());
        EXPECT_EQ(field.settledText(expected).toStdString(), expected.toStdString()) << qPrintable(appLog());
        ASSERT_TRUE(ringClosed());
    }
}

// What the app gave back after a run stays on the clipboard, type for type,
// once the app is gone, whether it quit or was killed.
class WaylandAppEndTest : public WaylandAppRoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WaylandAppEndTest, TheClipboardGivenBackOutlivesTheApp)
{
    const bool killed = GetParam();
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    TextFieldWindow field(Toolkit::qt);
    ASSERT_TRUE(field.isReady());
    ASSERT_NO_FATAL_FAILURE(chooseAStarterOnTheSelection(
        QStringLiteral("wayland-ring-before-the-app-ends"), [&] { field.select(fieldText, 11, 14); },
        [&](const QString& expected) { return field.settledText(expected); }));
    const std::optional<ExactContents> given = hands.clipboard.exactContents();
    ASSERT_TRUE(given && given->whole && given->targets.size() == 2);

    if (killed)
        app.kill();
    else
        app.terminate();
    ASSERT_TRUE(app.waitForFinished(10000));
    // Read by another program, as a user's paste would.
    QProcess paste;
    paste.start(QStringLiteral("wl-paste"), {QStringLiteral("--list-types")});
    ASSERT_TRUE(paste.waitForFinished(10000));
    QStringList types = QString::fromUtf8(paste.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    types.sort();
    EXPECT_EQ(types, (QStringList{QStringLiteral("text/html"), QStringLiteral("text/plain")}));
    EXPECT_EQ(hands.clipboard.exactContents(), given);
    EXPECT_FALSE(hands.selections.ownOfferIsCurrent(DataControlSelections::Which::clipboard));
}

INSTANTIATE_TEST_SUITE_P(Wayland, WaylandAppEndTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& ending) {
                             return std::string(ending.param ? "Killed" : "Quit");
                         });

// The vanel runs while the ring still has the keyboard, where a Ctrl+C would
// reach the ring, not the field: the selection is read from the primary
// selection the field made. The field copies only long after a Ctrl+C, so a
// copy could not stand in for that read.
TEST_F(WaylandAppRoadTest, TheSelectionIsReadFromThePrimarySelectionWhileTheRingHasTheKeyboard)
{
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    TextFieldWindow field(Toolkit::gtk);
    ASSERT_TRUE(field.isReady());
    field.copyLate(8s);
    ASSERT_NO_FATAL_FAILURE(chooseAStarterOnTheSelection(
        QStringLiteral("wayland-ring-gtk-primary"),
        [&] {
            // GTK makes every selection of a text view the primary selection.
            field.select(fieldText, 11, 14);
            ASSERT_TRUE(waitUntil([&] { return hands.primary.plainText() == QStringLiteral("teh"); }));
        },
        [&](const QString& expected) { return field.settledText(expected); }));
}

// With the desktop's global shortcuts on its bus, the app names itself to
// the portal before any other call of its, binds the summon key under that
// name, and the desktop's press of the key opens the ring.
TEST_F(WaylandAppRoadTest, TheAppNamesItselfToThePortalFirstAndThePortalsShortcutOpensTheRing)
{
    StandInPortal portal(QDBusConnection::connectToBus(bus.address(), QStringLiteral("app road stand-in portal")),
                         {{StandInPortal::shortcutsInterface, 1}, {StandInPortal::registryInterface, 1}});
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    ASSERT_TRUE(waitUntil([&] { return !portal.held.empty(); })) << qPrintable(appLog());
    EXPECT_FALSE(appLog().contains(QStringLiteral("summon_refused"))) << qPrintable(appLog());

    const QString created = StandInPortal::shortcutsInterface + QStringLiteral(".CreateSession");
    const auto session = std::find_if(portal.calls.begin(), portal.calls.end(),
                                      [&](const auto& call) { return call.second == created; });
    ASSERT_NE(session, portal.calls.end());
    const auto first = std::find_if(portal.calls.begin(), portal.calls.end(),
                                    [&](const auto& call) { return call.first == session->first; });
    EXPECT_EQ(first->second, StandInPortal::registryInterface + QStringLiteral(".Register"));
    EXPECT_EQ(portal.appIDs[session->first], QStringLiteral("com.orvalin.Orvalin"));
    ASSERT_EQ(portal.sessionApps.size(), 1u);
    EXPECT_EQ(portal.sessionApps.begin()->second, QStringLiteral("com.orvalin.Orvalin"));

    const QString shortcut = portal.held.begin()->first;
    portal.press(portal.sessionApps.begin()->first, shortcut, true);
    portal.press(portal.sessionApps.begin()->first, shortcut, false);
    EXPECT_TRUE(waitUntil([&] {
        const auto snapshot = flowerSnapshot();
        return snapshot && snapshot->radius > 0;
    })) << qPrintable(appLog());
}

TEST_F(WaylandAppRoadTest, AChosenVanelReplacesTheSelectionInFirefox)
{
    if (const QString absent = BrowserWindow::absentBecause(); !absent.isEmpty())
        GTEST_SKIP() << absent.toStdString();
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    // Firefox as a Wayland client: its page's window found by its title.
    const BrowserWindow::Desk desk{
        [this] {
            for (const ForeignToplevels::Toplevel& toplevel : hands.toplevels.all())
                if (toplevel.title.startsWith(QLatin1String("[[")))
                    return toplevel.id;
            return quint64(0);
        },
        [this](quint64 window) {
            const std::optional<ForeignToplevels::Toplevel> toplevel = hands.toplevels.byID(window);
            return toplevel ? toplevel->title : QString();
        },
        [this](quint64 window) {
            return hands.activator.activate(0, window) && waitUntil([&] {
                       const std::optional<RunningApp> front = hands.frontApp.current();
                       return front && front->window == window;
                   });
        }};
    BrowserWindow browser(false, desk);
    ASSERT_TRUE(browser.isReady());
    ASSERT_NO_FATAL_FAILURE(chooseAStarterOnTheSelection(
        QStringLiteral("wayland-ring-firefox"),
        [&] {
            // Selected by the keyboard, as a user would: the browser then
            // makes it the primary selection, which the app reads.
            ASSERT_TRUE(browser.select(BrowserWindow::Field::textArea, fieldText, 11, 11));
            for (int i = 0; i < 3; ++i)
                hands.keys.pressKey(XK_Right, KeySender::Modifier::shift);
            ASSERT_TRUE(waitUntil([&] { return hands.primary.plainText() == QStringLiteral("teh"); }));
        },
        [&](const QString& expected) { return browser.settledText(expected).value_or(QString()); }));
}

// A terminal's selection is read from the primary selection it made; a
// second run straight after the first, on the same selection still
// highlighted, gets it too.
TEST_F(WaylandAppRoadTest, TwoRunsInARowOnAFootSelectionBothGetIt)
{
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    ASSERT_NO_FATAL_FAILURE(keepOnlyVanel(QStringLiteral("[{{selection}}]"), true));
    const QString typed = home.filePath(QStringLiteral("typed.txt"));
    QProcess foot;
    ASSERT_NO_FATAL_FAILURE(
        startFoot(foot, QStringLiteral("echo 'Please fix teh spelling'; cat > '%1'").arg(typed)));
    // foot's search selects the match and makes it the primary selection.
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(typed); }, 10s));
    hands.keys.pressKey(XK_r, KeySender::Modifier::controlShift);
    for (const quint32 key : {XK_t, XK_e, XK_h})
        hands.keys.pressKey(key, KeySender::Modifier::none);
    hands.keys.pressKey(XK_Return, KeySender::Modifier::none);
    ASSERT_TRUE(waitUntil([&] { return hands.primary.plainText() == QStringLiteral("teh"); }));

    for (int run = 1; run <= 2; ++run) {
        ASSERT_NO_FATAL_FAILURE(openRingOfOne());
        hands.keys.pressKey(XK_1, KeySender::Modifier::none);
        ASSERT_TRUE(waitUntil([&] { return appLog().count(QStringLiteral("execution_ok")) == run; }, 10s))
            << qPrintable(appLog());
        ASSERT_TRUE(ringClosed());
    }
    QString written;
    waitUntil([&] {
        QFile file(typed);
        written = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        return written.count(u'\n') >= 2;
    });
    EXPECT_EQ(written.toStdString(), "[teh]\n[teh]\n") << qPrintable(appLog());
    foot.terminate();
    foot.waitForFinished(5000);
}

TEST_F(WaylandAppRoadTest, EscapeClosesTheRingAndAVanelRunsIntoFoot)
{
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    ASSERT_NO_FATAL_FAILURE(keepOnlyVanel(QStringLiteral("hello from the ring ✓")));
    const QString typed = home.filePath(QStringLiteral("typed.txt"));
    QProcess foot;
    ASSERT_NO_FATAL_FAILURE(startFoot(foot, QStringLiteral("cat > '%1'").arg(typed)));
    // Until the app has taken the new vanels in, the ring holds the old ones.
    ASSERT_NO_FATAL_FAILURE(openRingOfOne());
    hands.keys.pressKey(XK_1, KeySender::Modifier::none);
    ASSERT_TRUE(waitUntil([&] { return appLog().contains(QStringLiteral("execution_ok")); }, 10s))
        << qPrintable(appLog());
    // The shell reads the pasted line once it ends.
    hands.keys.pressKey(XK_Return, KeySender::Modifier::none);
    const QString written = linesWritten(typed);
    // The first line is the vanel's text, whole; Returns may follow it (the
    // vanel's own, where the settings send right away, and ours).
    EXPECT_EQ(written.section(u'\n', 0, 0).toStdString(), "hello from the ring ✓") << qPrintable(appLog());
    foot.terminate();
    foot.waitForFinished(5000);
}

// The flower's right-click menu is a popup of the flower: it takes no tile
// from the user's window, opens at the press and wholly on the screen (the
// flower stands near its right edge, so the menu opens to the left), takes
// the keys while open, closes on a press in another program's window or on
// Escape, gives the keyboard back, and its items run.
TEST_F(WaylandAppRoadTest, TheFlowersMenuIsAPopupBesideTheFlowerThatTakesNoTile)
{
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    const QString typed = home.filePath(QStringLiteral("typed.txt"));
    QProcess foot;
    // The terminal's cursor, drawn otherwise as the keyboard comes and goes,
    // is hidden: the screen changes only where the menu shows.
    ASSERT_NO_FATAL_FAILURE(startFoot(foot, QStringLiteral("printf '\\033[?25l'; cat > '%1'").arg(typed)));
    // Where the flower stands is written once it has opened.
    ASSERT_TRUE(openRing()) << qPrintable(appLog());
    hands.keys.pressKey(XK_Escape, KeySender::Modifier::none);
    ASSERT_TRUE(ringClosed());
    const std::optional<RuntimeSnapshot> flower = flowerSnapshot();
    ASSERT_TRUE(flower);
    const std::vector<SwayWindow> windows = swayWindows();
    ASSERT_EQ(windows.size(), 1u);
    const QSize layout = swayLayout();
    const QRect output(QPoint(0, 0), layout);
    const QPoint hub = QPointF(flower->buttonX, flower->mainScreenHeight - flower->buttonY).toPoint();
    ASSERT_TRUE(output.contains(hub));

    VirtualPointer pointer(layout);
    ASSERT_TRUE(pointer.isAvailable()) << qPrintable(pointer.error());
    QImage still;
    const auto settle = [&] { return settleWithPointerAt(pointer, hub, still); };
    ASSERT_TRUE(settle());
    const auto openMenu = [&](const QString& shot) { return openMenuAt(pointer, hub, still, shot); };
    const auto menuClosed = [&] { return menuClosedAt(pointer, hub, still); };

    const QRect menu = openMenu(QStringLiteral("flower-menu"));
    EXPECT_TRUE(output.contains(menu)) << menu.x() << "," << menu.y() << " " << menu.width() << "x" << menu.height();
    // It hangs from the press: the pressed point lies on its edge.
    EXPECT_TRUE(menu.adjusted(-2, -2, 2, 2).contains(hub) && !menu.adjusted(2, 2, -2, -2).contains(hub))
        << menu.x() << "," << menu.y() << " " << menu.width() << "x" << menu.height();
    EXPECT_EQ(swayWindows(), windows) << "the menu took a tile";

    // A press in the user's window closes it; the window keeps its place.
    const QPoint away(windows.front().rect.x() + 40, windows.front().rect.center().y());
    ASSERT_FALSE(menu.contains(away));
    ASSERT_TRUE(pointer.moveTo(away));
    ASSERT_TRUE(pointer.click(Qt::LeftButton));
    EXPECT_TRUE(menuClosed()) << qPrintable(appLog());
    EXPECT_EQ(swayWindows(), windows);

    // It opens again after that, and its items work. The line that binds the
    // key names the program's path, which would make the menu as wide as the
    // screen: the menu's second line copies it.
    const QRect reopened = openMenu(QStringLiteral("flower-menu-again"));
    ASSERT_FALSE(reopened.isEmpty());
    EXPECT_LT(reopened.width(), layout.width() / 2);
    ASSERT_TRUE(pointer.moveTo(QPoint(reopened.center().x(), reopened.top() + 37)));
    ASSERT_TRUE(pointer.click(Qt::LeftButton));
    std::optional<QString> copied;
    EXPECT_TRUE(waitUntil([&] {
        copied = hands.clipboard.plainText();
        return copied && copied->startsWith(QStringLiteral("bindsym Mod1+space exec /"))
               && copied->endsWith(QStringLiteral(" --summon"));
    }, 10s)) << qPrintable(copied.value_or(QStringLiteral("(nothing)")));
    EXPECT_TRUE(menuClosed()) << qPrintable(appLog());

    // Escape closes it, and the keys go back to the user's window.
    ASSERT_FALSE(openMenu(QStringLiteral("flower-menu-escape")).isEmpty());
    hands.keys.pressKey(XK_Escape, KeySender::Modifier::none);
    EXPECT_TRUE(menuClosed()) << qPrintable(appLog());
    for (const QChar character : QStringLiteral("back"))
        hands.keys.typeCharacter(character);
    hands.keys.pressKey(XK_Return, KeySender::Modifier::none);
    const QString written = linesWritten(typed);
    EXPECT_EQ(written.toStdString(), "back\n") << qPrintable(appLog());
    ASSERT_TRUE(settle());

    // A submenu opens as a popup of the menu, beside it and on the screen.
    const QRect again = openMenu(QStringLiteral("flower-menu-submenu"));
    ASSERT_FALSE(again.isEmpty());
    const qsizetype popups = appLog().count(QStringLiteral("menu_popup "));
    QRect both;
    for (int step = 0; step < 12 && appLog().count(QStringLiteral("menu_popup ")) == popups; ++step) {
        hands.keys.pressKey(XK_Down, KeySender::Modifier::none);
        hands.keys.pressKey(XK_Right, KeySender::Modifier::none);
        waitUntil([&] { return appLog().count(QStringLiteral("menu_popup ")) > popups; }, 500ms);
    }
    EXPECT_TRUE(waitUntil([&] {
        both = changedArea(still, QImage(screenshot(QStringLiteral("flower-menu-submenu"))));
        return both.contains(again) && both != again;
    }, 10s)) << qPrintable(appLog());
    EXPECT_TRUE(output.contains(both));
    EXPECT_EQ(swayWindows(), windows) << "the submenu took a tile";
    hands.keys.pressKey(XK_Escape, KeySender::Modifier::none);
    hands.keys.pressKey(XK_Escape, KeySender::Modifier::none);
    EXPECT_TRUE(menuClosed()) << qPrintable(appLog());

    // Its last item, chosen with the pointer, quits the app.
    const QRect last = openMenu(QStringLiteral("flower-menu-quit"));
    ASSERT_FALSE(last.isEmpty());
    ASSERT_TRUE(pointer.moveTo(QPoint(last.center().x(), last.bottom() - 10)));
    ASSERT_TRUE(pointer.click(Qt::LeftButton));
    EXPECT_TRUE(app.waitForFinished(10000)) << qPrintable(appLog());
    EXPECT_EQ(swayWindows(), windows);
    foot.terminate();
    foot.waitForFinished(5000);
}

// A vanel's menu on the open ring is a popup of the ring: it takes no tile
// from the user's window and opens at the press, wholly on the screen. As on
// X11, the keys go to it while it is open (Escape closes it, not the ring)
// and to the ring again once it has closed; its items run, by key or by
// pointer: a copy joins the open ring, a hidden vanel leaves it, and Edit
// closes the ring for the editor.
TEST_F(WaylandAppRoadTest, AVanelsMenuIsAPopupOfTheRingBesideThePressThatTakesNoTile)
{
    // A hover's tooltip would change the screen the menu is found on.
    Settings settings = store.load<Settings>(QStringLiteral("settings")).value();
    settings.showsPreviewOnHover = false;
    ASSERT_EQ(store.save(settings, QStringLiteral("settings")), std::nullopt);
    // Before the app starts, so that it knows the seat has a pointer.
    VirtualPointer pointer(swayOutput);
    ASSERT_TRUE(pointer.isAvailable()) << qPrintable(pointer.error());
    ASSERT_TRUE(startAppAndWait()) << qPrintable(appLog());
    ASSERT_NO_FATAL_FAILURE(keepOnlyVanel(QStringLiteral("[{{selection}}]"), false));
    const QString typed = home.filePath(QStringLiteral("typed.txt"));
    QProcess foot;
    ASSERT_NO_FATAL_FAILURE(startFoot(foot, QStringLiteral("printf '\\033[?25l'; cat > '%1'").arg(typed)));
    const std::vector<SwayWindow> windows = swayWindows();
    ASSERT_EQ(windows.size(), 1u);
    const QRect output(QPoint(0, 0), swayLayout());
    const auto vanelsNamed = [&](const QString& name) {
        const std::vector<Vanel> vanels =
            store.load<std::vector<Vanel>>(QStringLiteral("vanels")).value_or(std::vector<Vanel>{});
        return std::count_if(vanels.begin(), vanels.end(),
                             [&](const Vanel& v) { return v.isVisible() && v.name == name; });
    };
    const auto petal = [](const RuntimeSnapshot& ring, std::size_t index) {
        const RuntimeSnapshot::Slot& slot = ring.vanelSlots.at(index);
        return QPointF(slot.x, ring.mainScreenHeight - slot.y).toPoint();
    };
    const auto ringShows = [&](int count) {
        return waitUntil([&] {
            const std::optional<RuntimeSnapshot> ring = flowerSnapshot();
            return ring && ring->radius > 0 && ring->count == count;
        }, 10s);
    };

    ASSERT_NO_FATAL_FAILURE(openRingOfOne());
    const QPoint only = petal(*flowerSnapshot(), 0);
    QImage still;
    ASSERT_TRUE(settleWithPointerAt(pointer, only, still));
    const QRect menu = openMenuAt(pointer, only, still, QStringLiteral("ring-vanel-menu"));
    EXPECT_TRUE(output.contains(menu)) << menu.x() << "," << menu.y() << " " << menu.width() << "x" << menu.height();
    EXPECT_TRUE(menu.adjusted(-2, -2, 2, 2).contains(only) && !menu.adjusted(2, 2, -2, -2).contains(only))
        << menu.x() << "," << menu.y() << " " << menu.width() << "x" << menu.height();
    EXPECT_EQ(swayWindows(), windows) << "the menu took a tile";

    hands.keys.pressKey(XK_Escape, KeySender::Modifier::none);
    EXPECT_TRUE(menuClosedAt(pointer, only, still)) << qPrintable(appLog());
    EXPECT_TRUE(ringShows(1)) << "Escape closed the ring, not the menu";

    // Duplicate, the second item, by its keys.
    ASSERT_FALSE(openMenuAt(pointer, only, still, QStringLiteral("ring-vanel-menu-keys")).isEmpty());
    hands.keys.pressKey(XK_Down, KeySender::Modifier::none);
    hands.keys.pressKey(XK_Down, KeySender::Modifier::none);
    hands.keys.pressKey(XK_Return, KeySender::Modifier::none);
    EXPECT_TRUE(waitUntil([&] { return vanelsNamed(QStringLiteral("Only copy")) == 1; }, 10s)) << qPrintable(appLog());
    EXPECT_TRUE(ringShows(2)) << qPrintable(appLog());
    EXPECT_EQ(swayWindows(), windows);
    // The ring has its keys back.
    hands.keys.pressKey(XK_Escape, KeySender::Modifier::none);
    EXPECT_TRUE(ringClosed()) << qPrintable(appLog());

    // Hide, the last item, by the pointer, on the copy.
    std::optional<RuntimeSnapshot> ring = openRing();
    ASSERT_TRUE(ring && ring->count == 2) << qPrintable(appLog());
    const QPoint copy = petal(*ring, 1);
    ASSERT_TRUE(settleWithPointerAt(pointer, copy, still));
    const QRect copyMenu = openMenuAt(pointer, copy, still, QStringLiteral("ring-vanel-menu-hide"));
    ASSERT_FALSE(copyMenu.isEmpty());
    EXPECT_TRUE(output.contains(copyMenu));
    ASSERT_TRUE(pointer.moveTo(QPoint(copyMenu.center().x(), copyMenu.bottom() - 10)));
    ASSERT_TRUE(pointer.click(Qt::LeftButton));
    EXPECT_TRUE(waitUntil([&] { return vanelsNamed(QStringLiteral("Only copy")) == 0; }, 10s)) << qPrintable(appLog());
    EXPECT_TRUE(ringShows(1)) << qPrintable(appLog());
    EXPECT_EQ(vanelsNamed(QStringLiteral("Only")), 1);

    // Edit, the first item, closes the ring and opens the editor.
    ring = flowerSnapshot();
    ASSERT_TRUE(ring && ring->count == 1);
    const QPoint left = petal(*ring, 0);
    ASSERT_TRUE(settleWithPointerAt(pointer, left, still));
    const QRect editMenu = openMenuAt(pointer, left, still, QStringLiteral("ring-vanel-menu-edit"));
    ASSERT_FALSE(editMenu.isEmpty());
    ASSERT_TRUE(pointer.moveTo(QPoint(editMenu.center().x(), editMenu.top() + 12)));
    ASSERT_TRUE(pointer.click(Qt::LeftButton));
    EXPECT_TRUE(ringClosed()) << qPrintable(appLog());
    EXPECT_TRUE(waitUntil([&] {
        const std::vector<SwayWindow> now = swayWindows();
        return std::any_of(now.begin(), now.end(), [&](const SwayWindow& w) { return w.pid == app.processId(); });
    }, 10s)) << "no editor came: " << qPrintable(appLog());
    foot.terminate();
    foot.waitForFinished(5000);
}

} // namespace
