#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinServices/Text/GrabReleasingKeySender.h"
#include "OrvalinServices/Text/KeyCode.h"
#include "Platform/X11/X11Display.h"
#include "Platform/X11/X11SecureInput.h"
#include "Platform/X11/XTestKeySender.h"
#include "Platform/X11/XcbHotKeys.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Platform/FrontAppWait.h"
#include "tests/Platform/TextFieldWindow.h"
#include "tests/Platform/Xdotool.h"
#include "tests/Support/HotkeyCallRecorder.h"

#include <QScopeGuard>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Each press's id, in order, into `presses`.
void recordPresses(XcbHotKeys& keys, std::vector<quint32>& presses)
{
    keys.onEvent = [&presses](quint32 id, bool pressed) {
        if (pressed)
            presses.push_back(id);
    };
}

struct HotKeysTest : ::testing::Test {
    XcbHotKeys platform;
    HotkeyCoordinator coordinator{platform};
    HotkeyCallRecorder recorder;
    std::vector<QString>& calls = recorder.calls;

    HotKeysTest() { recorder.attach(coordinator); }
    bool callsBecome(const std::vector<QString>& expected)
    {
        return waitUntil([&] { return calls == expected; }, std::chrono::seconds(5));
    }
};

TEST_F(HotKeysTest, TheSummonShortcutReachesItsCallbackWhateverTheLockKeys)
{
    coordinator.registerSummon(SummonShortcut::controlOptionSpace);
    ASSERT_FALSE(coordinator.summonProblem()) << coordinator.summonProblem()->toStdString();

    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")});
    EXPECT_TRUE(callsBecome({QStringLiteral("summon")}));

    // With Caps Lock on, the key event carries the lock's modifier too.
    xdotool({QStringLiteral("key"), QStringLiteral("Caps_Lock")});
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")});
    xdotool({QStringLiteral("key"), QStringLiteral("Caps_Lock")});
    EXPECT_TRUE(callsBecome({QStringLiteral("summon"), QStringLiteral("summon")}));

    // Space without the modifiers is not ours.
    xdotool({QStringLiteral("key"), QStringLiteral("space")});
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")});
    EXPECT_TRUE(callsBecome({QStringLiteral("summon"), QStringLiteral("summon"), QStringLiteral("summon")}));
}

TEST_F(HotKeysTest, AShortcutTheWindowManagerHoldsIsReported)
{
    // openbox opens its window menu with Alt+Space.
    coordinator.registerSummon(SummonShortcut::optionSpace);
    ASSERT_TRUE(coordinator.summonProblem());
    EXPECT_EQ(*coordinator.summonProblem(),
              QStringLiteral("Alt+Space is taken by another program. Choose another shortcut in the settings."));
    EXPECT_FALSE(coordinator.summonToken());
}

TEST_F(HotKeysTest, AKeyAnotherClientHoldsIsRefusedAndStaysTheirs)
{
    XcbHotKeys other;
    const auto theirs = other.registerHotKey(0xffc2 /* F5 */, HotKeys::control, 1);
    ASSERT_FALSE(theirs.refusal);

    const auto ours = platform.registerHotKey(0xffc2, HotKeys::control, 7);
    EXPECT_EQ(ours.refusal, HotKeys::Refusal::heldByAnotherProgram);

    std::vector<quint32> theirPresses;
    recordPresses(other, theirPresses);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F5")});
    EXPECT_TRUE(waitUntil([&] { return theirPresses == std::vector<quint32>{1}; }, std::chrono::seconds(5)));

    other.unregisterHotKey(theirs.ref);
    EXPECT_FALSE(platform.registerHotKey(0xffc2, HotKeys::control, 8).refusal);
}

// Keys asked for together are answered one by one: a key another client
// holds is refused and stays theirs, a key no keyboard has is refused, and
// the rest are ours.
TEST_F(HotKeysTest, KeysAskedTogetherAreEachAnsweredOnTheirOwn)
{
    XcbHotKeys other;
    ASSERT_FALSE(other.registerHotKey(0xffc3 /* F6 */, HotKeys::control, 1).refusal);

    const quint32 noSuchKey = 0x10fffff;
    const auto answers = platform.registerHotKeys(
        {{0xffc2 /* F5 */, HotKeys::control, 7}, {0xffc3, HotKeys::control, 8}, {noSuchKey, 0, 9},
         {0xffc4 /* F7 */, HotKeys::control, 10}});
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_FALSE(answers[0].refusal);
    EXPECT_EQ(answers[1].refusal, HotKeys::Refusal::heldByAnotherProgram);
    EXPECT_EQ(answers[2].refusal, HotKeys::Refusal::keyNotOnKeyboard);
    EXPECT_FALSE(answers[3].refusal);
    EXPECT_NE(answers[0].ref, answers[3].ref);

    std::vector<quint32> ours;
    std::vector<quint32> theirs;
    recordPresses(platform, ours);
    recordPresses(other, theirs);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F5"), QStringLiteral("ctrl+F6"), QStringLiteral("ctrl+F7")});
    EXPECT_TRUE(waitUntil([&] { return ours == std::vector<quint32>{7, 10} && theirs == std::vector<quint32>{1}; },
                          std::chrono::seconds(5)));

    platform.unregisterHotKey(answers[3].ref);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F7"), QStringLiteral("ctrl+F5")});
    EXPECT_TRUE(waitUntil([&] { return ours == std::vector<quint32>{7, 10, 7}; }, std::chrono::seconds(5)));
}

// Sets one line of the keyboard map, as a layout switch does.
void mapKeycode(const QString& line)
{
    QProcess process;
    process.start(QStringLiteral("xmodmap"), {QStringLiteral("-e"), line});
    ASSERT_TRUE(process.waitForFinished(10'000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Keycodes are looked up once per key; a key the map gains later (another
// layout) can still be grabbed, and is pressed where the map now has it.
TEST_F(HotKeysTest, AKeyTheKeyboardMapGainsCanBeGrabbedAndPressed)
{
    const quint32 f33 = 0xffde;
    EXPECT_EQ(platform.registerHotKey(f33, HotKeys::control, 3).refusal, HotKeys::Refusal::keyNotOnKeyboard);
    mapKeycode(QStringLiteral("keycode 97 = F33"));
    const auto unmap = qScopeGuard([] { mapKeycode(QStringLiteral("keycode 97 =")); });

    // The change reaches this connection as an event.
    HotKeys::Registration registration;
    ASSERT_TRUE(waitUntil([&] {
        registration = platform.registerHotKey(f33, HotKeys::control, 3);
        return !registration.refusal;
    }, std::chrono::seconds(5)));
    std::vector<quint32> presses;
    recordPresses(platform, presses);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+F33")});
    EXPECT_TRUE(waitUntil([&] { return presses == std::vector<quint32>{3}; }, std::chrono::seconds(5)));
    platform.unregisterHotKey(registration.ref);
}

// A person holds the summon key for a moment, and the ring opens while it is
// still down: the server has given our connection the keyboard meanwhile,
// which the probe for a password prompt's grab must not take for one.
TEST_F(HotKeysTest, AHeldKeyOfOursIsNotAnotherProgramsKeyboardGrab)
{
    coordinator.registerSummon(SummonShortcut::controlOptionSpace);
    ASSERT_FALSE(coordinator.summonProblem());
    X11SecureInput secureInput([this] { return X11SecureInput::ownPopupShown() || platform.holdsKeyboard(); });
    X11SecureInput blind([] { return false; });
    std::optional<bool> secureWhenSummoned;
    coordinator.onSummon = [&] { secureWhenSummoned = secureInput.isActive(); };

    XdotoolHeld held = XdotoolHeld::keys(QStringLiteral("ctrl+alt+space"));
    ASSERT_TRUE(waitUntil([&] { return secureWhenSummoned.has_value(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(*secureWhenSummoned);
    EXPECT_TRUE(platform.holdsKeyboard());
    // The grab is there all the same: a probe that knows nothing of ours meets it.
    EXPECT_TRUE(blind.isActive());

    held.letGo();
    EXPECT_TRUE(waitUntil([&] { return !platform.holdsKeyboard(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(blind.isActive());
}

// The server repeats a key held past its delay (660 ms here). A summon key
// held while the ring opens on a slow machine must not close it again.
TEST_F(HotKeysTest, AKeyHeldDownCountsAsOnePress)
{
    xcb_connection_t* connection = X11Display::qtConnection();
    xcb_get_keyboard_control_reply_t* keyboard =
        xcb_get_keyboard_control_reply(connection, xcb_get_keyboard_control(connection), nullptr);
    ASSERT_TRUE(keyboard);
    const bool repeats = keyboard->global_auto_repeat == XCB_AUTO_REPEAT_MODE_ON;
    std::free(keyboard);
    ASSERT_TRUE(repeats) << "the server repeats no key";
    coordinator.registerSummon(SummonShortcut::controlOptionSpace);
    ASSERT_FALSE(coordinator.summonProblem());

    XdotoolHeld held = XdotoolHeld::keys(QStringLiteral("ctrl+alt+space"));
    ASSERT_TRUE(callsBecome({QStringLiteral("summon")}));
    // Past the delay and several repeats.
    EXPECT_FALSE(waitUntil([&] { return calls.size() > 1; }, std::chrono::milliseconds(1500)));
    held.letGo();

    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")});
    EXPECT_TRUE(callsBecome({QStringLiteral("summon"), QStringLiteral("summon")}));
}

TEST_F(HotKeysTest, NavigationKeysWorkWhileTheRingIsShownOnly)
{
    coordinator.beginRingNavigation();
    ASSERT_EQ(coordinator.navigationTokens().size(), 15u);

    xdotool({QStringLiteral("key"), QStringLiteral("Up"), QStringLiteral("6"), QStringLiteral("Return"),
             QStringLiteral("Escape")});
    EXPECT_TRUE(callsBecome({QStringLiteral("direction 0 1"), QStringLiteral("slot 5"), QStringLiteral("activate"),
                             QStringLiteral("cancel")}));

    coordinator.endRingNavigation();
    calls.clear();
    xdotool({QStringLiteral("key"), QStringLiteral("Up")});
    EXPECT_FALSE(waitUntil([&] { return !calls.empty(); }, std::chrono::milliseconds(300)));
}

TEST_F(HotKeysTest, AKeyHeldAsTheRingHidesIsLetGoAtItsRelease)
{
    coordinator.beginRingNavigation();
    const HotkeyService::Token up = coordinator.navigationTokens().front();
    XdotoolHeld held = XdotoolHeld::keys(QStringLiteral("Up"));
    ASSERT_TRUE(callsBecome({QStringLiteral("direction 0 1")}));
    EXPECT_TRUE(platform.isKeyDown(KeyCode::arrowUp));

    coordinator.endRingNavigation();
    EXPECT_TRUE(coordinator.hotkeys().isRegistered(up));
    const HotkeyService::Token down{up.id + 1};
    EXPECT_FALSE(coordinator.hotkeys().isRegistered(down));

    held.letGo();
    EXPECT_TRUE(waitUntil([&] { return !coordinator.hotkeys().isRegistered(up); }, std::chrono::seconds(5)));
    EXPECT_FALSE(platform.isKeyDown(KeyCode::arrowUp));
}

TEST_F(HotKeysTest, TextSentWhileReturnIsStillHeldReachesTheFocusedField)
{
    TextFieldWindow window;
    ASSERT_TRUE(window.isReady());
    ASSERT_TRUE(frontWhenItIs(window.pid()));
    coordinator.beginRingNavigation();

    // Return picks the vanel; while it is down its grab holds the keyboard.
    XdotoolHeld held = XdotoolHeld::keys(QStringLiteral("Return"));
    ASSERT_TRUE(callsBecome({QStringLiteral("activate")}));
    coordinator.endRingNavigation();

    XTestKeySender xtest;
    GrabReleasingKeySender keys(xtest, [this] { coordinator.releaseForSyntheticKeys(); });
    for (const QChar character : QStringLiteral("ok"))
        keys.typeCharacter(character);
    EXPECT_EQ(window.settledText(QStringLiteral("ok")), QStringLiteral("ok"));
    held.letGo();
    keys.pressKey(KeyCode::returnKey, KeySender::Modifier::none);

    EXPECT_EQ(window.settledText(QStringLiteral("ok\n")), QStringLiteral("ok\n"));
    EXPECT_EQ(calls, std::vector<QString>{QStringLiteral("activate")});
}

} // namespace

namespace {

// A key pressed and let go again and again on one connection, as a tool that
// sends keys does: the X server may stamp such a press with the same time as
// the release before it, which is no repeat of a held key.
TEST_F(HotKeysTest, EachPressOfAToolThatSendsKeysCounts)
{
    coordinator.beginRingNavigation();
    XTestKeySender tool;
    std::vector<QString> expected;
    for (int press = 0; press < 4; ++press) {
        tool.pressKey(KeyCode::returnKey, KeySender::Modifier::none);
        expected.push_back(QStringLiteral("activate"));
        EXPECT_TRUE(callsBecome(expected)) << "press " << press;
    }
}

} // namespace
