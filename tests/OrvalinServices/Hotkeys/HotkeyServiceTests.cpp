/*
 * Tests the registration, dispatch and release of global hotkeys against a fake platform that
 * records live keys and lets a test press or release them. Registering yields a token whose id
 * links a platform event to its handler. Releasing a key that is still held down removes its
 * handler at once but keeps the registration until the key comes up or pending releases are
 * finished.
 */
#include "OrvalinServices/Hotkeys/HotkeyService.h"
#include "Platform/Fakes/FakeHotKeys.h"

#include <gtest/gtest.h>

namespace {

using Token = HotkeyService::Token;
using Call = FakeHotKeys::Call;

constexpr quint32 up = 0xff52;
constexpr quint32 down = 0xff54;
constexpr quint32 enter = 0xff0d;

TEST(HotkeyServiceTest, IdsCountFromOneAndARefusedAttemptSpendsOne)
{
    FakeHotKeys platform;
    platform.refused.insert({down, 0});
    HotkeyService service(platform);

    const auto first = service.registerKey(up, 0, [] {});
    const auto refused = service.registerKey(down, 0, [] {});
    // The refused attempt used up id 2, so this key gets 3 and nextID moves on to 4.
    const auto third = service.registerKey(enter, 0, [] {});

    ASSERT_TRUE(first.token);
    EXPECT_EQ(first.token->id, 1u);
    EXPECT_FALSE(refused.token);
    EXPECT_EQ(refused.refusal, HotKeys::Refusal::heldByAnotherProgram);
    ASSERT_TRUE(third.token);
    EXPECT_EQ(third.token->id, 3u);
    EXPECT_EQ(service.nextID(), 4u);
    EXPECT_EQ(platform.live.size(), 2u);
}

TEST(HotkeyServiceTest, KeysAskedTogetherKeepTheirOrderIdsAndHandlers)
{
    FakeHotKeys platform;
    platform.refused.insert({down, 0});
    HotkeyService service(platform);
    std::vector<QString> pressed;
    const auto answers = service.registerKeys({{up, 0, [&] { pressed.push_back(QStringLiteral("up")); }},
                                               {down, 0, [&] { pressed.push_back(QStringLiteral("down")); }},
                                               {enter, 0, [&] { pressed.push_back(QStringLiteral("enter")); }}});

    ASSERT_EQ(answers.size(), 3u);
    ASSERT_TRUE(answers[0].token);
    EXPECT_EQ(answers[0].token->id, 1u);
    EXPECT_EQ(answers[1].refusal, HotKeys::Refusal::heldByAnotherProgram);
    ASSERT_TRUE(answers[2].token);
    EXPECT_EQ(answers[2].token->id, 3u);
    EXPECT_EQ(platform.idOf(enter), 3u);

    // Pressed in the reverse of registration order, so handlers run by key and not by position;
    // the refused middle key must not shift the ids.
    platform.press(enter);
    platform.press(up);
    EXPECT_EQ(pressed, (std::vector<QString>{QStringLiteral("enter"), QStringLiteral("up")}));
}

TEST(HotkeyServiceTest, APressCallsTheHandlerOfItsKeyOnly)
{
    FakeHotKeys platform;
    HotkeyService service(platform);
    std::vector<QString> pressed;
    service.registerKey(up, 0, [&] { pressed.push_back(QStringLiteral("up")); });
    service.registerKey(up, HotKeys::alt, [&] { pressed.push_back(QStringLiteral("alt up")); });

    platform.press(up, HotKeys::alt);
    platform.press(up);
    // No key was registered under id 99, so this event must leave pressed unchanged.
    platform.onEvent(99, true);

    EXPECT_EQ(pressed, (std::vector<QString>{QStringLiteral("alt up"), QStringLiteral("up")}));
}

TEST(HotkeyServiceTest, AHandlerMayUnregisterItsOwnKey)
{
    FakeHotKeys platform;
    HotkeyService service(platform);
    int presses = 0;
    // Declared before registering because the handler captures it by reference. It is filled once
    // registerKey returns, which is before the first press.
    std::optional<Token> token;
    token = service.registerKey(up, 0, [&] {
                       ++presses;
                       service.unregister(*token);
                   }).token;

    platform.press(up);
    // Delivers the old id once more, directly through the callback; the count must stay at 1.
    platform.onEvent(token->id, true);

    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(platform.live.empty());
}

TEST(HotkeyServiceTest, SplitForReleaseKeepsOrderAndAsksOnlyAboutKnownKeys)
{
    const std::map<quint32, quint32> keyCodes{{1, up}, {2, down}, {3, enter}};
    std::vector<quint32> asked;
    const auto isDown = [&](quint32 keyCode) {
        asked.push_back(keyCode);
        return keyCode != down;
    };

    // Token 7 has no key code, so it goes to now without a question. Token 3 (enter) and token 1
    // (up) report as held and go to later, while token 2 (down) is not held and goes to now. Both
    // lists keep the input order.
    const auto split = HotkeyService::splitForRelease({Token{3}, Token{7}, Token{2}, Token{1}}, keyCodes, isDown);

    EXPECT_EQ(split.now, (std::vector<Token>{Token{7}, Token{2}}));
    EXPECT_EQ(split.later, (std::vector<Token>{Token{3}, Token{1}}));
    EXPECT_EQ(asked, (std::vector<quint32>{enter, down, up}));

    const auto empty = HotkeyService::splitForRelease({}, keyCodes, isDown);
    EXPECT_TRUE(empty.now.empty());
    EXPECT_TRUE(empty.later.empty());
}

TEST(HotkeyServiceTest, AHeldKeyStaysRegisteredWithoutHandlerUntilItsRelease)
{
    FakeHotKeys platform;
    HotkeyService service(platform);
    int upPresses = 0;
    const Token upToken = *service.registerKey(up, 0, [&] { ++upPresses; }).token;
    const Token downToken = *service.registerKey(down, 0, [] {}).token;
    platform.keysDown.insert(up);

    // Only up is held, so down is unregistered immediately, while up stays registered with no
    // handler.
    service.release({upToken, downToken}, [&](quint32 key) { return platform.isKeyDown(key); });

    EXPECT_TRUE(service.isRegistered(upToken));
    EXPECT_FALSE(service.hasHandler(upToken));
    EXPECT_FALSE(service.isRegistered(downToken));
    EXPECT_EQ(platform.idOf(down), 0u);

    // The platform still has the key, but a press during the wait must not reach the old handler.
    platform.press(up);
    EXPECT_EQ(upPresses, 0);

    platform.release(up);
    EXPECT_FALSE(service.isRegistered(upToken));
    EXPECT_TRUE(platform.live.empty());
    EXPECT_TRUE(service.awaitingRelease().empty());
}

TEST(HotkeyServiceTest, PendingReleasesFinishOnRequestAndAReleaseOfAnotherKeyChangesNothing)
{
    FakeHotKeys platform;
    HotkeyService service(platform);
    const Token held = *service.registerKey(up, 0, [] {}).token;
    const Token other = *service.registerKey(down, 0, [] {}).token;
    // Reports every key as held, which forces the release to wait.
    service.release({held}, [](quint32) { return true; });

    // This key is registered but not awaiting release, so letting it go must neither unregister it
    // nor finish the wait for the held one.
    platform.release(down);
    EXPECT_TRUE(service.isRegistered(other));
    EXPECT_TRUE(service.hasHandler(other));
    EXPECT_TRUE(service.isRegistered(held));

    service.finishPendingReleases();
    EXPECT_FALSE(service.isRegistered(held));
    EXPECT_EQ(platform.idOf(up), 0u);
    EXPECT_NE(platform.idOf(down), 0u);
}

TEST(HotkeyServiceTest, EndingTheServiceUnregistersEverything)
{
    FakeHotKeys platform;
    {
        // The inner scope destroys the service before the platform, so the effects of its
        // destructor can be inspected.
        HotkeyService service(platform);
        service.registerKey(up, 0, [] {});
        service.registerKey(down, HotKeys::control, [] {});
        EXPECT_EQ(platform.live.size(), 2u);
    }
    EXPECT_TRUE(platform.live.empty());
    // The event callback must be cleared too, or the platform could call into a destroyed service.
    EXPECT_FALSE(platform.onEvent);
}

} // namespace
