/*
 * Checks how a summon shortcut is bound through the desktop's global shortcuts portal, and how
 * presses, later changes and refusals come back. Each test has a private session bus, mostly with
 * a StandInPortal playing the desktop on one connection and GlobalShortcutsPortal as the app on
 * another. The first tests go through WaylandHotKeys, which numbers its shortcuts, and the later
 * ones talk to the portal object directly by text id. Answers arrive over the bus after the call
 * that asked for them, so the tests set their callbacks first and then wait with waitUntil before
 * they look.
 */
#include "Platform/Portal/GlobalShortcutsPortal.h"
#include "Platform/Wayland/LayerShell.h"
#include "Platform/Wayland/WaylandHotKeys.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/PlatformWayland/StandInPortal.h"
#include "tests/Support/PrivateSessionBus.h"


#include <gtest/gtest.h>

#include <X11/keysym.h>

namespace {

const QString portalPath = StandInPortal::portalPath;

std::map<QString, uint> shortcutsOnly()
{
    return {{StandInPortal::shortcutsInterface, 1}};
}

// One call of onEvent. The defaulted comparison lets a test compare the whole run of presses and
// releases, order included.
struct Press {
    quint32 id;
    bool pressed;
    bool operator==(const Press&) const = default;
};

TEST(GlobalShortcutsPortalTest, TheSummonShortcutIsBoundThroughThePortalAndItsPressesCome)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("stand-in-portal")),
                          shortcutsOnly());
    GlobalShortcutsPortal portal(QDBusConnection::connectToBus(bus.address(), QStringLiteral("app")));
    ASSERT_TRUE(portal.isOffered());
    LayerShell noShell;
    WaylandHotKeys keys(noShell, WaylandHotKeys::Desktop::hyprland, &portal);
    std::vector<Press> presses;
    keys.onEvent = [&](quint32 id, bool pressed) { presses.push_back({id, pressed}); };

    // The number 7 goes to the portal as the text "7" and comes back as a number with the presses.
    // Control, Alt and XK_space together become the trigger CTRL+ALT+space.
    const HotKeys::Registration registered = keys.registerHotKey(XK_space, HotKeys::control | HotKeys::alt, 7);
    EXPECT_FALSE(registered.refusal);
    ASSERT_TRUE(waitUntil([&] { return !standIn.held.empty(); }));
    EXPECT_EQ(standIn.held.begin()->first, QStringLiteral("7"));
    EXPECT_EQ(standIn.preferredTriggers, std::vector<QString>{QStringLiteral("CTRL+ALT+space")});
    ASSERT_EQ(standIn.openSessions.size(), 1u);
    const QString session = *standIn.openSessions.begin();

    // Another program's session shares the signal; its presses are not ours.
    standIn.press(portalPath + QStringLiteral("/session/other/x"), QStringLiteral("7"), true);
    // These go out after the other session's press. Had that one been taken, the list would begin
    // with two presses of 7 and fail the comparison below.
    standIn.press(session, QStringLiteral("7"), true);
    standIn.press(session, QStringLiteral("7"), false);
    ASSERT_TRUE(waitUntil([&] { return presses.size() >= 2; }));
    EXPECT_EQ(presses, (std::vector<Press>{{7, true}, {7, false}}));

    // Unregistered, the shortcut's presses are dropped.
    keys.unregisterHotKey(registered.ref);
    standIn.press(session, QStringLiteral("7"), true);
    // A dropped press gives nothing to wait for. The condition is never true, so this runs the
    // event loop for the full 200 ms, in which a press let through by mistake would show up.
    waitUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(presses.size(), 2u);
}

TEST(GlobalShortcutsPortalTest, TheDesktopsLaterRefusalReachesTheHotKeysUser)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("stand-in-portal-refusing")),
                          shortcutsOnly());
    standIn.refuseBinding = true;
    GlobalShortcutsPortal portal(QDBusConnection::connectToBus(bus.address(), QStringLiteral("app-refused")));
    LayerShell noShell;
    WaylandHotKeys keys(noShell, WaylandHotKeys::Desktop::other, &portal);
    std::vector<std::pair<quint32, bool>> answers;
    keys.onBindingChanged = [&](quint32 id, bool bound) { answers.emplace_back(id, bound); };
    // Registering reports no refusal, as the desktop has not answered yet. Its no comes later
    // through onBindingChanged, as shortcut 3 with false.
    EXPECT_FALSE(keys.registerHotKey(XK_space, HotKeys::alt, 3).refusal);
    ASSERT_TRUE(waitUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, (std::vector<std::pair<quint32, bool>>{{3, false}}));
}

TEST(GlobalShortcutsPortalTest, WithoutThePortalTheDesktopMustBindTheShortcut)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    GlobalShortcutsPortal portal(QDBusConnection::connectToBus(bus.address(), QStringLiteral("app-alone")), 500);
    EXPECT_FALSE(portal.isOffered());
    LayerShell noShell;
    WaylandHotKeys keys(noShell, WaylandHotKeys::Desktop::sway, &portal);
    int changes = 0;
    keys.onDesktopChanged = [&] { ++changes; };
    // Refused in the call itself, unlike in the test above: with no portal there is no later
    // answer to wait for.
    EXPECT_EQ(keys.registerHotKey(XK_space, HotKeys::alt, 1).refusal, HotKeys::Refusal::boundByTheDesktop);
    // The ring's own keys are never refused.
    EXPECT_FALSE(keys.registerHotKey(XK_Escape, 0, 2).refusal);
    // The bus said there is no portal: it is not asked again.
    waitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(portal.isOffered());
}

// A loaded desktop's portal answers after the app's start stopped waiting:
// the shortcut is refused at first, and bound once the portal has answered.
TEST(GlobalShortcutsPortalTest, APortalThatAnswersLateTakesTheShortcutOnceItHas)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("stand-in-portal-slow")),
                          shortcutsOnly());
    standIn.versionAnswerDelay = std::chrono::milliseconds(400);
    GlobalShortcutsPortal portal(QDBusConnection::connectToBus(bus.address(), QStringLiteral("app-early")), 100);
    EXPECT_FALSE(portal.isOffered());
    LayerShell noShell;
    WaylandHotKeys keys(noShell, WaylandHotKeys::Desktop::other, &portal);
    int changes = 0;
    // Set before the wait below turns the event loop, so that the late answer is not missed.
    keys.onDesktopChanged = [&] { ++changes; };
    std::vector<Press> presses;
    keys.onEvent = [&](quint32 id, bool pressed) { presses.push_back({id, pressed}); };
    EXPECT_EQ(keys.registerHotKey(XK_space, HotKeys::alt, 4).refusal, HotKeys::Refusal::boundByTheDesktop);

    ASSERT_TRUE(waitUntil([&] { return changes > 0; }));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(portal.isOffered());
    // The refused registration is made again by the caller, here with the same id 4, once
    // onDesktopChanged has told of the portal.
    EXPECT_FALSE(keys.registerHotKey(XK_space, HotKeys::alt, 4).refusal);
    // Both fill up as messages arrive, and the next line takes the first open session, which must
    // exist by then.
    ASSERT_TRUE(waitUntil([&] { return !standIn.openSessions.empty() && !standIn.held.empty(); }));
    standIn.press(*standIn.openSessions.begin(), QStringLiteral("4"), true);
    ASSERT_TRUE(waitUntil([&] { return !presses.empty(); }));
    EXPECT_EQ(presses, (std::vector<Press>{{4, true}}));
}

} // namespace

namespace {

// One start of the app: its own bus connection, so its own sender name.
struct ShortcutsStart {
    ShortcutsStart(const PrivateSessionBus& bus, const QString& name)
        : name(name), portal(QDBusConnection::connectToBus(bus.address(), name))
    {
        // Both callbacks hold `this`, so a start has to stay where it was made.
        portal.onBound = [this](const QString& id, bool isBound) { bound.emplace_back(id, isBound); };
        portal.onEvent = [this](const QString& id, bool pressed) {
            // Releases are left out; the tests that use this look at presses alone.
            if (pressed)
                pressedIDs.push_back(id);
        };
    }
    // Qt keeps a named connection until it is told to drop it, and closes it when the last copy is
    // gone. Without this the first start would stay on the bus while the second one runs.
    ~ShortcutsStart() { QDBusConnection::disconnectFromBus(name); }

    QString name;
    GlobalShortcutsPortal portal;
    std::vector<std::pair<QString, bool>> bound;
    std::vector<QString> pressedIDs;
};

} // namespace

TEST(GlobalShortcutsPortalTest, TheUserIsAskedOnceAndLaterStartsFindTheShortcutBound)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("stand-in-portal-twice")),
                          shortcutsOnly());
    {
        // The inner scope ends the first start before the second begins, as when the app is quit
        // and opened again.
        ShortcutsStart first(bus, QStringLiteral("first-start"));
        first.portal.bind(QStringLiteral("summon"), QStringLiteral("Open the flower"), QStringLiteral("CTRL+ALT+space"));
        ASSERT_TRUE(waitUntil([&] { return !first.bound.empty(); }));
        EXPECT_EQ(first.bound.front(), std::pair(QStringLiteral("summon"), true));
        EXPECT_EQ(first.portal.triggerDescription(QStringLiteral("summon")), QStringLiteral("CTRL+ALT+space"));
    }
    EXPECT_EQ(standIn.bindQuestions, 1);

    ShortcutsStart second(bus, QStringLiteral("second-start"));
    second.portal.bind(QStringLiteral("summon"), QStringLiteral("Open the flower"), QStringLiteral("CTRL+ALT+space"));
    ASSERT_TRUE(waitUntil([&] { return !second.bound.empty(); }));
    EXPECT_EQ(second.bound.front(), std::pair(QStringLiteral("summon"), true));
    // Still one question: the second start was told that the shortcut is bound without the user
    // being asked again.
    EXPECT_EQ(standIn.bindQuestions, 1);
    // The new session's presses come.
    ASSERT_FALSE(standIn.openSessions.empty());
    // An open session does not tell which start it belongs to, so the press goes to each of them;
    // one arriving at the second start is enough.
    for (const QString& session : standIn.openSessions)
        standIn.press(session, QStringLiteral("summon"), true);
    ASSERT_TRUE(waitUntil([&] { return !second.pressedIDs.empty(); }));
    EXPECT_EQ(second.pressedIDs.front(), QStringLiteral("summon"));
}

// What the desktop bound comes with its answer, or, where the answer lacks
// it, from asking; either way with the key the user chose in its dialog.
TEST(GlobalShortcutsPortalTest, TheBoundShortcutAndItsKeyAreLearnedWithOrWithoutTheAnswersList)
{
    for (const bool withoutList : {false, true}) {
        SCOPED_TRACE(withoutList ? "answered without the list" : "answered with the list");
        PrivateSessionBus bus;
        ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
        // Connection names are shared by the whole process, and Qt hands back the existing
        // connection for a name it knows. A name used again in the second round would lead to the
        // first round's bus.
        const QString name = withoutList ? QStringLiteral("without list") : QStringLiteral("with list");
        StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("stand-in ") + name),
                              shortcutsOnly());
        // Differs from the ALT+space asked for below, so the description can match only if it was
        // learned from the desktop.
        standIn.userTrigger = QStringLiteral("Meta+Space");
        standIn.bindAnswersWithoutList = withoutList;
        ShortcutsStart start(bus, QStringLiteral("app ") + name);
        start.portal.bind(QStringLiteral("summon"), QStringLiteral("Open the flower"), QStringLiteral("ALT+space"));
        ASSERT_TRUE(waitUntil([&] { return !start.bound.empty(); }));
        // The whole list is compared, so a second report of the same binding would fail here.
        EXPECT_EQ(start.bound, (std::vector<std::pair<QString, bool>>{{QStringLiteral("summon"), true}}));
        EXPECT_EQ(start.portal.triggerDescription(QStringLiteral("summon")), QStringLiteral("Meta+Space"));
    }
}

TEST(GlobalShortcutsPortalTest, TheUsersChangesAndTheDesktopsRefusalsAreFollowed)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
    StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("stand-in-portal-changes")),
                          shortcutsOnly());
    ShortcutsStart start(bus, QStringLiteral("app-changes"));
    const QString summon = QStringLiteral("summon");
    start.portal.bind(summon, QStringLiteral("Open the flower"), QStringLiteral("ALT+space"));
    // The number of reports marks the steps of this test: one for the binding, two after the new
    // trigger, three once the shortcut is taken away.
    ASSERT_TRUE(waitUntil([&] { return start.bound.size() == 1; }));
    const QString session = *standIn.openSessions.begin();

    // A new trigger chosen in the desktop's settings.
    standIn.changeShortcuts(session, {{summon, QStringLiteral("Meta+O")}});
    ASSERT_TRUE(waitUntil([&] { return start.bound.size() == 2; }));
    EXPECT_EQ(start.bound.back(), std::pair(summon, true));
    EXPECT_EQ(start.portal.triggerDescription(summon), QStringLiteral("Meta+O"));

    // Another session's changes are not ours.
    standIn.changeShortcuts(portalPath + QStringLiteral("/session/other/x"), {});
    // The shortcut taken away.
    standIn.changeShortcuts(session, {});
    // The list sent with a change is all the session has left. An empty one therefore means that
    // summon is unbound, and its trigger description goes with it.
    ASSERT_TRUE(waitUntil([&] { return start.bound.size() == 3; }));
    EXPECT_EQ(start.bound.back(), std::pair(summon, false));
    EXPECT_EQ(start.portal.triggerDescription(summon), std::nullopt);
}

TEST(GlobalShortcutsPortalTest, AShortcutTheDesktopDidNotBindIsToldAsUnbound)
{
    // What the desktop does in one round. Each row sets a single flag, so each cause is seen by
    // itself.
    struct Case {
        const char* what;
        bool refuse;
        bool clear;
        bool closeSession;
    };
    const Case cases[] = {
        {"the user cancelled the dialog", true, false, false},
        {"the user cleared the trigger", false, true, false},
        {"the desktop ended the session", false, false, true},
    };
    for (const Case& c : cases) {
        PrivateSessionBus bus;
        ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
        // The text of the case also makes the connection names differ from round to round.
        const QString name = QString::fromLatin1(c.what);
        StandInPortal standIn(QDBusConnection::connectToBus(bus.address(), QStringLiteral("stand-in ") + name),
                              shortcutsOnly());
        // Set before bind is called, so that they are in place when the request arrives.
        standIn.refuseBinding = c.refuse;
        standIn.userClearsTrigger = c.clear;
        ShortcutsStart start(bus, QStringLiteral("app ") + name);
        start.portal.bind(QStringLiteral("summon"), QStringLiteral("Open the flower"), QStringLiteral("ALT+space"));
        ASSERT_TRUE(waitUntil([&] { return !start.bound.empty(); })) << c.what;
        // The first two cases say unbound in their first report. Here the shortcut is bound first,
        // and the end of the session brings a second report that takes it back.
        if (c.closeSession) {
            EXPECT_TRUE(start.bound.back().second) << c.what;
            standIn.closeSession(*standIn.openSessions.begin());
            ASSERT_TRUE(waitUntil([&] { return start.bound.size() == 2; })) << c.what;
        }
        EXPECT_EQ(start.bound.back(), std::pair(QStringLiteral("summon"), false)) << c.what;
    }
}
