/*
 * Checks how usage and status documents from AI services turn into usage windows, a service state
 * and a line of trouble, and how a used percentage closes a row of vanels. The document tests feed
 * raw bytes, mostly malformed on purpose, and compare whole results. They hold the parsers to
 * dropping only the unreadable part where the rest still makes sense, and to reporting no value or
 * an unknown state where nothing does.
 */
#include "OrvalinCore/AI/AIUsage.h"

#include "tests/OrvalinCore/AI/AIFixture.h"

#include <gtest/gtest.h>

namespace {

using Span = UsageWindow::Span;

// Reads ISO times with or without a fraction. QDateTime compares instants, so a parsed time may
// use another offset and still be equal.
QDateTime at(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs);
}

TEST(AIUsageTest, ClaudeWindows)
{
    struct Case {
        QByteArray document;
        std::optional<std::vector<UsageWindow>> windows;
    };
    // Percentages are clamped, 140 to 100 and -4 to 0. Numbers written as strings count if the
    // whole string is one: +.5e1 is 5, but a leading space, a percent sign, nan or the overflowing
    // 1e999 drops the window. An unreadable reset time costs only the time. 14:00 at +02:00 is
    // 12:00 UTC, and the microseconds are cut to .123. With no window left the result is no value,
    // not an empty list.
    const Case cases[] = {
        {aiFixture("claude-usage.json"),
         std::vector{UsageWindow(Span::session, 37, at("2025-06-01T14:00:00.500Z")),
                     UsageWindow(Span::week, 12.5, at("2025-06-05T09:30:00Z"))}},
        {R"({"five_hour":{"utilization":37,"resets_at":"2025-06-01T14:00:00.123456+02:00"},"seven_day":null})",
         std::vector{UsageWindow(Span::session, 37, at("2025-06-01T12:00:00.123Z"))}},
        {R"({"five_hour":{"utilization":140,"resets_at":"2025-06-01"},"seven_day":{"utilization":"a lot"}})",
         std::vector{UsageWindow(Span::session, 100)}},
        {R"({"five_hour":{"utilization":null},"seven_day":{"utilization":-4,"resets_at":7}})",
         std::vector{UsageWindow(Span::week, 0)}},
        {R"({"five_hour":{"utilization":"nan"},"seven_day":{"utilization":"1e999"}})", std::nullopt},
        {R"({"five_hour":{"utilization":" 5"},"seven_day":{"utilization":"5%"}})", std::nullopt},
        {R"({"five_hour":{"utilization":"+.5e1"}})", std::vector{UsageWindow(Span::session, 5)}},
        {R"({"five_hour":1e999})", std::nullopt},
        {R"({"five_hour":[],"seven_day":"full"})", std::nullopt},
        {"[]", std::nullopt},
        {"nope", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AIUsage::claudeWindows(c.document), c.windows) << c.document.left(70).toStdString();
}

TEST(AIUsageTest, ChatGPTWindows)
{
    struct Case {
        QByteArray document;
        std::optional<std::vector<UsageWindow>> windows;
    };
    // Reset times here are seconds since 1970, so 1.5 is a second and a half after it, and a
    // negative one is dropped. 18446744073709551615 is 2 to the 64th minus 1, beyond a signed
    // 64-bit integer: as a percentage it clamps to 100, as a time it is left out. A window without
    // a used percentage does not count, even with a reset time.
    const Case cases[] = {
        {aiFixture("chatgpt-usage.json"),
         std::vector{UsageWindow(Span::session, 62, at("2025-06-01T14:00:00Z")),
                     UsageWindow(Span::week, 100, at("2025-06-05T09:30:00Z"))}},
        {R"({"rate_limit":{"primary_window":{"used_percent":"12.5","reset_at":1.5}}})",
         std::vector{UsageWindow(Span::session, 12.5, at("1970-01-01T00:00:01.500Z"))}},
        // A reset time no calendar holds is dropped, not turned into a date.
        {R"({"rate_limit":{"primary_window":{"used_percent":1,"reset_at":1e300},
             "secondary_window":{"used_percent":2,"reset_at":-5}}})",
         std::vector{UsageWindow(Span::session, 1), UsageWindow(Span::week, 2)}},
        {R"({"rate_limit":{"primary_window":{"used_percent":18446744073709551615,
             "reset_at":18446744073709551615}}})",
         std::vector{UsageWindow(Span::session, 100)}},
        {R"({"rate_limit":{"primary_window":{"reset_at":1},"secondary_window":{"used_percent":null}}})",
         std::nullopt},
        {R"({"primary_window":{"used_percent":1}})", std::nullopt},
        {R"({"rate_limit":[{"primary_window":{"used_percent":1}}]})", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AIUsage::codexWindows(c.document), c.windows) << c.document.left(70).toStdString();
}

TEST(AIUsageTest, StatusMaintenanceAndTroubleLine)
{
    struct Case {
        QByteArray document;
        ServiceStatus status;
        bool maintenance;
        std::optional<QString> trouble;
    };
    // Two document shapes share one reader. In an array of incidents, only unfinished ones that
    // name Gemini in exactly that spelling count, and one that is no object makes the state
    // unknown. In an object the indicator decides: none is up, minor and maintenance are degraded,
    // major and critical are down, and others are unknown.
    const Case cases[] = {
        {aiFixture("status-summary.json"), ServiceStatus::up, false,
         QStringLiteral("Slow responses in the web app")},
        {aiFixture("google-incidents.json"), ServiceStatus::down, false,
         QStringLiteral("Some users see slow answers in Gemini.")},
        {"[]", ServiceStatus::up, false, std::nullopt},
        {R"([{"affected_products":[{"title":"Gmail"}],"status_impact":"SERVICE_OUTAGE","external_desc":"x"},
             {"affected_products":[],"status_impact":"SERVICE_OUTAGE"},
             {"affected_products":[{"title":"gemini"}],"status_impact":"SERVICE_OUTAGE"},
             {"end":"2025-06-01T09:00:00Z","affected_products":[{"title":"Gemini"}],
              "status_impact":"SERVICE_OUTAGE","external_desc":"over"}])",
         ServiceStatus::up, false, std::nullopt},
        {R"([{"affected_products":[{"title":"Gemini"}],"status_impact":"SERVICE_DISRUPTION",
              "external_desc":"\n\n"},
             {"affected_products":[{"title":"Gemini"}],"status_impact":"SERVICE_INFORMATION",
              "external_desc":"Later"}])",
         ServiceStatus::degraded, false, std::nullopt},
        {R"([{"affected_products":[{"title":"Gemini"},"x"],"status_impact":"SERVICE_OUTAGE"}])",
         ServiceStatus::up, false, std::nullopt},
        {R"([{"affected_products":[{"title":"Gemini"}]}, 3])", ServiceStatus::unknown, false, std::nullopt},
        {R"({"status":{"indicator":"maintenance","description":"Scheduled maintenance"},"incidents":[]})",
         ServiceStatus::degraded, true, QStringLiteral("Scheduled maintenance")},
        {R"({"status":{"indicator":"minor","description":"Partial outage"}})", ServiceStatus::degraded,
         false, QStringLiteral("Partial outage")},
        {R"({"status":{"indicator":"major","description":"Major outage"},
             "incidents":[{"status":"investigating"},{"name":"Later","status":"investigating"}]})",
         ServiceStatus::down, false, QStringLiteral("Major outage")},
        {R"({"status":{"indicator":"critical"},"incidents":[{}]})", ServiceStatus::down, false, std::nullopt},
        {R"({"status":{"indicator":"none","description":"All good"},
             "incidents":[{"name":"Fixed","status":"resolved"}]})",
         ServiceStatus::up, false, std::nullopt},
        {R"({"status":{"indicator":"purple","description":"Odd"}})", ServiceStatus::unknown, false,
         QStringLiteral("Odd")},
        {R"({"status":{"indicator":5,"description":"Odd"}})", ServiceStatus::unknown, false,
         QStringLiteral("Odd")},
        {R"({"status":"ok","incidents":[{"name":"Something","status":"monitoring"}]})",
         ServiceStatus::unknown, false, QStringLiteral("Something")},
        {R"({"incidents":[{"name":"Something","status":"resolved"},3]})", ServiceStatus::unknown, false,
         std::nullopt},
        {"\"up\"", ServiceStatus::unknown, false, std::nullopt},
        {"not json", ServiceStatus::unknown, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document.left(70).toStdString());
        EXPECT_EQ(AIUsage::status(c.document), c.status);
        EXPECT_EQ(AIUsage::isMaintenance(c.document), c.maintenance);
        // The line prefers an open incident's name, then the description, unless the indicator is
        // none. Only the first candidate is asked: a nameless first incident leads to Major outage
        // and not to Later, and a blank Gemini description gives no line. An incident may also
        // supply a line while the state is up.
        EXPECT_EQ(AIUsage::troubleLine(c.document), c.trouble);
    }
}

TEST(AIUsageTest, VanelScalesAndVanelsLeft)
{
    struct Case {
        double percent;
        int vanels;
        std::vector<double> scales;
        int left;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Vanels close from the first one on, each shrinking from 1 to 0.2. At 50% of 5, 2.5 are
    // closed: two stand at 0.2, the third at 1 - 0.8 * 0.5 = 0.6. A partly closed one still counts
    // as left, hence 3. At 10% of 4, the first is 0.4 closed, giving 0.68 and 4 left. NaN and
    // negatives act as 0, and 250 acts as 100.
    const Case cases[] = {
        {50, 5, {0.2, 0.2, 0.6, 1, 1}, 3},
        {100, 5, {0.2, 0.2, 0.2, 0.2, 0.2}, 0},
        {0, 5, {1, 1, 1, 1, 1}, 5},
        {-5, 5, {1, 1, 1, 1, 1}, 5},
        {nan, 3, {1, 1, 1}, 3},
        {250, 2, {0.2, 0.2}, 0},
        {0, 3, {1, 1, 1}, 3},
        {10, 4, {0.68, 1, 1, 1}, 4},
        {50, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << "% of " << c.vanels);
        const auto scales = AIUsage::vanelScales(c.percent, c.vanels);
        // Stops here on a wrong length, since the loop below indexes both lists by the same
        // counter.
        ASSERT_EQ(scales.size(), c.scales.size());
        // Scales such as 0.6 and 0.68 are computed in floating point and may miss the written
        // value by a rounding step, so they are compared with a tiny tolerance.
        for (std::size_t i = 0; i < scales.size(); ++i)
            EXPECT_NEAR(scales[i], c.scales[i], 1e-12) << i;
        EXPECT_EQ(AIUsage::vanelsLeft(c.percent, c.vanels), c.left);
    }
}

} // namespace
