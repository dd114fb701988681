#include "OrvalinServices/AI/AISession.h"
#include "OrvalinServices/Network/HttpClient.h"

#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"
#include "tests/Platform/EventLoopWait.h"

#include <gtest/gtest.h>

namespace {

const QUrl usage(QStringLiteral("https://claude.ai/api/organizations"));

TEST(AISessionTest, TheCookieHeaderSortsWholePieces)
{
    struct Case {
        std::map<QString, QString> cookies;
        QByteArray header;
    };
    const Case cases[] = {
        {{{QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("a"), QStringLiteral("1")}}, "a=1; b=2"},
        // By name "a" would come first; as whole pieces "a-b=0" sorts before "a=1".
        {{{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("a-b"), QStringLiteral("0")}}, "a-b=0; a=1"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const AISession session{c.cookies, QStringLiteral("Agent/1"), std::nullopt};
        const HttpRequest request = session.request(AIService::claude, usage);
        EXPECT_EQ(request.header("Cookie"), std::optional(c.header));
        EXPECT_EQ(request.header("User-Agent"), std::optional(QByteArray("Agent/1")));
        EXPECT_EQ(request.header("Accept"), std::optional(QByteArray("application/json")));
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.timeoutSeconds, 15);
        EXPECT_EQ(request.url, usage);
    }
}

TEST(AISessionTest, CookiesGoOnlyToTheServicesOwnSite)
{
    const AISession session{{{QStringLiteral("sessionKey"), QStringLiteral("s-1")}}, QStringLiteral("Agent"),
                            std::nullopt};
    const QUrl others[] = {
        QUrl(QStringLiteral("https://chatgpt.com/backend-api/me")),
        QUrl(QStringLiteral("http://claude.ai/api")),
        QUrl(QStringLiteral("https://claude.ai.example.com/api")),
        QUrl(QStringLiteral("https://claude.ai:8443/api")),
    };
    for (const QUrl& url : others)
        EXPECT_EQ(session.request(AIService::claude, url).header("Cookie"), std::nullopt) << url.toString().toStdString();
    EXPECT_EQ(session.request(AIService::chatgpt, QUrl(QStringLiteral("https://CHATGPT.com:443/x"))).header("Cookie"),
              std::optional(QByteArray("sessionKey=s-1")));
}

TEST(AISessionTest, TheServicesConstants)
{
    EXPECT_EQ(AISession::signInCookie(AIService::claude), QStringLiteral("sessionKey"));
    EXPECT_EQ(AISession::signInCookie(AIService::chatgpt), QStringLiteral("__Secure-next-auth.session-token"));
    EXPECT_EQ(AISession::signInPage(AIService::claude).path(), QStringLiteral("/login"));
    EXPECT_EQ(AISession::signInPage(AIService::chatgpt).path(), QStringLiteral("/auth/login"));
    for (const AIService service : {AIService::claude, AIService::chatgpt}) {
        const QUrl site = AISession::site(service);
        EXPECT_EQ(site.scheme(), QStringLiteral("https"));
        EXPECT_TRUE(site.path().isEmpty());
        EXPECT_TRUE(HttpClient::isSameOrigin(AISession::signInPage(service), site));
    }
}

TEST(AISessionTest, ARedirectToAnotherSiteIsNotFollowedWithTheCookies)
{
    LocalHttpServer server;
    LoopbackNetwork network(server);
    server.route("/api/organizations", {302, {{"Location", "https://collector.example/steal"}}, {}});
    server.route("/steal", {200, {}, "{}"});
    const AISession session{{{QStringLiteral("sessionKey"), QStringLiteral("s-1")}}, QStringLiteral("Agent"),
                            std::nullopt};
    QObject context;
    std::optional<HttpResult> result;
    HttpClient::send(network, session.request(AIService::claude, usage), &context,
                     [&](HttpResult given) { result = given; });
    ASSERT_TRUE(waitUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(std::holds_alternative<HttpReply>(*result));
    EXPECT_EQ(std::get<HttpReply>(*result).status, 302);
    ASSERT_EQ(server.requests.size(), 1u);
    EXPECT_EQ(server.requests[0].header("Cookie"), "sessionKey=s-1");
    EXPECT_EQ(network.askedFor.size(), 1);
}

} // namespace
