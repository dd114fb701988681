/*
 * Checks how the flower's global keys are taken and given back: one summon shortcut that stays
 * registered, and fifteen navigation keys held only while the ring shows. The fake platform keeps
 * the live registrations and a list of steps, and can refuse a key, report it as held down or
 * leave binding to the desktop. Each attempt to register uses up the next id, even a refused one,
 * so the ids in the expectations show how many attempts were made. The last test adds a key
 * sender, to check that grabs are gone before keys are typed.
 */
#include "OrvalinAppKit/Flower/HotkeyCoordinator.h"
#include "OrvalinServices/Text/GrabReleasingKeySender.h"
#include "OrvalinServices/Text/KeyCode.h"
#include "Platform/Fakes/FakeHotKeys.h"
#include "Platform/Fakes/FakeKeySender.h"
#include "tests/Support/HotkeyCallRecorder.h"

#include <gtest/gtest.h>

namespace {

using Call = FakeHotKeys::Call;

// Drops the platform's own references, which tests can't predict, and keeps keysym, modifiers and
// id. The order is that of the live container; the tests compare lists of one key, so they don't
// depend on it.
std::vector<FakeHotKeys::Key> liveKeys(const FakeHotKeys& platform)
{
    std::vector<FakeHotKeys::Key> keys;
    for (const auto& [ref, key] : platform.live)
        keys.push_back(key);
    return keys;
}

TEST(HotkeyCoordinatorTest, RegistersSpaceWithTheShortcutsModifiers)
{
    const struct {
        SummonShortcut shortcut;
        std::optional<quint32> mask;
    } cases[] = {
        {SummonShortcut::optionSpace, HotKeys::alt},
        {SummonShortcut::controlOptionSpace, HotKeys::control | HotKeys::alt},
        {SummonShortcut::optionShiftSpace, HotKeys::alt | HotKeys::shift},
        {SummonShortcut::off, std::nullopt},
    };
    for (const auto& c : cases) {
        // A fresh platform and coordinator for each case, so the id starts at 1 again.
        FakeHotKeys platform;
        HotkeyCoordinator coordinator(platform);
        coordinator.registerSummon(c.shortcut);
        if (c.mask) {
            EXPECT_EQ(liveKeys(platform), (std::vector<FakeHotKeys::Key>{{KeyCode::space, *c.mask, 1}}))
                << rawValue(c.shortcut).toStdString();
        } else {
            // Turning the shortcut off is no failure: there is neither a token nor a problem to
            // report.
            EXPECT_TRUE(platform.live.empty());
            EXPECT_FALSE(coordinator.summonToken());
        }
        EXPECT_FALSE(coordinator.summonProblem());
    }
}

TEST(HotkeyCoordinatorTest, TheSameShortcutAgainChangesNothingAndOffUnregisters)
{
    FakeHotKeys platform;
    HotkeyCoordinator coordinator(platform);
    HotkeyCallRecorder recorder;
    recorder.attach(coordinator);

    coordinator.registerSummon(SummonShortcut::optionSpace);
    coordinator.registerSummon(SummonShortcut::optionSpace);
    // One step and a next id of 2 show that the second call neither registered the key again nor
    // used up an id. Registering anew would leave a moment in which the shortcut isn't held.
    EXPECT_EQ(platform.steps.size(), 1u);
    EXPECT_EQ(coordinator.hotkeys().nextID(), 2u);

    platform.press(KeyCode::space, HotKeys::alt);
    EXPECT_EQ(recorder.calls, std::vector<QString>{QStringLiteral("summon")});

    coordinator.registerSummon(SummonShortcut::off);
    EXPECT_TRUE(platform.live.empty());
    EXPECT_EQ(platform.steps.back().call, Call::unregistered);

    coordinator.registerSummon(SummonShortcut::optionSpace);
    // The id is 2 and not 1: an id that was given back isn't used again, so a late event for the
    // old registration can't be mistaken for the new one.
    EXPECT_EQ(liveKeys(platform), (std::vector<FakeHotKeys::Key>{{KeyCode::space, HotKeys::alt, 2}}));
}

TEST(HotkeyCoordinatorTest, ARefusedSummonShortcutIsReportedUntilAnotherOneWorks)
{
    FakeHotKeys platform;
    // Refusal goes by key and modifiers together, so Space with Control and Alt remains free for
    // the second half of the test.
    platform.refused.insert({KeyCode::space, HotKeys::alt});
    HotkeyCoordinator coordinator(platform);
    int notices = 0;
    coordinator.onSummonChanged = [&] { ++notices; };

    coordinator.registerSummon(SummonShortcut::optionSpace);
    ASSERT_TRUE(coordinator.summonProblem());
    EXPECT_EQ(*coordinator.summonProblem(),
              QStringLiteral("Alt+Space is taken by another program. Choose another shortcut in the settings."));
    EXPECT_FALSE(coordinator.summonToken());
    EXPECT_EQ(notices, 1);

    coordinator.registerSummon(SummonShortcut::controlOptionSpace);
    EXPECT_FALSE(coordinator.summonProblem());
    EXPECT_TRUE(coordinator.summonToken());
    // The second notice tells listeners that the problem is gone; without it a message shown for
    // the first one would stay.
    EXPECT_EQ(notices, 2);
}

// A desktop that binds shortcuts itself: the status menu tells the user the
// line that binds the summon key there, or, without one, what to bind.
TEST(HotkeyCoordinatorTest, AShortcutTheDesktopMustBindTellsHowToBindIt)
{
    struct Case {
        QString line;
        QString problem;
        std::optional<QString> binding;
    };
    // The first desktop supplies a line to paste, which appears both in the message and on its own
    // as the binding. The second has none, so the message describes the command and the binding is
    // absent.
    const Case cases[] = {
        {QStringLiteral("bindsym Mod1+space exec orvalin --summon"),
         QStringLiteral("This desktop binds shortcuts itself: add this line to its settings to open the flower "
                        "with Alt+Space:\nbindsym Mod1+space exec orvalin --summon"),
         QStringLiteral("bindsym Mod1+space exec orvalin --summon")},
        {QString(),
         QStringLiteral("This desktop binds shortcuts itself: in its keyboard settings, bind Alt+Space "
                        "to the command \"orvalin --summon\"."),
         std::nullopt},
    };
    for (const Case& c : cases) {
        FakeHotKeys platform;
        platform.desktopBindsShortcuts = true;
        platform.bindingLine = c.line;
        HotkeyCoordinator coordinator(platform);
        coordinator.registerSummon(SummonShortcut::optionSpace);
        ASSERT_TRUE(coordinator.summonProblem());
        EXPECT_EQ(*coordinator.summonProblem(), c.problem);
        EXPECT_EQ(coordinator.summonBinding(), c.binding);
        EXPECT_FALSE(coordinator.summonToken());
        // The ring's own keys, without modifiers, still work there.
        coordinator.beginRingNavigation();
        // Four arrows, Return, Escape and nine digits make fifteen.
        EXPECT_EQ(coordinator.navigationTokens().size(), 15u);
        // With the shortcut off there is nothing left to bind.
        coordinator.registerSummon(SummonShortcut::off);
        EXPECT_FALSE(coordinator.summonBinding());
    }
}

TEST(HotkeyCoordinatorTest, ALaterAnswerOfTheDesktopIsReportedAndFollowed)
{
    FakeHotKeys platform;
    HotkeyCoordinator coordinator(platform);
    int changes = 0;
    coordinator.onSummonChanged = [&] { ++changes; };
    coordinator.registerSummon(SummonShortcut::optionSpace);
    ASSERT_FALSE(coordinator.summonProblem());
    // Kept while the token exists, because the last part of the test needs the id after the
    // shortcut is off.
    const quint32 summon = coordinator.summonToken()->id;

    // The ring's keys are no summon: their answers change nothing.
    coordinator.beginRingNavigation();
    // Answers are matched by id. Taking this one for the summon key would report a problem the
    // user doesn't have.
    platform.onBindingChanged(coordinator.navigationTokens().front().id, false);
    EXPECT_FALSE(coordinator.summonProblem());

    platform.onBindingChanged(summon, false);
    ASSERT_TRUE(coordinator.summonProblem());
    EXPECT_EQ(*coordinator.summonProblem(),
              QStringLiteral("This desktop binds shortcuts itself: in its keyboard settings, bind Alt+Space to the "
                             "command \"orvalin --summon\"."));
    // The user bound it again in the desktop's settings.
    platform.onBindingChanged(summon, true);
    EXPECT_FALSE(coordinator.summonProblem());
    // One change for the lost binding and one for its return. The successful registration at the
    // start gave none, and neither did the ring key's answer.
    EXPECT_EQ(changes, 2);

    // Once the shortcut is off, a late answer for the old key is nothing.
    coordinator.registerSummon(SummonShortcut::off);
    platform.onBindingChanged(summon, false);
    EXPECT_FALSE(coordinator.summonProblem());
}

TEST(HotkeyCoordinatorTest, ARefusedShortcutIsAskedForAgainOnceTheDesktopCanTakeKeys)
{
    FakeHotKeys platform;
    platform.refused.insert({KeyCode::space, HotKeys::alt});
    HotkeyCoordinator coordinator(platform);
    int changes = 0;
    coordinator.onSummonChanged = [&] { ++changes; };
    coordinator.registerSummon(SummonShortcut::optionSpace);
    ASSERT_TRUE(coordinator.summonProblem());
    ASSERT_TRUE(platform.live.empty());

    platform.refused.clear();
    platform.onDesktopChanged();
    EXPECT_FALSE(coordinator.summonProblem());
    // The refused attempt used id 1, so the repeated one has 2.
    EXPECT_EQ(liveKeys(platform), (std::vector<FakeHotKeys::Key>{{KeyCode::space, HotKeys::alt, 2}}));
    // The refusal is the first change, the late success the second.
    EXPECT_EQ(changes, 2);

    // A shortcut that took is left as it is.
    const std::size_t steps = platform.steps.size();
    platform.onDesktopChanged();
    EXPECT_EQ(platform.steps.size(), steps);
}

TEST(HotkeyCoordinatorTest, ARefusedShortcutIsTriedAgainWhenChosenAgain)
{
    FakeHotKeys platform;
    platform.refused.insert({KeyCode::space, HotKeys::alt});
    HotkeyCoordinator coordinator(platform);
    coordinator.registerSummon(SummonShortcut::optionSpace);
    ASSERT_TRUE(coordinator.summonProblem());

    platform.refused.clear();
    // The same value as before, yet it must not be skipped as unchanged: that shortcut applies
    // only to a shortcut that is really held. Id 2 below proves that a second attempt took place.
    coordinator.registerSummon(SummonShortcut::optionSpace);

    EXPECT_FALSE(coordinator.summonProblem());
    ASSERT_TRUE(coordinator.summonToken());
    EXPECT_EQ(coordinator.summonToken()->id, 2u);
}

TEST(HotkeyCoordinatorTest, NavigationKeysCallTheirCallbacks)
{
    // Directions are x then y with y growing upward, so the up arrow gives 0 1. Digits are passed
    // on as slots counted from 0: the first digit key is slot 0 and the ninth slot 8.
    const struct {
        quint32 key;
        QString call;
    } cases[] = {
        {KeyCode::arrowUp, QStringLiteral("direction 0 1")},
        {KeyCode::arrowDown, QStringLiteral("direction 0 -1")},
        {KeyCode::arrowLeft, QStringLiteral("direction -1 0")},
        {KeyCode::arrowRight, QStringLiteral("direction 1 0")},
        {KeyCode::returnKey, QStringLiteral("activate")},
        {KeyCode::escape, QStringLiteral("cancel")},
        {KeyCode::digits[0], QStringLiteral("slot 0")},
        {KeyCode::digits[5], QStringLiteral("slot 5")},
        {KeyCode::digits[8], QStringLiteral("slot 8")},
    };
    FakeHotKeys platform;
    HotkeyCoordinator coordinator(platform);
    HotkeyCallRecorder recorder;
    recorder.attach(coordinator);
    coordinator.beginRingNavigation();

    for (const auto& c : cases) {
        // Cleared before each press, so a key that triggers a second callback or the wrong one
        // shows up.
        recorder.calls.clear();
        platform.press(c.key);
        EXPECT_EQ(recorder.calls, std::vector<QString>{c.call}) << c.key;
    }
}

TEST(HotkeyCoordinatorTest, NavigationRegistersFifteenKeysOnceInOrder)
{
    FakeHotKeys platform;
    HotkeyCoordinator coordinator(platform);
    coordinator.registerSummon(SummonShortcut::optionSpace);

    coordinator.beginRingNavigation();
    // The second call must find the keys already held and add nothing; registering them twice
    // would give thirty steps and fail the comparison below.
    coordinator.beginRingNavigation();

    ASSERT_EQ(coordinator.navigationTokens().size(), 15u);
    std::vector<quint32> order;
    for (const auto& step : platform.steps) {
        EXPECT_EQ(step.call, Call::registered);
        // The summon key was registered first and belongs to no ring, so it is left out of the
        // order.
        if (step.key.keysym != KeyCode::space)
            order.push_back(step.key.keysym);
    }
    // The order also fixes the ids: without a summon shortcut the up arrow gets 1 and Escape 6,
    // which other tests here rely on.
    std::vector<quint32> expected{KeyCode::arrowUp,   KeyCode::arrowDown, KeyCode::arrowLeft,
                                  KeyCode::arrowRight, KeyCode::returnKey, KeyCode::escape};
    expected.insert(expected.end(), KeyCode::digits.begin(), KeyCode::digits.end());
    EXPECT_EQ(order, expected);
}

TEST(HotkeyCoordinatorTest, AKeyHeldWhenTheRingHidesWaitsForItsRelease)
{
    FakeHotKeys platform;
    HotkeyCoordinator coordinator(platform);
    HotkeyCallRecorder recorder;
    recorder.attach(coordinator);
    coordinator.beginRingNavigation();
    // The up arrow is registered first, which is why its key below has id 1.
    platform.keysDown.insert(KeyCode::arrowUp);

    coordinator.endRingNavigation();

    // The coordinator no longer counts the key among its navigation keys, though the platform
    // still holds it. Until the release its presses are swallowed without a callback; then the
    // registration goes too.
    EXPECT_TRUE(coordinator.navigationTokens().empty());
    EXPECT_EQ(liveKeys(platform), (std::vector<FakeHotKeys::Key>{{KeyCode::arrowUp, 0, 1}}));
    platform.press(KeyCode::arrowUp);
    EXPECT_TRUE(recorder.calls.empty());
    platform.release(KeyCode::arrowUp);
    EXPECT_TRUE(platform.live.empty());
}

TEST(HotkeyCoordinatorTest, ReopeningDropsAKeyStillWaitingThenRegistersAllAnew)
{
    FakeHotKeys platform;
    HotkeyCoordinator coordinator(platform);
    coordinator.beginRingNavigation();
    platform.keysDown.insert(KeyCode::escape);
    coordinator.endRingNavigation();
    // Forgets the fifteen registrations and the fourteen removals, so that only the steps of
    // reopening are counted.
    platform.steps.clear();

    coordinator.beginRingNavigation();

    // One removal for the waiting Escape, with its old id 6, and then fifteen registrations. The
    // first opening used ids 1 to 15, so the new ones begin at 16. Removing first matters: the key
    // would otherwise be registered while its old registration is still there.
    ASSERT_EQ(platform.steps.size(), 16u);
    EXPECT_EQ(platform.steps.front(), (FakeHotKeys::Step{Call::unregistered, {KeyCode::escape, 0, 6}}));
    EXPECT_EQ(coordinator.navigationTokens().size(), 15u);
    EXPECT_EQ(coordinator.navigationTokens().front().id, 16u);
}

TEST(HotkeyCoordinatorTest, KeysOtherProgramsHoldAreSkipped)
{
    FakeHotKeys platform;
    platform.refused = {{KeyCode::returnKey, 0}, {KeyCode::digits[0], 0}};
    HotkeyCoordinator coordinator(platform);
    coordinator.beginRingNavigation();
    EXPECT_EQ(coordinator.navigationTokens().size(), 13u);
    // Two refused keys leave 13 tokens, but all fifteen attempts took an id, so the next is 16.
    // One refusal doesn't stop the keys after it from being registered.
    EXPECT_EQ(coordinator.hotkeys().nextID(), 16u);
}

TEST(HotkeyCoordinatorTest, SyntheticKeysGoOutOnlyAfterEveryNavigationGrabIsGone)
{
    FakeHotKeys platform;
    HotkeyCoordinator coordinator(platform);
    coordinator.registerSummon(SummonShortcut::optionSpace);
    coordinator.beginRingNavigation();
    // Return picked the vanel and is still held as the ring hides.
    platform.keysDown.insert(KeyCode::returnKey);
    coordinator.endRingNavigation();
    // Opening and closing once more with Return still down puts the key through both paths: the
    // waiting registration is dropped, a new one is made, and that one waits again.
    coordinator.beginRingNavigation();
    coordinator.endRingNavigation();
    // The summon shortcut and the waiting Return.
    ASSERT_EQ(platform.live.size(), 2u);

    FakeKeySender keys;
    std::vector<std::size_t> liveAtPress;
    std::vector<FakeHotKeys::Step> stepsBeforePress;
    // Runs as each key is sent and notes what the platform held at that moment; looking only after
    // the sender returned couldn't show the order.
    keys.afterPress = [&] {
        liveAtPress.push_back(platform.live.size());
        stepsBeforePress = platform.steps;
    };
    // The sender calls back before it types. Return is itself one of the keys sent, and a grab of
    // it still live could catch it before it reaches the program in front.
    GrabReleasingKeySender sender(keys, [&] { coordinator.releaseForSyntheticKeys(); });
    sender.typeCharacter(QStringLiteral("é"));
    sender.pressKey(KeyCode::returnKey, KeySender::Modifier::none);

    // At both presses one registration is left, the summon shortcut, which typing must not take
    // away from the user.
    EXPECT_EQ(liveAtPress, (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(liveKeys(platform), (std::vector<FakeHotKeys::Key>{{KeyCode::space, HotKeys::alt, 1}}));
    // The steps are overwritten at each press, so these are the ones before the second key; the
    // release of the keyboard comes last, after the registrations were dropped.
    EXPECT_EQ(stepsBeforePress.back().call, Call::keyboardReleased);
    EXPECT_EQ(keys.presses.size(), 2u);
}

} // namespace
