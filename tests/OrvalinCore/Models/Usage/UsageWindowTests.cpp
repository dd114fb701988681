/*
 * Checks the list of AI services with their status addresses, and the arithmetic of a usage
 * window. Pace is the share of the window that has already passed, worked out from the reset time
 * and the current time, and usage is compared with it. A fixed instant serves as the current time.
 * Building a window in code limits the percentage to 0 to 100, while reading one from JSON keeps
 * the stored number.
 */
#include "OrvalinCore/Models/Usage/AIService.h"
#include "OrvalinCore/Models/Usage/ServiceStatus.h"
#include "OrvalinCore/Models/Usage/UsageWindow.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Equal to 2026-01-01T00:00:00Z; the JSON test depends on this when it expects 05:00 that day to
// be 18,000 seconds later.
const QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC);

TEST(AIServiceTest, RawValuesTitlesAndStatusDocuments)
{
    EXPECT_EQ(enumFromRaw<AIService>(u"gemini"), AIService::gemini);
    // Raw values match exactly: neither letter case nor a trailing space is forgiven.
    EXPECT_FALSE(enumFromRaw<AIService>(u"Claude"));
    EXPECT_FALSE(enumFromRaw<AIService>(u"claude "));
    EXPECT_EQ(allCases<AIService>().size(), 5u);
    EXPECT_EQ(webServices(), (std::vector{AIService::claude, AIService::chatgpt,
                                          AIService::gemini, AIService::copilot}));
    EXPECT_EQ(title(AIService::chatgpt), QStringLiteral("ChatGPT"));

    for (AIService service : allCases<AIService>()) {
        EXPECT_EQ(reportsUsage(service),
                  service == AIService::claude || service == AIService::chatgpt);
        const auto document = statusURL(service);
        EXPECT_EQ(document.has_value(), service != AIService::siri);
        EXPECT_EQ(statusPage(service).has_value(), service != AIService::siri);
        // siri has no status document, so the checks below, which read through both optionals,
        // must be skipped for it.
        if (!document)
            continue;
        EXPECT_EQ(document->scheme(), QStringLiteral("https"));
        EXPECT_EQ(document->host(), statusPage(service)->host());
        EXPECT_EQ(document->path(), service == AIService::gemini
                                        ? QStringLiteral("/appsstatus/dashboard/incidents.json")
                                        : QStringLiteral("/api/v2/summary.json"));
    }
    EXPECT_EQ(statusPage(AIService::gemini)->path(), QStringLiteral("/appsstatus/dashboard/"));
    EXPECT_EQ(enumFromRaw<ServiceStatus>(u"degraded"), ServiceStatus::degraded);
}

TEST(UsageWindowTest, InitializerClampsThePercentage)
{
    using Span = UsageWindow::Span;
    EXPECT_EQ(UsageWindow(Span::week, 150).percentUsed, 100);
    EXPECT_EQ(UsageWindow(Span::week, -3).percentUsed, 0);
    // NaN needs its own handling, since every ordering comparison with it is false and a plain
    // clamp would let it through.
    EXPECT_EQ(UsageWindow(Span::week, std::numeric_limits<double>::quiet_NaN()).percentUsed, 0);
    EXPECT_EQ(UsageWindow(Span::week, std::numeric_limits<double>::infinity()).percentUsed, 100);
    EXPECT_EQ(UsageWindow(Span::week, 42.5).percentUsed, 42.5);
    // Lengths are in seconds: 5 hours for a session and 7 days for a week.
    EXPECT_EQ(UsageWindow(Span::session, 1).length(), 18000);
    EXPECT_EQ(UsageWindow(Span::week, 1).length(), 604800);
}

// With 9,000 of a session's 18,000 seconds left, half has passed and the pace is 50. Usage is over
// pace when it exceeds that by more than half a point, so 50.5 is not over and 50.6 is.
TEST(UsageWindowTest, PaceAndOverPace)
{
    using Span = UsageWindow::Span;
    struct Case {
        Span span;
        double percentUsed;
        std::optional<qint64> resetsInSeconds;
        std::optional<double> pace;
        bool overPace;
    };
    // Pace stays within 0 to 100: a reset 60 seconds ago gives 100, and one two weeks away in a
    // one-week window gives 0. Without a reset time there is no pace, and even 90 percent is not
    // over it.
    const Case cases[] = {
        {Span::session, 50.4, 9000, 50, false},
        {Span::session, 50.5, 9000, 50, false},
        {Span::session, 50.6, 9000, 50, true},
        {Span::session, 100, -60, 100, false},
        {Span::week, 0.5, 604800 * 2, 0, false},
        {Span::week, 0.6, 604800 * 2, 0, true},
        {Span::week, 25, 604800 / 4 * 3, 25, false},
        {Span::session, 90, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        std::optional<QDateTime> resetsAt;
        if (c.resetsInSeconds)
            resetsAt = now.addSecs(*c.resetsInSeconds);
        const UsageWindow window(c.span, c.percentUsed, resetsAt);
        const auto pace = window.pace(now);
        // Stops here on a mismatch, because the next check reads c.pace whenever pace has a value.
        ASSERT_EQ(pace.has_value(), c.pace.has_value()) << c.percentUsed;
        if (pace) {
            EXPECT_NEAR(*pace, *c.pace, 1e-9) << c.percentUsed;
        }
        EXPECT_EQ(window.isOverPace(now), c.overPace) << c.percentUsed;
    }
}

TEST(UsageWindowTest, JsonKeepsTheStoredPercentageAndNeedsSpanAndPercent)
{
    const auto stored = Json::decode<UsageWindow>(
        R"({"span":"week","percentUsed":130,"resetsAt":"2026-01-01T05:00:00Z"})");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->span, UsageWindow::Span::week);
    // The initializer would have made this 100. Decoding keeps 130, so code that reads stored
    // windows can meet values outside 0 to 100.
    EXPECT_EQ(stored->percentUsed, 130);
    EXPECT_EQ(stored->resetsAt, now.addSecs(18000));
    EXPECT_EQ(Json::decode<UsageWindow>(Json::encode(*stored)), stored);

    const auto noReset = Json::decode<UsageWindow>(R"({"span":"session","percentUsed":-3})");
    ASSERT_TRUE(noReset);
    EXPECT_EQ(noReset->percentUsed, -3);
    EXPECT_FALSE(noReset->resetsAt);
    // A missing reset time leaves the key out instead of writing null.
    EXPECT_FALSE(Json::encode(*noReset).contains("resetsAt"));

    for (const char* bad : {R"({"span":"session"})", R"({"percentUsed":3})",
                            R"({"span":"day","percentUsed":3})",
                            R"({"span":"week","percentUsed":"3"})", "[]"})
        EXPECT_FALSE(Json::decode<UsageWindow>(bad)) << bad;
}

} // namespace
