/*
 * Puts a LockGate between a settings repository, an owner check that the test answers by hand, and
 * a clock that the test moves. A guarded action is handed to the gate and either runs at once or
 * waits until the test finishes the check with an outcome. The tests then look at how many actions
 * ran, which reasons were asked, which alerts appeared and whether the gate still needs the owner.
 * Settings reach the gate through the repository alone, so a change made there has to take effect
 * on a gate that is already open.
 */
#include "OrvalinAppKit/Lock/LockGate.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "Platform/Fakes/FakeOwnerCheck.h"
#include "tests/Support/ManualMonotonicClock.h"
#include "tests/Support/TemporaryStore.h"

#include <gtest/gtest.h>

namespace {

using Area = LockGate::Area;
using CheckOutcome = OwnerCheck::Outcome;
using namespace std::chrono_literals;

// The gate is built on the repository, the check and the clock, so it is declared after them and
// destroyed before them. Being optional, it can be replaced or removed in the middle of a test.
struct LockGateTest : ::testing::Test {
    TemporaryStore t;
    VanelRepository repository{t.store};
    FakeOwnerCheck check;
    ManualMonotonicClock clock;
    std::optional<LockGate> gate;
    std::vector<std::pair<QString, QString>> alerts;
    int actions = 0;

    void SetUp() override { openGate(); }

    // Replaces an earlier gate, and with it the unlock it remembered. The alert callback belongs
    // to the gate, so it has to be set again on each new one.
    void openGate()
    {
        gate.emplace(repository, check, clock);
        gate->showAlert = [this](const QString& title, const QString& text) { alerts.emplace_back(title, text); };
    }
    // Starts from the stored settings, so values not named here keep what they had.
    void lock(LockDelay delay, LockCoverage coverage = {true, true, true})
    {
        Settings settings = repository.settings();
        settings.requireBiometricsForSettings = true;
        settings.lockAfter = delay;
        settings.lockCoverage = coverage;
        repository.update(settings);
    }
    void perform(std::set<Area> areas = {Area::ring})
    {
        gate->perform(areas, QStringLiteral("open your vanels"), [this] { ++actions; });
    }
    // Leaves the gate unlocked and the counters clean, so a test can begin from a passed check.
    // The ring must be covered by the lock, or no check would be waiting to finish.
    void unlockOnce()
    {
        perform();
        ASSERT_TRUE(check.finish(CheckOutcome::passed));
        actions = 0;
        check.reasons.clear();
    }
};

// No check is answered here, so the count can only reach 1 if the action ran inside the call.
TEST_F(LockGateTest, WithTheLockOffEveryActionRunsBeforePerformReturns)
{
    perform({Area::ring, Area::changes, Area::prompts});
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(check.reasons.isEmpty());
}

TEST_F(LockGateTest, OnlyCoveredAreasAsk)
{
    lock(LockDelay::afterFiveMinutes, {true, false, false});

    perform({Area::changes, Area::prompts});
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(check.waitingCount(), 0u);

    // One covered area in the set is enough to ask. The count stays at 1 while the check waits and
    // reaches 2 once it passes.
    perform({Area::changes, Area::ring});
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(check.reasons, QStringList{QStringLiteral("open your vanels")});
    ASSERT_TRUE(check.finish(CheckOutcome::passed));
    EXPECT_EQ(actions, 2);
}

TEST_F(LockGateTest, APassedCheckLastsForTheChosenDelay)
{
    // The delay ends exactly at its limit: after a minute's delay, 59,999 ms still counts as
    // unlocked and 60 s asks again.
    const struct {
        LockDelay delay;
        std::chrono::milliseconds later;
        bool asks;
    } cases[] = {
        {LockDelay::immediately, 0ms, true},
        {LockDelay::afterAMinute, 59'999ms, false},
        {LockDelay::afterAMinute, 60s, true},
        {LockDelay::afterFiveMinutes, 299'999ms, false},
        {LockDelay::afterFiveMinutes, 300s, true},
        {LockDelay::afterAnHour, 3599s, false},
        {LockDelay::afterAnHour, 3600s, true},
        {LockDelay::whenIQuit, 24h * 30, false},
    };
    for (const auto& c : cases) {
        // Without a new gate, the unlock from the 59,999 ms round would still hold in the 60 s
        // round, and its first action would not ask.
        openGate();
        lock(c.delay);
        perform();
        ASSERT_EQ(check.waitingCount(), 1u) << "the first guarded action always asks";
        ASSERT_TRUE(check.finish(CheckOutcome::passed));
        clock.advance(c.later);
        actions = 0;

        perform();
        EXPECT_EQ(check.waitingCount(), c.asks ? 1u : 0u) << int(c.delay) << ' ' << c.later.count();
        EXPECT_EQ(actions, c.asks ? 0 : 1);
        EXPECT_EQ(gate->needsOwner(), c.asks);
        // Answers whatever still waits, so the next round starts from a count of zero. Cancelling
        // runs no action.
        while (check.finish(CheckOutcome::cancelled)) {
        }
    }
}

TEST_F(LockGateTest, FailuresRunNothingAndOnlyAFailedCheckSaysSo)
{
    const struct {
        CheckOutcome outcome;
        // No value means that the outcome must pass without an alert.
        std::optional<QString> alert;
    } cases[] = {
        {CheckOutcome::cancelled, std::nullopt},
        {CheckOutcome::failed, QStringLiteral("Could not verify it was you.")},
        {CheckOutcome::unavailable, QStringLiteral("This device has no biometrics or passcode set up.")},
    };
    lock(LockDelay::afterAnHour);
    for (const auto& c : cases) {
        alerts.clear();
        perform();
        ASSERT_TRUE(check.finish(c.outcome));
        EXPECT_EQ(actions, 0);
        if (c.alert) {
            EXPECT_EQ(alerts, (std::vector<std::pair<QString, QString>>{{QStringLiteral("Orvalin is locked"), *c.alert}}));
        } else {
            EXPECT_TRUE(alerts.empty());
        }
        // The delay is an hour, so an outcome wrongly taken for an unlock would show here and
        // would also let the next round's action run unasked.
        EXPECT_TRUE(gate->needsOwner()) << "a failed check unlocks nothing";
    }
}

TEST_F(LockGateTest, WithoutAWayToCheckNothingIsGuardedAndTheSettingsSaySo)
{
    lock(LockDelay::immediately);
    check.available = false;

    perform();
    gate->confirmOwner(QStringLiteral("turn off the lock"), [this] { ++actions; });

    // One run comes from the guarded action and one from the confirmation, both without a check.
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(check.reasons.isEmpty());
    ASSERT_TRUE(gate->unavailableNotice());
    EXPECT_FALSE(gate->unavailableNotice()->isEmpty());
    // The same gate drops its notice once a check is possible, so the answer must follow the
    // present state and not one kept from construction.
    check.available = true;
    EXPECT_FALSE(gate->unavailableNotice());
}

TEST_F(LockGateTest, ConfirmOwnerAsksWhateverTheCoverageAndFailsSilently)
{
    // With no area covered, a guarded action would not ask. The confirmation still does, as it
    // depends on the lock being on and not on the areas.
    lock(LockDelay::afterAMinute, {false, false, false});

    gate->confirmOwner(QStringLiteral("turn off the lock"), [this] { ++actions; });
    EXPECT_EQ(check.reasons, QStringList{QStringLiteral("turn off the lock")});
    ASSERT_TRUE(check.finish(CheckOutcome::failed));
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(alerts.empty());

    gate->confirmOwner(QStringLiteral("turn off the lock"), [this] { ++actions; });
    ASSERT_TRUE(check.finish(CheckOutcome::passed));
    EXPECT_EQ(actions, 1);

    // Within the delay it runs at once, and so does a guarded action.
    gate->confirmOwner(QStringLiteral("turn off the lock"), [this] { ++actions; });
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(check.waitingCount(), 0u);
}

TEST_F(LockGateTest, EachPendingCheckRunsItsOwnAction)
{
    lock(LockDelay::afterAMinute);
    int first = 0;
    int second = 0;
    gate->perform({Area::ring}, QStringLiteral("open your vanels"), [&] { ++first; });
    gate->perform({Area::changes}, QStringLiteral("change your prompts"), [&] { ++second; });
    // The second request comes before the first is answered, and the two are not merged into one
    // check.
    ASSERT_EQ(check.waitingCount(), 2u);

    check.finish(CheckOutcome::passed);
    check.finish(CheckOutcome::passed);

    // Exact counts catch an action that is lost when the other check passes as well as one that
    // runs twice.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(LockGateTest, AnAnswerAfterTheGateIsGoneRunsNothing)
{
    lock(LockDelay::afterAMinute);
    perform();
    // The check is still waiting when the gate goes, so its answer arrives at a callback whose
    // gate no longer exists.
    gate.reset();
    ASSERT_TRUE(check.finish(CheckOutcome::passed));
    EXPECT_EQ(actions, 0);
}

TEST_F(LockGateTest, ChangingTheDelayAppliesToTheLastUnlock)
{
    lock(LockDelay::afterAnHour);
    unlockOnce();
    clock.advance(120s);
    EXPECT_FALSE(gate->needsOwner());

    // The unlock is 120 s old: inside an hour, but past a minute. The gate measures its age
    // against the delay now stored, so the same unlock expires here and counts again when the hour
    // returns.
    lock(LockDelay::afterAMinute);
    EXPECT_TRUE(gate->needsOwner());

    // Switching the lock off and on again keeps the unlock.
    lock(LockDelay::afterAnHour);
    Settings off = repository.settings();
    off.requireBiometricsForSettings = false;
    repository.update(off);
    EXPECT_FALSE(gate->needsOwner());
    lock(LockDelay::afterAnHour);
    EXPECT_FALSE(gate->needsOwner());
}

} // namespace
