#include "OrvalinCore/Support/Scheduler.h"
#include "OrvalinServices/AI/ClaudeRefresher.h"
#include "Platform/WebEngine/WebEngineHiddenBrowser.h"
#include "tests/PlatformWebEngine/LocalSites.h"

#include <QTest>

#include <gtest/gtest.h>

// The site cannot be reached from the tests: the renewal plants the stored
// cookies in a real page, sees the load fail, and gives back what the store
// then holds for the site.
TEST(ClaudeRefresherOverWebEngine, GivesBackTheStoredSessionWhenTheSiteCannotBeReached)
{
    routeTestSitesHere();
    WebEngineHiddenBrowser browser;
    TimerScheduler scheduler;
    ClaudeRefresher refresher(browser, scheduler);
    const AISession stored{{{QStringLiteral("sessionKey"), QStringLiteral("sk-1")}, {QStringLiteral("cf"), QStringLiteral("x")}},
                           QStringLiteral("OrvalinTest/1.0"),
                           QStringLiteral("org-1")};

    std::optional<std::optional<AISession>> answer;
    refresher.run(stored, [&answer](std::optional<AISession> renewed) { answer = std::move(renewed); });

    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 15000));
    ASSERT_TRUE(answer->has_value());
    EXPECT_EQ((*answer)->cookies, stored.cookies);
    EXPECT_EQ((*answer)->userAgent, stored.userAgent);
    EXPECT_EQ((*answer)->organization, stored.organization);
}
