/*
 * Checks the lock, coverage and presence choices: when an unlock runs out, which JSON decodes and
 * which pair of presence switches is refused. Most tests walk a table of cases through one call,
 * so a new rule usually means a new row. The time cases are measured from one fixed instant, which
 * keeps them independent of the real clock.
 */
#include "OrvalinCore/Models/Settings/LockCoverage.h"
#include "OrvalinCore/Models/Settings/LockDelay.h"
#include "OrvalinCore/Models/Settings/Presence.h"

#include <gtest/gtest.h>

namespace {

// Passed to stillUnlocked as the current time; the moment of unlocking is worked out by stepping
// back from it.
const QDateTime unlockedAt = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);

// The end of a delay is exclusive: with one minute, 59,999 ms is still unlocked and 60,000 ms is
// locked. An unlock time that lies in the future counts as unlocked, except under immediately,
// which is locked even at 0 ms.
TEST(LockDelayTest, StillUnlockedAtItsBoundaries)
{
    struct Case {
        LockDelay delay;
        std::optional<qint64> unlockedMsAgo; // none: never unlocked
        bool unlocked;
    };
    const Case cases[] = {
        {LockDelay::afterAMinute, 59'900, true},
        {LockDelay::afterAMinute, 59'999, true},
        {LockDelay::afterAMinute, 60'000, false},
        {LockDelay::afterFiveMinutes, 299'999, true},
        {LockDelay::afterFiveMinutes, 300'000, false},
        {LockDelay::afterAnHour, 3'599'999, true},
        {LockDelay::afterAnHour, 3'600'000, false},
        {LockDelay::afterAnHour, -86'400'000, true}, // the clock was set back
        {LockDelay::immediately, 0, false},
        {LockDelay::immediately, -1000, false},
        {LockDelay::whenIQuit, 0, true},
        {LockDelay::whenIQuit, 400LL * 86'400'000, true},
        {LockDelay::afterAMinute, std::nullopt, false},
        {LockDelay::whenIQuit, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // The sign flips age into a time: 60,000 gives an unlock one minute before the fixed
        // instant, and -86,400,000 gives one a day after it.
        const auto since = c.unlockedMsAgo ? std::optional(unlockedAt.addMSecs(-*c.unlockedMsAgo))
                                           : std::nullopt;
        EXPECT_EQ(stillUnlocked(c.delay, since, unlockedAt), c.unlocked)
            << rawValue(c.delay).toStdString() << " " << c.unlockedMsAgo.value_or(-1);
    }
}

TEST(LockDelayTest, SecondsLabelsAndCapitals)
{
    EXPECT_EQ(seconds(LockDelay::immediately), 0.0);
    // No value means no time limit. It must not be read as zero, which is what immediately
    // returns.
    EXPECT_EQ(seconds(LockDelay::whenIQuit), std::nullopt);
    EXPECT_EQ(allCases<LockDelay>().size(), 5u);
    EXPECT_EQ(label(LockDelay::whenIQuit), "when I quit Orvalin");
    EXPECT_EQ(capitalized(label(LockDelay::afterAnHour)), "After an hour");
    EXPECT_EQ(capitalized(label(LockDelay::immediately)), "Every time");
    EXPECT_EQ(capitalized(QString()), QString());
    EXPECT_EQ(capitalized(QStringLiteral("élan")), QStringLiteral("Élan"));
    // The letter and its combining accent stay two code points; the base letter is raised and the
    // pair is not merged into a single É.
    EXPECT_EQ(capitalized(QStringLiteral("e\u0301lan")), QStringLiteral("E\u0301lan"));
    EXPECT_FALSE(enumFromRaw<LockDelay>(u"AfterAMinute"));
}

// A missing key takes its default, but a key holding the wrong type fails the whole decode.
TEST(LockCoverageTest, MissingKeysReadAsTheirDefaults)
{
    struct Case {
        const char* json;
        std::optional<LockCoverage> expected;
    };
    const Case cases[] = {
        {"{}", LockCoverage{false, true, true}},
        {R"({"ring":true})", LockCoverage{true, true, true}},
        {R"({"ring":false,"changes":false,"prompts":false})", LockCoverage{false, false, false}},
        {R"({"ring":"yes"})", std::nullopt},
        {R"({"prompts":1})", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::decode<LockCoverage>(c.json), c.expected) << c.json;
    // Keys come out in alphabetical order, not in the order ring, changes, prompts used by the
    // initializer.
    EXPECT_EQ(Json::encode(LockCoverage{}), R"({"changes":true,"prompts":true,"ring":false})");
    EXPECT_FALSE((LockCoverage{false, false, false}.coversAnything()));
    EXPECT_TRUE((LockCoverage{true, false, false}.coversAnything()));
}

TEST(PresenceTest, BothKeysRequired)
{
    EXPECT_EQ(Json::decode<Presence>(R"({"menuBar":false,"floatingButton":true})"), (Presence{false, true}));
    EXPECT_FALSE(Json::decode<Presence>(R"({"menuBar":true})"));
    EXPECT_FALSE(Json::decode<Presence>(R"({"floatingButton":true})"));
    EXPECT_FALSE(Json::decode<Presence>(R"({"menuBar":true,"floatingButton":"no"})"));
    EXPECT_FALSE((Presence{false, false}.isReachable()));
}

// An absent argument keeps the current value, and the pair is judged after both are applied. So
// {false, true} with true and false swaps to {true, false} in one call, though switching the
// button off alone would be refused.
TEST(PresenceTest, SettingRefusesToSwitchBothOff)
{
    struct Case {
        Presence current;
        std::optional<bool> menuBar, floatingButton;
        std::optional<Presence> result;
    };
    const Case cases[] = {
        {{true, false}, false, std::nullopt, std::nullopt},
        {{true, true}, false, std::nullopt, Presence{false, true}},
        {{true, true}, std::nullopt, false, Presence{true, false}},
        {{false, true}, true, false, Presence{true, false}},
        {{true, true}, false, false, std::nullopt},
        {{false, true}, std::nullopt, std::nullopt, Presence{false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.current.setting(c.menuBar, c.floatingButton), c.result);
    EXPECT_EQ(Presence::refusal(QStringLiteral("the button"), QStringLiteral("the menu bar icon")),
              "Turn the menu bar icon on before you turn off the button. Orvalin needs one of them to open.");
}

} // namespace
