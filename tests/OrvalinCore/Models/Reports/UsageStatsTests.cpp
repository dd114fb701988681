/*
 * Pins when the app may ask for feedback, how runs per day are worked out, and how the stored
 * counters are read and written as JSON. The current time is passed into each call, so the tests
 * use one fixed moment and express other times as offsets from it. That makes boundaries exact to
 * the second.
 */
#include "OrvalinCore/Models/Reports/UsageStats.h"

#include <gtest/gtest.h>

namespace {

// This is 2026-01-01T00:00:00Z, the text expected in the writing test below.
const QDateTime statsNow = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);
constexpr qint64 day = 86'400;

TEST(UsageStatsTest, FeedbackTimingAtItsBoundaries)
{
    struct Case {
        qint64 executions;
        std::optional<qint64> askedSecondsAgo;
        bool hasGivenFeedback;
        bool ask;
    };
    // Asking needs at least 50 runs and, after an earlier question, at least 90 full days: one
    // second less is still too soon. Feedback once given ends the asking, whatever the other
    // values are.
    const Case cases[] = {
        {49, std::nullopt, false, false},
        {50, std::nullopt, false, true},
        {50, 89 * day, false, false},
        {50, 90 * day - 1, false, false},
        {50, 90 * day, false, true},
        {5000, 400 * day, false, true},
        {5000, std::nullopt, true, false},
        {5000, 400 * day, true, false},
        {50, -day, false, false}, // asked "in the future": the clock was set back
    };
    for (const Case& c : cases) {
        UsageStats stats{c.executions, statsNow.addSecs(-900 * day), std::nullopt, c.hasGivenFeedback};
        if (c.askedSecondsAgo)
            stats.lastPromptedForFeedback = statsNow.addSecs(-*c.askedSecondsAgo);
        EXPECT_EQ(stats.shouldAskForFeedback(statsNow), c.ask)
            << c.executions << " runs, asked " << c.askedSecondsAgo.value_or(-1) << " s ago";
    }
}

TEST(UsageStatsTest, ExecutionsPerDayCountsAtLeastOneDay)
{
    struct Case {
        qint64 secondsSinceFirstLaunch;
        double perDay;
    };
    // The time since the first launch counts as one day at least. Twelve hours, or a first launch
    // in the future, therefore gives 30 / 1 and not 60 or a negative rate.
    const Case cases[] = {{12 * 3600, 30}, {10 * day, 3}, {day, 30}, {-5 * day, 30}, {2 * day, 15}};
    for (const Case& c : cases) {
        const UsageStats stats{30, statsNow.addSecs(-c.secondsSinceFirstLaunch)};
        EXPECT_DOUBLE_EQ(stats.executionsPerDay(statsNow), c.perDay) << c.secondsSinceFirstLaunch;
    }
}

TEST(UsageStatsTest, ReadsMissingKeysAndRejectsWrongTypes)
{
    const auto empty = UsageStats::decode("{}", statsNow);
    ASSERT_TRUE(empty);
    // A missing first launch becomes the time passed in, and the other fields get their start
    // values.
    EXPECT_EQ(*empty, (UsageStats{0, statsNow, std::nullopt, false}));

    const auto full = UsageStats::decode(R"({"executions":51,"firstLaunch":"2025-12-01T08:00:00Z",
        "lastPromptedForFeedback":"2025-12-20T09:30:00Z","hasGivenFeedback":true})", statsNow);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->executions, 51);
    EXPECT_EQ(full->firstLaunch, QDateTime(QDate(2025, 12, 1), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(full->lastPromptedForFeedback, QDateTime(QDate(2025, 12, 20), QTime(9, 30), Qt::UTC));
    EXPECT_TRUE(full->hasGivenFeedback);

    // One value of the wrong type rejects the whole record. The number 1 is not accepted as true.
    for (const char* bad : {R"({"executions":"12"})", R"({"firstLaunch":12})",
                            R"({"lastPromptedForFeedback":"yesterday"})", R"({"hasGivenFeedback":1})", "[]"})
        EXPECT_FALSE(UsageStats::decode(bad, statsNow)) << bad;
}

TEST(UsageStatsTest, WritesTheDateOfTheLastQuestionOnlyWhenSet)
{
    UsageStats stats{3, statsNow};
    EXPECT_EQ(Json::encode(stats), R"({"executions":3,"firstLaunch":"2026-01-01T00:00:00Z","hasGivenFeedback":false})");
    stats.lastPromptedForFeedback = statsNow;
    // Decoding with a time five seconds later shows that firstLaunch came from the JSON and not
    // from the fallback.
    EXPECT_EQ(UsageStats::decode(Json::encode(stats), statsNow.addSecs(5)), stats);
}

} // namespace
