#include "Platform/Portal/PortalKeyboardTrust.h"
#include "Platform/Portal/RemoteDesktopKeyboard.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/PlatformWayland/StandInPortal.h"
#include "tests/Support/PrivateSessionBus.h"
#include "tests/Support/TemporaryFolder.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace {

using State = RemoteDesktopKeyboard::State;
using Key = std::pair<int, uint>;

// A private bus, a stand-in portal on it and the app's state file; each
// start() is a start of the app with a bus connection of its own.
class RemoteDesktopFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << qPrintable(bus.failure());
        // Reads version here, after the constructors have run, so a derived fixture can still
        // choose another in its own constructor.
        standIn = std::make_unique<StandInPortal>(connection(QStringLiteral("stand-in")),
                                                  std::map<QString, uint>{{StandInPortal::remoteInterface, version}});
    }

    QDBusConnection connection(const QString& role)
    {
        // Named connections outlive the test's bus: each name is new.
        static int connections = 0;
        const QString name = QStringLiteral("remote desktop %1 %2").arg(role).arg(++connections);
        return QDBusConnection::connectToBus(bus.address(), name);
    }

    // A failed start is tried again only when a test asks for it.
    std::unique_ptr<RemoteDesktopKeyboard> start(bool unlessRefused = false,
                                                 std::chrono::milliseconds retryPause = std::chrono::hours(1))
    {
        auto keyboard =
            std::make_unique<RemoteDesktopKeyboard>(connection(QStringLiteral("app")), state, 1000, retryPause);
        if (unlessRefused)
            keyboard->startUnlessRefused();
        else
            keyboard->start();
        return keyboard;
    }

    // True for whatever state follows asking, refused and missing included, so callers check the
    // state itself afterwards. False means the wait ran out.
    static bool settled(const RemoteDesktopKeyboard& keyboard)
    {
        return waitUntil([&] { return keyboard.state() != State::asking; });
    }

    uint version = 2;
    PrivateSessionBus bus;
    TemporaryFolder folder;
    QSettings state{folder.path() + QStringLiteral("/state.ini"), QSettings::IniFormat};
    std::unique_ptr<StandInPortal> standIn;
};

TEST_F(RemoteDesktopFixture, TheUserAgreesOnceAndLaterStartsTypeWithoutAsking)
{
    {
        // Lives in a block of its own, so the first keyboard is gone before the later starts and
        // only the state file carries the agreement over.
        std::unique_ptr<RemoteDesktopKeyboard> first = start();
        PortalKeyboardTrust trust(*first);
        // The question is out but not answered: asking does not count as trusted.
        EXPECT_FALSE(trust.isTrusted());
        ASSERT_TRUE(settled(*first));
        EXPECT_EQ(first->state(), State::started);
        EXPECT_TRUE(trust.isTrusted());
    }
    EXPECT_EQ(standIn->remoteQuestions, 1);
    // Mode 2 asks the portal to keep the agreement until it is revoked; the token stored for that
    // is what the later starts present.
    EXPECT_EQ(standIn->persistModes, std::vector<uint>{2});
    EXPECT_FALSE(state.value(RemoteDesktopKeyboard::restoreTokenKey).toString().isEmpty());

    // Two rounds, because a start that restored the agreement must leave the next one able to
    // restore it too.
    for (int later = 0; later < 2; ++later) {
        std::unique_ptr<RemoteDesktopKeyboard> again = start(true);
        ASSERT_TRUE(settled(*again));
        EXPECT_EQ(again->state(), State::started) << later;
    }
    EXPECT_EQ(standIn->remoteQuestions, 1);
}

TEST_F(RemoteDesktopFixture, PasteKeysAndCharactersGoAsKeysymsPressedAndReleased)
{
    std::unique_ptr<RemoteDesktopKeyboard> keyboard = start();
    ASSERT_TRUE(settled(*keyboard));
    ASSERT_EQ(keyboard->state(), State::started);

    keyboard->pressKey(XKB_KEY_v, KeySender::Modifier::control);
    keyboard->pressKey(XKB_KEY_V, KeySender::Modifier::controlShift);
    keyboard->typeCharacter(QStringLiteral("é"));
    // A letter with a combining mark: one key for each code point.
    keyboard->typeCharacter(QStringLiteral("e\u0301"));
    // Modifiers go down before the key and come up after it in reverse order. A Latin-1
    // character's keysym equals its code, as é does at 0xe9; others are 0x1000000 plus the code
    // point, so U+0301 becomes 0x1000301. That makes 4 + 6 + 2 + 4 = 16 events.
    const std::vector<Key> expected = {
        {XKB_KEY_Control_L, 1}, {XKB_KEY_v, 1},       {XKB_KEY_v, 0},          {XKB_KEY_Control_L, 0},
        {XKB_KEY_Control_L, 1}, {XKB_KEY_Shift_L, 1}, {XKB_KEY_V, 1},          {XKB_KEY_V, 0},
        {XKB_KEY_Shift_L, 0},   {XKB_KEY_Control_L, 0}, {XKB_KEY_eacute, 1},   {XKB_KEY_eacute, 0},
        {XKB_KEY_e, 1},         {XKB_KEY_e, 0},       {int(0x1000301), 1},     {int(0x1000301), 0},
    };
    ASSERT_TRUE(waitUntil([&] { return standIn->keys.size() >= expected.size(); }));
    EXPECT_EQ(standIn->keys, expected);
}

TEST_F(RemoteDesktopFixture, WithoutTheUsersAgreementNothingIsTyped)
{
    struct Case {
        const char* what;
        uint answer;
        uint devices;
        bool askedAgainAtTheNextStart;
    };
    // The portal's answer 0 is success, 1 a refusal by the user and 2 any other ending. Only the
    // user's own no is remembered; an answer of 0 that grants no devices still counts as refused,
    // but the next start asks again.
    const Case cases[] = {
        {"the user said no", 1, 1, false},
        {"the dialog failed", 2, 1, true},
        {"the desktop gave no keyboard", 0, 0, true},
    };
    for (const Case& c : cases) {
        // Drops the refusal the case before may have stored, which would keep this one from asking
        // at all.
        state.clear();
        standIn->userAnswer = c.answer;
        standIn->devicesGiven = c.devices;
        const int questionsBefore = standIn->remoteQuestions;
        std::unique_ptr<RemoteDesktopKeyboard> keyboard = start(true);
        PortalKeyboardTrust trust(*keyboard);
        ASSERT_TRUE(settled(*keyboard)) << c.what;
        EXPECT_EQ(keyboard->state(), State::refused) << c.what;
        EXPECT_FALSE(trust.isTrusted()) << c.what;
        EXPECT_TRUE(state.value(RemoteDesktopKeyboard::restoreTokenKey).toString().isEmpty()) << c.what;
        // Typed without leave; the check after the loop finds that none of these reached the
        // portal.
        keyboard->typeCharacter(QStringLiteral("x"));

        std::unique_ptr<RemoteDesktopKeyboard> next = start(true);
        // The result is left unchecked, as the number of questions below is what tells the cases
        // apart.
        waitUntil([&] { return next->state() == State::started || next->state() == State::refused; },
                  std::chrono::milliseconds(500));
        EXPECT_EQ(standIn->remoteQuestions - questionsBefore, c.askedAgainAtTheNextStart ? 2 : 1) << c.what;
    }
    EXPECT_TRUE(standIn->keys.empty());
}

// The app starts with the desktop, before KDE's portal has a screen to offer.
TEST_F(RemoteDesktopFixture, AStartTheDesktopFailsIsTriedAgainAFewTimes)
{
    struct Case {
        const char* what;
        int failing;
        State settledAs;
        int starts;
    };
    // Two failures and the start that succeeds make 3. In the other case the first start and each
    // retry fail, which makes 1 + errorRetries.
    const Case cases[] = {
        {"the desktop fails twice", 2, State::started, 3},
        {"the desktop keeps failing", 100, State::refused, 1 + RemoteDesktopKeyboard::errorRetries},
    };
    for (const Case& c : cases) {
        state.clear();
        standIn->startsFailingFirst = c.failing;
        standIn->failedStarts = 0;
        const int questionsBefore = standIn->remoteQuestions;
        // A short pause in place of the fixture's hour, so the retries happen within the test.
        std::unique_ptr<RemoteDesktopKeyboard> keyboard = start(true, std::chrono::milliseconds(20));
        // Gives 2 for the first case; for the second, the number of starts, as long as that stays
        // within the 100 set to fail.
        const int expectedFailures = std::min(c.failing, c.starts);
        // The state alone does not tell how many starts led to it, so the count of failures has to
        // match as well.
        ASSERT_TRUE(waitUntil([&] { return standIn->failedStarts == expectedFailures && settled(*keyboard)
                                           && keyboard->state() == c.settledAs; }))
            << c.what;
        // The last retry's pause is over; no start comes after it.
        waitUntil([] { return false; }, std::chrono::milliseconds(400));
        // Failed starts and questions are counted apart, so their sum is the number of starts: 2 +
        // 1 in the first case.
        EXPECT_EQ(standIn->failedStarts + standIn->remoteQuestions - questionsBefore, c.starts) << c.what;
        EXPECT_EQ(keyboard->state(), c.settledAs) << c.what;
        // A failure of the desktop is not the user's no: stored as one, it would keep later starts
        // from asking.
        EXPECT_FALSE(state.value(RemoteDesktopKeyboard::refusedKey, false).toBool()) << c.what;
    }
}

TEST_F(RemoteDesktopFixture, AskingAgainAfterARefusalCanStillTurnIntoTyping)
{
    standIn->userAnswer = 1;
    std::unique_ptr<RemoteDesktopKeyboard> keyboard = start();
    PortalKeyboardTrust trust(*keyboard);
    ASSERT_TRUE(settled(*keyboard));
    ASSERT_FALSE(trust.isTrusted());

    standIn->userAnswer = 0;
    // Returns false because the answer is still to come. The keyboard must be asking again by the
    // time this returns, or settled() would take the old refusal for the new result.
    EXPECT_FALSE(trust.requestTrust());
    ASSERT_TRUE(settled(*keyboard));
    EXPECT_TRUE(trust.isTrusted());
    // The yes leaves no refusal behind that would stop the next startUnlessRefused().
    EXPECT_FALSE(state.value(RemoteDesktopKeyboard::refusedKey, false).toBool());
    keyboard->typeCharacter(QStringLiteral("a"));
    ASSERT_TRUE(waitUntil([&] { return standIn->keys.size() == 2; }));
}

// A portal that takes calls on several threads could run a release before
// its press: each key waits until the one before it was answered.
TEST_F(RemoteDesktopFixture, EachKeyGoesOnlyOnceThePortalAnsweredTheOneBefore)
{
    std::unique_ptr<RemoteDesktopKeyboard> keyboard = start();
    ASSERT_TRUE(settled(*keyboard));
    standIn->holdKeyAnswers = true;
    keyboard->typeCharacter(QStringLiteral("a"));
    keyboard->typeCharacter(QStringLiteral("b"));
    keyboard->pressKey(XKB_KEY_v, KeySender::Modifier::control);
    bool delivered = false;
    // Set after the three calls, so it must wait for the last of their eight key events.
    keyboard->whenDelivered([&](bool ok) { delivered = ok; });
    // What reaches the portal before it answers anything of it.
    const std::vector<std::vector<Key>> strokes{
        {{XKB_KEY_a, 1}}, {{XKB_KEY_a, 0}},         {{XKB_KEY_b, 1}}, {{XKB_KEY_b, 0}},
        {{XKB_KEY_Control_L, 1}}, {{XKB_KEY_v, 1}}, {{XKB_KEY_v, 0}}, {{XKB_KEY_Control_L, 0}},
    };
    std::vector<Key> expected;
    for (const std::vector<Key>& stroke : strokes) {
        expected.insert(expected.end(), stroke.begin(), stroke.end());
        ASSERT_TRUE(waitUntil([&] { return standIn->keys.size() >= expected.size(); }))
            << ::testing::PrintToString(standIn->keys);
        // The condition is never met, so this is a plain pause with the event loop running: time
        // for a key sent too early to show up.
        waitUntil([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_EQ(standIn->keys, expected);
        // Still false on the last round, where the release of Control has arrived but is not
        // answered yet.
        EXPECT_FALSE(delivered);
        standIn->answerHeldKeys();
    }
    EXPECT_TRUE(waitUntil([&] { return delivered; }));
}

// A key the portal refuses ends the typing: nothing after it goes, what is
// held is let go, and the wait for delivery hears of it. Typing asked for
// afterwards goes again.
TEST_F(RemoteDesktopFixture, AKeyThePortalRefusesEndsTheTypingWithNothingLeftDown)
{
    // refused counts from 0 within the case's own keys. With 2 and the letters a, b, c, the events
    // are a down, a up, b down: the third is refused, b is still released, and c is never sent.
    struct Case {
        const char* what;
        std::size_t refused;
        std::function<void(RemoteDesktopKeyboard&)> type;
        std::vector<Key> sent;
    };
    const auto typeAbc = [](RemoteDesktopKeyboard& keyboard) {
        for (const char* letter : {"a", "b", "c"})
            keyboard.typeCharacter(QString::fromLatin1(letter));
    };
    // The refused press is released as well, then the modifiers held around it, innermost first. A
    // refused Control is let go without v having been sent, and the x after the refused V never
    // goes.
    const Case cases[] = {
        {"a typed letter", 2, typeAbc, {{XKB_KEY_a, 1}, {XKB_KEY_a, 0}, {XKB_KEY_b, 1}, {XKB_KEY_b, 0}}},
        {"the Control of a paste key", 0,
         [](RemoteDesktopKeyboard& keyboard) { keyboard.pressKey(XKB_KEY_v, KeySender::Modifier::control); },
         {{XKB_KEY_Control_L, 1}, {XKB_KEY_Control_L, 0}}},
        {"the key under Control and Shift", 2,
         [](RemoteDesktopKeyboard& keyboard) {
             keyboard.pressKey(XKB_KEY_V, KeySender::Modifier::controlShift);
             keyboard.typeCharacter(QStringLiteral("x"));
         },
         {{XKB_KEY_Control_L, 1},
          {XKB_KEY_Shift_L, 1},
          {XKB_KEY_V, 1},
          {XKB_KEY_V, 0},
          {XKB_KEY_Shift_L, 0},
          {XKB_KEY_Control_L, 0}}},
    };
    std::unique_ptr<RemoteDesktopKeyboard> keyboard = start();
    ASSERT_TRUE(settled(*keyboard));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared before typing, so that the index of the refused key and the expected list both
        // start at this case's first key.
        standIn->keys.clear();
        standIn->refuseKeyAt = c.refused;
        c.type(*keyboard);
        // Empty until the callback runs, which tells a delivery reported as failed from one not
        // reported yet.
        std::optional<bool> delivered;
        keyboard->whenDelivered([&](bool ok) { delivered = ok; });
        ASSERT_TRUE(waitUntil([&] { return delivered.has_value(); }));
        EXPECT_EQ(delivered, false);
        waitUntil([] { return false; }, std::chrono::milliseconds(100));
        EXPECT_EQ(standIn->keys, c.sent);

        // Lifted before z is typed, on the same keyboard and without a new start: a refused key
        // ends that typing, not the session.
        standIn->refuseKeyAt.reset();
        standIn->keys.clear();
        keyboard->typeCharacter(QStringLiteral("z"));
        delivered.reset();
        keyboard->whenDelivered([&](bool ok) { delivered = ok; });
        ASSERT_TRUE(waitUntil([&] { return delivered.has_value(); }));
        EXPECT_EQ(delivered, true);
        // Exactly the z, so a c or x dropped by the refusal does not turn up with later typing.
        EXPECT_EQ(standIn->keys, (std::vector<Key>{{XKB_KEY_z, 1}, {XKB_KEY_z, 0}}));
    }
}

TEST_F(RemoteDesktopFixture, ASessionTheDesktopEndsStopsTheTyping)
{
    std::unique_ptr<RemoteDesktopKeyboard> keyboard = start();
    ASSERT_TRUE(settled(*keyboard));
    ASSERT_EQ(standIn->openSessions.size(), 1u);
    standIn->closeSession(*standIn->openSessions.begin());
    ASSERT_TRUE(waitUntil([&] { return keyboard->state() == State::ended; }));
    // Typed with no session open; the last check shows it is dropped and not kept for the session
    // started below.
    keyboard->typeCharacter(QStringLiteral("a"));
    EXPECT_FALSE(PortalKeyboardTrust(*keyboard).isTrusted());
    // A new start of the session restores the agreement without a question.
    keyboard->start();
    ASSERT_TRUE(settled(*keyboard));
    EXPECT_EQ(keyboard->state(), State::started);
    EXPECT_EQ(standIn->remoteQuestions, 1);
    EXPECT_TRUE(standIn->keys.empty());
}

TEST_F(RemoteDesktopFixture, ADesktopWithoutThePortalIsToldApart)
{
    PrivateSessionBus empty;
    ASSERT_FALSE(empty.address().isEmpty()) << qPrintable(empty.failure());
    RemoteDesktopKeyboard keyboard(QDBusConnection::connectToBus(empty.address(), QStringLiteral("app-alone")), state,
                                   500);
    keyboard.start();
    // No wait before this: with nobody to answer, start() leaves the state at missing and never
    // passes it off as a refusal.
    EXPECT_EQ(keyboard.state(), State::missing);
    EXPECT_FALSE(PortalKeyboardTrust(keyboard).requestTrust());
}

// A loaded desktop's portal answers after the app's start stopped waiting: the
// start asked for meanwhile follows once it has, and keys go.
TEST_F(RemoteDesktopFixture, APortalThatAnswersLateStillTypes)
{
    // Set before the keyboard is made, since the late answer has to outlast its construction for
    // it to begin as missing.
    standIn->versionAnswerDelay = std::chrono::milliseconds(400);
    RemoteDesktopKeyboard keyboard(connection(QStringLiteral("app")), state, 100);
    int changes = 0;
    keyboard.onStateChanged = [&] { ++changes; };
    EXPECT_EQ(keyboard.state(), State::missing);
    // Does not wait for the portal: the state stays missing, and the start is carried out when the
    // answer comes.
    keyboard.startUnlessRefused();
    EXPECT_EQ(keyboard.state(), State::missing);

    ASSERT_TRUE(waitUntil([&] { return keyboard.state() == State::started; })) << int(keyboard.state());
    // At least two, as the keyboard goes from missing through asking to started.
    EXPECT_GE(changes, 2);
    EXPECT_EQ(standIn->remoteQuestions, 1);
    keyboard.pressKey(XKB_KEY_v, KeySender::Modifier::control);
    // Control and v, each pressed and released, make 4 events.
    ASSERT_TRUE(waitUntil([&] { return standIn->keys.size() >= 4; }));
    EXPECT_EQ(standIn->keys.front(), (Key{XKB_KEY_Control_L, 1}));
}

class FirstVersionPortal : public RemoteDesktopFixture {
protected:
    FirstVersionPortal() { version = 1; }
};

TEST_F(FirstVersionPortal, APortalWithoutRestoreTokensIsNotSentThem)
{
    std::unique_ptr<RemoteDesktopKeyboard> keyboard = start();
    ASSERT_TRUE(settled(*keyboard));
    EXPECT_EQ(keyboard->state(), State::started);
    // The same start against version 2 records a 2, the wish to have the agreement kept; here the
    // single entry is 0.
    EXPECT_EQ(standIn->persistModes, std::vector<uint>{0});
}

} // namespace
