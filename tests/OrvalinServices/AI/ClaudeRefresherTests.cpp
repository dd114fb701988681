#include "OrvalinServices/AI/ClaudeRefresher.h"

#include "Platform/Fakes/FakeHiddenBrowser.h"

#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/ManualScheduler.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const QString site = AISession::site(AIService::claude).toString();
const QString host = AISession::site(AIService::claude).host();

class ClaudeRefresherTest : public ::testing::Test {
protected:
    void start(const AISession& session)
    {
        refresher->run(session, [this](std::optional<AISession> given) {
            ++answers;
            result = std::move(given);
        });
        // Planting waits for the store's confirmations.
        ASSERT_TRUE(waitUntil([&] { return browser.calls.filter(QStringLiteral("load ")).size() == 1; }));
    }

    void settleEvents() { waitUntil([] { return false; }, 20ms); }

    WebCookie siteCookie(const QString& name, const QString& value, const QString& domain = u'.' + host)
    {
        return WebCookie{name, value, domain, QStringLiteral("/"), true};
    }

    FakeHiddenBrowser browser;
    ManualScheduler scheduler;
    std::unique_ptr<ClaudeRefresher> refresher = std::make_unique<ClaudeRefresher>(browser, scheduler);
    int answers = 0;
    std::optional<AISession> result;
};

TEST_F(ClaudeRefresherTest, PlantsTheSessionLoadsTheSiteAndReturnsWhatTheSiteLeft)
{
    const AISession session{{{QStringLiteral("sessionKey"), QStringLiteral("sk-old")},
                             {QStringLiteral("bad name"), QStringLiteral("x")},
                             {QStringLiteral("cf"), QStringLiteral("1")}},
                            QStringLiteral("Agent/9"),
                            QStringLiteral("org-1")};
    start(session);
    EXPECT_EQ(browser.calls, QStringList({QStringLiteral("open"),
                                          QStringLiteral("cookie cf=1 .%1 / secure").arg(host),
                                          QStringLiteral("cookie sessionKey=sk-old .%1 / secure").arg(host),
                                          QStringLiteral("load %1 Agent/9 60").arg(site)}));

    // The site renews its key and sets cookies of its own, some elsewhere.
    browser.cookies.push_back(siteCookie(QStringLiteral("sessionKey"), QStringLiteral("sk-new"), host));
    browser.cookies.push_back(siteCookie(QStringLiteral("sub"), QStringLiteral("2"), QStringLiteral("api.") + host));
    browser.cookies.push_back(siteCookie(QStringLiteral("tracker"), QStringLiteral("3"), QStringLiteral(".example.com")));
    browser.cookies.push_back(siteCookie(QStringLiteral("lookalike"), QStringLiteral("4"), QStringLiteral("not") + host));
    browser.openedPage()->settle();
    scheduler.advance(1999ms);
    settleEvents();
    EXPECT_FALSE(browser.calls.contains(QStringLiteral("read")));
    scheduler.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return answers == 1; }));

    const AISession expected{{{QStringLiteral("sessionKey"), QStringLiteral("sk-new")},
                              {QStringLiteral("cf"), QStringLiteral("1")},
                              {QStringLiteral("sub"), QStringLiteral("2")}},
                             QStringLiteral("Agent/9"),
                             QStringLiteral("org-1")};
    EXPECT_EQ(result, expected);
    EXPECT_EQ(browser.calls.mid(browser.calls.size() - 2), QStringList({QStringLiteral("read"), QStringLiteral("stop")}));
}

TEST_F(ClaudeRefresherTest, TheWaitEndsAtThePageOrAtTheTimeOutWhicheverComesFirst)
{
    struct Case {
        const char* name;
        // When the page settles, if ever.
        std::optional<std::chrono::milliseconds> settlesAfter;
        std::chrono::milliseconds answerAfter;
    };
    const Case cases[] = {
        {"fails at once", 0ms, 2s},
        {"finishes after five seconds", 5s, 7s},
        {"never finishes", std::nullopt, 22s},
        {"finishes after the time-out", 25s, 22s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        browser.calls.clear();
        answers = 0;
        scheduler = ManualScheduler();
        refresher = std::make_unique<ClaudeRefresher>(browser, scheduler);
        start(AISession{{}, QStringLiteral("A"), std::nullopt});
        if (c.settlesAfter && *c.settlesAfter == 0ms)
            browser.openedPage()->settle();

        for (auto now = 0ms; now < 30s; now += 100ms) {
            if (c.settlesAfter && *c.settlesAfter == now && now > 0ms)
                browser.openedPage()->settle();
            scheduler.advance(100ms);
            QCoreApplication::processEvents();
            if (answers > 0) {
                EXPECT_EQ(scheduler.now(), c.answerAfter);
                break;
            }
        }
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(browser.calls.count(QStringLiteral("read")), 1);
    }
}

TEST_F(ClaudeRefresherTest, AnEmptySessionPlantsNothingAndGetsOnlyTheSitesCookies)
{
    start(AISession{{}, QStringLiteral("A"), std::nullopt});
    EXPECT_EQ(browser.calls.filter(QStringLiteral("cookie ")), QStringList());
    browser.cookies.push_back(siteCookie(QStringLiteral("anon"), QStringLiteral("1")));
    browser.openedPage()->settle();
    scheduler.runAll();
    ASSERT_TRUE(waitUntil([&] { return answers == 1; }));
    EXPECT_EQ(result->cookies, (std::map<QString, QString>{{QStringLiteral("anon"), QStringLiteral("1")}}));
    EXPECT_FALSE(result->cookies.contains(QStringLiteral("sessionKey")));
}

TEST_F(ClaudeRefresherTest, WithoutABrowserEngineThereIsNoRenewal)
{
    browser.available = false;
    refresher->run(AISession{{{QStringLiteral("sessionKey"), QStringLiteral("k")}}, QStringLiteral("A"), std::nullopt},
                   [this](std::optional<AISession> given) {
                       ++answers;
                       result = given;
                   });
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(result, std::nullopt);
    EXPECT_TRUE(browser.calls.isEmpty());
}

TEST_F(ClaudeRefresherTest, TheReadersRenewalUsesAFreshPageEachTimeAndNoneWithoutAnEngine)
{
    for (int run = 0; run < 2; ++run) {
        const auto renew = ClaudeRefresher::renewal(browser, scheduler);
        ASSERT_TRUE(renew);
        std::optional<AISession> renewed;
        renew(AISession{{{QStringLiteral("sessionKey"), QStringLiteral("k")}}, QStringLiteral("A"), std::nullopt},
              [&](std::optional<AISession> given) { renewed = given; });
        ASSERT_TRUE(waitUntil([&] { return browser.openedPage() != nullptr && browser.calls.last().startsWith("load"); }));
        browser.openedPage()->settle();
        scheduler.runAll();
        ASSERT_TRUE(waitUntil([&] { return renewed.has_value(); }));
        EXPECT_EQ(renewed->cookies.at(QStringLiteral("sessionKey")), QStringLiteral("k"));
        // The refresher, and with it the page, is gone once it answered.
        ASSERT_TRUE(waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return browser.openedPage() == nullptr;
        }));
    }
    EXPECT_EQ(browser.calls.count(QStringLiteral("open")), 2);

    browser.available = false;
    EXPECT_FALSE(ClaudeRefresher::renewal(browser, scheduler));
}

TEST_F(ClaudeRefresherTest, ARefresherDroppedWhileWaitingLeavesNothingBehind)
{
    start(AISession{{{QStringLiteral("sessionKey"), QStringLiteral("k")}}, QStringLiteral("A"), std::nullopt});
    refresher.reset();
    EXPECT_EQ(browser.openedPage(), nullptr);
    scheduler.runAll();
    settleEvents();
    EXPECT_EQ(answers, 0);
}

TEST_F(ClaudeRefresherTest, OnlyWellFormedEntriesArePlanted)
{
    const std::tuple<QString, QString, bool> cases[] = {
        {QStringLiteral("sessionKey"), QStringLiteral("sk-ant-01_abc.def"), true},
        {QStringLiteral("empty"), QString(), true},
        {QString(), QStringLiteral("v"), false},
        {QStringLiteral("a b"), QStringLiteral("v"), false},
        {QStringLiteral("a;b"), QStringLiteral("v"), false},
        {QStringLiteral("a=b"), QStringLiteral("v"), false},
        {QStringLiteral("k"), QStringLiteral("v;Domain=evil"), false},
        {QStringLiteral("k"), QStringLiteral("line\nbreak"), false},
        {QStringLiteral("k"), QStringLiteral("caf\u00e9"), false},
    };
    for (const auto& [name, value, planted] : cases) {
        const auto cookie = ClaudeRefresher::plantable(name, value, host);
        EXPECT_EQ(cookie.has_value(), planted) << name.toStdString() << " " << value.toStdString();
        if (cookie) {
            EXPECT_EQ(*cookie, (WebCookie{name, value, u'.' + host, QStringLiteral("/"), true}));
        }
    }
}

} // namespace
