/*
 * Drives hidden pages of the real engine against a small local HTTP server and checks cookies, the
 * user agent and how loads end. The page answers through callbacks, so the fixture's helpers start
 * a request, check that nothing was answered inside the call, and then run the event loop until
 * the answer arrives. Cookies have to be planted and confirmed before a load if its request is to
 * carry them. The tests on stopping and destroying pages count callbacks, because a second or late
 * one is the failure they look for.
 */
#include "Platform/WebEngine/WebEngineHiddenBrowser.h"
#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/PlatformWebEngine/LocalSites.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stays under the default load limit of 10 seconds, so a load that merely times out does not pass
// for one that finished.
constexpr int waitMs = 8000;

// Gives "name=value" texts in the order read, so a failed comparison is readable.
QStringList namesOf(const std::vector<WebCookie>& cookies)
{
    QStringList names;
    for (const WebCookie& cookie : cookies)
        names << cookie.name + QLatin1Char('=') + cookie.value;
    return names;
}

class WebEngineHiddenWebPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        routeTestSitesHere();
        ASSERT_TRUE(browser.isAvailable());
        page = browser.openPage();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the page
        // without checking it.
        ASSERT_NE(page, nullptr);
    }

    // Only the host is swapped; the server's port stays. The engine's host rules then lead the
    // test domain back to this machine.
    QUrl testSite(const QString& host, const QString& path) const
    {
        QUrl url = server.url(path);
        url.setHost(host);
        return url;
    }

    // Loads the address and waits until the load settles; the number of times it settled.
    int loadAndSettle(const QUrl& url, const QString& userAgent = {}, int timeoutSeconds = 10)
    {
        int settled = 0;
        page->load(url, userAgent, timeoutSeconds, [&settled] { ++settled; });
        EXPECT_EQ(settled, 0) << "settled before the call returned";
        EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, waitMs));
        // Keeps the event loop running a little longer, so that a second settling is counted too.
        QTest::qWait(300);
        return settled;
    }

    std::vector<WebCookie> readCookies()
    {
        // The outer optional tells "no answer yet" from an answer with no cookies.
        std::optional<std::vector<WebCookie>> read;
        page->readCookies([&read](std::vector<WebCookie> cookies) { read = std::move(cookies); });
        EXPECT_FALSE(read) << "answered before the call returned";
        EXPECT_TRUE(QTest::qWaitFor([&] { return read.has_value(); }, waitMs));
        return read.value_or(std::vector<WebCookie>{});
    }

    void plant(const WebCookie& cookie)
    {
        bool confirmed = false;
        page->setCookie(cookie, [&confirmed] { confirmed = true; });
        EXPECT_FALSE(confirmed) << "confirmed before the call returned";
        EXPECT_TRUE(QTest::qWaitFor([&] { return confirmed; }, waitMs));
    }

    // Members are destroyed in reverse order: the page goes before the browser that opened it, and
    // the server goes last.
    LocalHttpServer server;
    WebEngineHiddenBrowser browser;
    std::unique_ptr<HiddenWebPage> page;
};

TEST_F(WebEngineHiddenWebPageTest, SendsPlantedCookiesAndTheUserAgentAndReadsBackWhatThePageSets)
{
    server.route("/", {200,
                       {{"Content-Type", "text/html"}, {"Set-Cookie", "fromHeader=h; Path=/"}},
                       "<html><body><script>document.cookie = 'fromScript=s; path=/';</script>hello</body></html>"});
    plant({QStringLiteral("planted"), QStringLiteral("p"), QStringLiteral("127.0.0.1"), QStringLiteral("/"), false});

    EXPECT_EQ(loadAndSettle(server.url(QStringLiteral("/")), QStringLiteral("OrvalinTest/1.0 (renewal)")), 1);

    ASSERT_FALSE(server.requests.empty());
    const LocalHttpServer::Request& request = server.requests.front();
    EXPECT_EQ(request.header("User-Agent"), QByteArray("OrvalinTest/1.0 (renewal)"));
    // Only the planted cookie can be in the first request; the other two are set by the response
    // and its script.
    EXPECT_EQ(request.header("Cookie"), QByteArray("planted=p"));
    EXPECT_EQ(namesOf(readCookies()),
              (QStringList{QStringLiteral("planted=p"), QStringLiteral("fromHeader=h"), QStringLiteral("fromScript=s")}));
}

TEST_F(WebEngineHiddenWebPageTest, KeepsCookiesSetForTheWholeDomainFromASubDomain)
{
    server.route("/", {200,
                       {{"Content-Type", "text/html"}, {"Set-Cookie", "wide=w; Domain=orvalin.test; Path=/"}},
                       "<html><body><script>document.cookie = 'narrow=n; path=/';</script></body></html>"});
    // The leading dot makes this a cookie for the whole domain, so it is also sent to the www
    // host.
    plant({QStringLiteral("planted"), QStringLiteral("p"), QLatin1Char('.') + testDomain, QStringLiteral("/"), false});
    // Planted as for the real site, which is only reached over a secure connection.
    const WebCookie secure{QStringLiteral("session"), QStringLiteral("s"), QLatin1Char('.') + testDomain,
                           QStringLiteral("/"), true};
    plant(secure);

    EXPECT_EQ(loadAndSettle(testSite(QStringLiteral("www.") + testDomain, QStringLiteral("/"))), 1);

    ASSERT_FALSE(server.requests.empty());
    // The secure cookie is held back because the test site is reached over plain HTTP, yet it must
    // still be among the cookies read below.
    EXPECT_EQ(server.requests.front().header("Cookie"), QByteArray("planted=p"));
    const std::vector<WebCookie> cookies = readCookies();
    ASSERT_EQ(cookies.size(), 4u);
    EXPECT_EQ(cookies[1], secure);
    EXPECT_EQ(cookies[2], (WebCookie{QStringLiteral("wide"), QStringLiteral("w"), QStringLiteral(".orvalin.test"),
                                     QStringLiteral("/"), false}));
    // Set by a script without a domain, the cookie belongs to the exact host and carries no
    // leading dot, unlike "wide" above.
    EXPECT_EQ(cookies[3], (WebCookie{QStringLiteral("narrow"), QStringLiteral("n"), QStringLiteral("www.orvalin.test"),
                                     QStringLiteral("/"), false}));
}

// One address accepts the request and stays silent, the other hangs up. The first can end only by
// the 1 second limit, and both go through the same page, so a finished load must not disturb the
// next.
TEST_F(WebEngineHiddenWebPageTest, SettlesOnceWhenTheSiteNeverAnswersOrRefuses)
{
    server.route("/never", {.silent = true});
    server.route("/refused", {.hangUp = true});
    for (const QString& path : {QStringLiteral("/never"), QStringLiteral("/refused")}) {
        int settled = 0;
        page->load(server.url(path), {}, 1, [&settled] { ++settled; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 4000)) << path.toStdString();
        // The engine may still tell of the load it was made to stop.
        QTest::qWait(1500);
        EXPECT_EQ(settled, 1) << path.toStdString();
    }
}

TEST_F(WebEngineHiddenWebPageTest, StopLoadingSettlesAPageStillLoading)
{
    server.route("/never", {.silent = true});
    int settled = 0;
    // The limit of 30 seconds is far beyond the waits here, so only stopLoading can settle the
    // load in time.
    page->load(server.url(QStringLiteral("/never")), {}, 30, [&settled] { ++settled; });
    QTest::qWait(300);
    page->stopLoading();
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 2000));
    QTest::qWait(500);
    EXPECT_EQ(settled, 1);
}

// Leaves three answers pending and destroys the page. The wait of 2 seconds outlasts the load's 1
// second limit, so a timer that survived the page would be noticed.
TEST_F(WebEngineHiddenWebPageTest, AnswersNothingOnceDestroyed)
{
    server.route("/never", {.silent = true});
    int answers = 0;
    page->setCookie({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("127.0.0.1"), QStringLiteral("/"), false},
                    [&answers] { ++answers; });
    page->load(server.url(QStringLiteral("/never")), {}, 1, [&answers] { ++answers; });
    page->readCookies([&answers](const std::vector<WebCookie>&) { ++answers; });
    page.reset();
    QTest::qWait(2000);
    EXPECT_EQ(answers, 0);
}

TEST_F(WebEngineHiddenWebPageTest, PagesShareNoCookies)
{
    plant({QStringLiteral("mine"), QStringLiteral("1"), QStringLiteral("127.0.0.1"), QStringLiteral("/"), false});
    // The second page is opened before the assignment destroys the first, so the two exist side by
    // side for a moment.
    page = browser.openPage();
    EXPECT_TRUE(readCookies().empty());
}

} // namespace
