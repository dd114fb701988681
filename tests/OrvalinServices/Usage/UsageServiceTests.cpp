/*
 * Exercises UsageService against a loopback HTTP server, a fake keychain, a temporary home folder
 * and a manual clock, and feeds its static parsers literal documents. A typical test seeds a
 * credential in the keychain or the home folder, scripts answers with server.route, calls read(),
 * then compares the reading with what the server recorded and which session is still stored.
 * read() builds a new service on every call, so whatever carries over from one read to the next
 * sits in the fixture's members. The tables that call read() per row therefore clear the recorded
 * requests and keychain items before seeding the next row.
 */
#include "OrvalinServices/AI/AISessionStore.h"
#include "OrvalinServices/Usage/UsageService.h"

#include "Platform/Fakes/FakeKeychain.h"

#include "OrvalinCore/Support/JsonCodec.h"

#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using Reading = UsageReading::Reading;
using Kind = Reading::Kind;

// The three usage bodies carry different percentages (42/10, 7/70 and 12/30), so the windows in a
// reading reveal which endpoint supplied them. The weekly window here has no reset time, which
// covers the optional field as well.
const QByteArray claudeUsage = R"({"five_hour":{"utilization":42,"resets_at":"2026-01-01T05:00:00Z"},)"
                               R"("seven_day":{"utilization":10}})";
const QByteArray oauthUsage = R"({"five_hour":{"utilization":7},"seven_day":{"utilization":70}})";
// The reset time is a number of epoch seconds here, whereas claudeUsage writes it as ISO text.
// Both must end up as the same kind of UTC QDateTime in a UsageWindow.
const QByteArray codexUsage = R"({"rate_limit":{"primary_window":{"used_percent":12,"reset_at":1767229200},)"
                              R"("secondary_window":{"used_percent":30}}})";
// The org-1 segment has to match the default organisation in claudeSession(), because the service
// builds this path from the stored session. Changing one without the other leaves the route
// unused.
const QByteArray orgUsagePath = "/api/organizations/org-1/usage";
const QByteArray oauthPath = "/api/oauth/usage";
const QByteArray whamPath = "/backend-api/wham/usage";
const QByteArray chatgptSessionPath = "/api/auth/session";

// 1767243600 is the same instant as the 05:00 UTC text in claudeUsage, so equality proves that the
// text was parsed and its zone respected.
const std::vector<UsageWindow> claudeWindows{
    {UsageWindow::Span::session, 42, QDateTime::fromSecsSinceEpoch(1767243600, Qt::UTC)},
    {UsageWindow::Span::week, 10}};
const std::vector<UsageWindow> oauthWindows{{UsageWindow::Span::session, 7}, {UsageWindow::Span::week, 70}};
const std::vector<UsageWindow> codexWindows{
    {UsageWindow::Span::session, 12, QDateTime::fromSecsSinceEpoch(1767229200, Qt::UTC)},
    {UsageWindow::Span::week, 30}};

// Passing std::nullopt gives a session that has its cookie but no organisation to build the usage
// path from. Tests use that to force the fallback, or to look the organisation up.
AISession claudeSession(std::optional<QString> organization = QStringLiteral("org-1"))
{
    return {{{QStringLiteral("sessionKey"), QStringLiteral("sk-old")}}, QStringLiteral("Agent/2"),
            std::move(organization)};
}

// GoogleTest constructs a new fixture for each TEST_F, so tests start with an empty keychain and
// home folder. Rows inside one test share the fixture and have to reset what they depend on.
class UsageServiceTest : public ::testing::Test {
protected:
    // Plays the part of the hidden-web-view renewal: records what it was
    // given, may change the server's answers, then hands back `renewal`.
    struct RefreshScript {
        std::optional<AISession> renewal;
        std::optional<LocalHttpServer::Reply> thenServe;
        std::vector<AISession> given;
    };

    // A null script yields an empty Refresh function, which stands for a service that has no means
    // of renewal. That differs from a script whose renewal is nullopt, where renewal is attempted
    // and brings nothing back. The script is held by pointer, so it must outlive the service.
    std::unique_ptr<UsageService> makeService(RefreshScript* script)
    {
        UsageService::Refresh refresh;
        if (script) {
            refresh = [this, script](const AISession& refused, UsageService::Renewed done) {
                script->given.push_back(refused);
                // The new route must be in place before done runs, because done may start the
                // repeat request straight away and would otherwise meet the old refusal.
                if (script->thenServe)
                    server.route(orgUsagePath, *script->thenServe);
                done(script->renewal);
            };
        }
        return std::make_unique<UsageService>(network, sessions, refresh, home.path(), clock);
    }

    // Runs one usage request to completion by spinning the event loop. A nullopt result means the
    // service reported no reading at all, which is distinct from Reading::notSignedIn(); if no
    // answer came in time, the waitUntil expectation fails as well. The callback also fails the
    // test when it is called a second time, and the extra processEvents gives a queued duplicate
    // the chance to show up.
    std::optional<Reading> read(AIService service, RefreshScript* script = nullptr)
    {
        auto reader = makeService(script);
        bool answered = false;
        std::optional<Reading> reading;
        reader->usage(service, [&](std::optional<Reading> given) {
            EXPECT_FALSE(answered) << "answered twice";
            answered = true;
            reading = std::move(given);
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        // Any late keyring answer would land here.
        QCoreApplication::processEvents();
        return reading;
    }

    // Writes the keychain entry directly under the key AISessionStore uses, replacing any earlier
    // one. Seeding this way does not depend on the store's own saving code.
    void store(AIService service, const AISession& session)
    {
        keychain.items[{AISessionStore::service, rawValue(service)}] = Json::encode(session);
    }

    // Reads the fake's items directly, so the check sees what was really persisted. A missing
    // entry gives nullopt, which is how the tables express that a session was deleted.
    std::optional<AISession> stored(AIService service) const
    {
        const auto found = keychain.items.find({AISessionStore::service, rawValue(service)});
        if (found == keychain.items.end())
            return std::nullopt;
        return Json::decode<AISession>(found->second);
    }

    // The token is spliced in without escaping, so it must not contain quotes or backslashes. Both
    // objects stay open until the final "}}", which lets the expiry be added in between: token t
    // with expiry 5 becomes {"claudeAiOauth":{"accessToken":"t","expiresAt":5}}.
    void writeClaudeCode(const QByteArray& token, std::optional<qint64> expiresAtMs)
    {
        QByteArray json = R"({"claudeAiOauth":{"accessToken":")" + token + '"';
        if (expiresAtMs)
            json += ",\"expiresAt\":" + QByteArray::number(*expiresAtMs);
        home.write(QStringLiteral(".claude/.credentials.json"), json + "}}");
    }

    // Uses the same nesting that codexToken() parses, with token and account side by side under
    // "tokens". Neither value is escaped, so keep them to plain characters.
    void writeCodex(const QByteArray& token, const QByteArray& account)
    {
        home.write(QStringLiteral(".codex/auth.json"),
                   R"({"tokens":{"access_token":")" + token + R"(","account_id":")" + account + R"("}})");
    }

    // Comparing this whole list, rather than looking for one path, also proves that no additional
    // request was sent.
    std::vector<QByteArray> paths() const
    {
        std::vector<QByteArray> asked;
        for (const auto& request : server.requests)
            asked.push_back(request.path);
        return asked;
    }

    // Searches from the newest request back, so after a renewal it finds the repeat and not the
    // first attempt. Null means the path was not requested, and some tests assert exactly that;
    // others dereference the result directly and rely on the request having been made. The pointer
    // refers into server.requests, so don't keep it across a clear or another read.
    const LocalHttpServer::Request* lastRequestTo(const QByteArray& path) const
    {
        for (auto it = server.requests.rbegin(); it != server.requests.rend(); ++it) {
            if (it->path == path)
                return &*it;
        }
        return nullptr;
    }

    // Declaration order matters here: network is built from server and sessions from keychain, and
    // C++ initialises members in the order they are declared and destroys them in reverse.
    LocalHttpServer server;
    LoopbackNetwork network{server};
    FakeKeychain keychain;
    AISessionStore sessions{keychain};
    TemporaryFolder home;
    ManualClock clock;
};

TEST_F(UsageServiceTest, OtherToolsCredentialsAreRead)
{
    using Token = UsageService::Token;
    // The extra 500 milliseconds are deliberate in effect: an expiry cut down to whole seconds
    // would no longer compare equal.
    const QDateTime expiry = QDateTime::fromMSecsSinceEpoch(1767225600500, Qt::UTC);
    struct Case {
        QByteArray document;
        std::optional<Token> claudeCode;
        std::optional<Token> codex;
    };
    // A missing, empty or non-string token rejects the credential altogether, while a malformed
    // optional field is merely left out. An account_id of 5, for instance, still yields the token
    // cx-1, just without an account.
    const Case cases[] = {
        {R"({"claudeAiOauth":{"accessToken":"at-1","expiresAt":1767225600500}})",
         Token{"at-1", expiry, std::nullopt}, std::nullopt},
        // No expiry, or one of the wrong type: it never expires.
        {R"({"claudeAiOauth":{"accessToken":"at-1"}})", Token{"at-1", std::nullopt, std::nullopt}, std::nullopt},
        {R"({"claudeAiOauth":{"accessToken":"at-1","expiresAt":"soon"}})", Token{"at-1", std::nullopt, std::nullopt},
         std::nullopt},
        {R"({"claudeAiOauth":{"accessToken":""}})", std::nullopt, std::nullopt},
        {R"({"claudeAiOauth":{"accessToken":7}})", std::nullopt, std::nullopt},
        {R"({"claudeAiOauth":"at-1"})", std::nullopt, std::nullopt},
        {R"({"tokens":{"access_token":"cx-1","account_id":"acct"}})", std::nullopt,
         Token{"cx-1", std::nullopt, QStringLiteral("acct")}},
        {R"({"tokens":{"access_token":"cx-1","account_id":5}})", std::nullopt, Token{"cx-1", std::nullopt, std::nullopt}},
        {R"({"tokens":{"access_token":""}})", std::nullopt, std::nullopt},
        {R"({"tokens":[]})", std::nullopt, std::nullopt},
        {"not json", std::nullopt, std::nullopt},
        {"[]", std::nullopt, std::nullopt},
    };
    // Both parsers get each document, so a file in one tool's format must produce nothing from the
    // other's parser.
    for (const Case& c : cases) {
        EXPECT_EQ(UsageService::claudeCodeToken(c.document), c.claudeCode) << c.document.toStdString();
        EXPECT_EQ(UsageService::codexToken(c.document), c.codex) << c.document.toStdString();
    }
}

TEST_F(UsageServiceTest, WebAppRepliesAreRead)
{
    using Token = UsageService::Token;
    // The web reply spells the token "accessToken" and nests the account id one level down, unlike
    // the Codex file. A bad account again costs just the account, not the token.
    const std::pair<QByteArray, std::optional<Token>> sessionsReplies[] = {
        {R"({"accessToken":"wt","account":{"id":"a-1"}})", Token{"wt", std::nullopt, QStringLiteral("a-1")}},
        {R"({"accessToken":"wt","account":{"id":9}})", Token{"wt", std::nullopt, std::nullopt}},
        {R"({"accessToken":"wt","account":"a-1"})", Token{"wt", std::nullopt, std::nullopt}},
        {R"({"accessToken":""})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const auto& [body, token] : sessionsReplies)
        EXPECT_EQ(UsageService::chatgptSessionToken(body), token) << body.toStdString();

    // The first entry is decisive: if it has no uuid, the result is nullopt even though o-2
    // follows. One entry that is not an object spoils the whole list, and a bare object is not
    // accepted in place of an array.
    const std::pair<QByteArray, std::optional<QString>> organizations[] = {
        {R"([{"uuid":"o-1"},{"uuid":"o-2"}])", QStringLiteral("o-1")},
        {R"([{"name":"no id"},{"uuid":"o-2"}])", std::nullopt},
        {R"([])", std::nullopt},
        {R"([{"uuid":"o-1"},"stray"])", std::nullopt},
        {R"({"uuid":"o-1"})", std::nullopt},
    };
    for (const auto& [body, id] : organizations)
        EXPECT_EQ(UsageService::firstOrganization(body), id) << body.toStdString();
}

TEST_F(UsageServiceTest, OnlyCookiesForTheAskedSiteAreTaken)
{
    const QUrl url(QStringLiteral("https://claude.ai/api/organizations/o/usage"));
    HttpReply reply;
    reply.headers = {
        {"Content-Type", "application/json"},
        // Qt hands repeated Set-Cookie fields over joined by line breaks.
        {"Set-Cookie", "sessionKey=sk-new; Path=/; Secure; HttpOnly\ncf=1; Domain=.claude.ai\n"
                       "evil=1; Domain=notclaude.ai\nwide=1; Domain=.ai\nsub=1; Domain=api.claude.ai"},
        {"set-cookie", "late=2"},
    };
    // Of the six cookies, three survive. sessionKey and late name no domain and so belong to the
    // host that answered, and cf names that host's own domain. Dropped are evil, whose domain
    // merely ends in the same letters, wide, which covers a whole top-level domain, and sub, which
    // belongs to a different subdomain. The lower-case header shows that names match regardless of
    // case.
    const std::vector<std::pair<QString, QString>> expected{
        {QStringLiteral("sessionKey"), QStringLiteral("sk-new")},
        {QStringLiteral("cf"), QStringLiteral("1")},
        {QStringLiteral("late"), QStringLiteral("2")},
    };
    EXPECT_EQ(UsageService::cookiesSet(reply, url), expected);
}

TEST_F(UsageServiceTest, AClaudeWebSessionReadsUsageAndKeepsTheCookiesTheSiteSets)
{
    store(AIService::claude, claudeSession());
    // A usable Claude Code credential is on file as well, so the single expected path below proves
    // that a working web session takes precedence over it.
    writeClaudeCode("cc-token", std::nullopt);
    server.route(orgUsagePath, {200, {{"Set-Cookie", "cf_bm=fresh; Path=/"}}, claudeUsage});

    EXPECT_EQ(read(AIService::claude), Reading::of(claudeWindows));

    EXPECT_EQ(paths(), std::vector<QByteArray>{orgUsagePath});
    const auto* request = lastRequestTo(orgUsagePath);
    EXPECT_EQ(request->header("Cookie"), "sessionKey=sk-old");
    EXPECT_EQ(request->header("User-Agent"), "Agent/2");
    // askedFor holds the URL the service requested, while the request itself lands on the local
    // server. The intended host can therefore be checked only here.
    EXPECT_EQ(network.askedFor.front().host(), QStringLiteral("claude.ai"));
    // Cookies from the reply are merged into the stored session: cf_bm is added and the old
    // sessionKey stays.
    AISession expected = claudeSession();
    expected.cookies[QStringLiteral("cf_bm")] = QStringLiteral("fresh");
    EXPECT_EQ(stored(AIService::claude), expected);
}

// Each row: what the Claude web app answers, whether and how a renewal
// answers, and what the reader ends with. Claude Code's credential is on
// file and its endpoint answers with other numbers, so a fallback shows.
TEST_F(UsageServiceTest, ARefusedClaudeSessionIsRenewedDroppedOrFallsBack)
{
    AISession renewed = claudeSession();
    renewed.cookies[QStringLiteral("sessionKey")] = QStringLiteral("sk-renewed");
    // This session has a cookie but no sessionKey. Getting it back from renewal counts as being
    // signed out, even though a session object was returned.
    AISession signedOut = claudeSession();
    signedOut.cookies = {{QStringLiteral("other"), QStringLiteral("x")}};
    const LocalHttpServer::Reply ok{200, {}, claudeUsage};

    struct Case {
        const char* name;
        int status;
        bool hasRefresh;
        std::optional<AISession> renewal;
        std::optional<LocalHttpServer::Reply> afterRenewal;
        Reading reading;
        // The session left stored: none when it was deleted.
        std::optional<AISession> kept;
        bool askedClaudeCode;
    };
    // The outcome depends on the last refusal. A 401 that renewal cannot cure deletes the session
    // and ends as not signed in, without trying Claude Code. A 403 with no renewal is
    // inconclusive, so the session is kept and Claude Code is asked. A renewed session is stored
    // before its outcome is known to be good: when the repeat gets a 500, the renewed cookies
    // remain and the fallback supplies the numbers.
    const Case cases[] = {
        {"401 without renewal drops it", 401, false, std::nullopt, std::nullopt, Reading::notSignedIn(),
         std::nullopt, false},
        {"403 without renewal keeps it", 403, false, std::nullopt, std::nullopt, Reading::of(oauthWindows),
         claudeSession(), true},
        {"renewed session reads again", 401, true, renewed, ok, Reading::of(claudeWindows), renewed, false},
        {"renewed session refused again", 403, true, renewed, LocalHttpServer::Reply{401, {}, {}},
         Reading::notSignedIn(), std::nullopt, false},
        {"renewed session fails otherwise", 403, true, renewed, LocalHttpServer::Reply{500, {}, {}},
         Reading::of(oauthWindows), renewed, true},
        {"renewal signed out", 403, true, signedOut, std::nullopt, Reading::notSignedIn(), std::nullopt, false},
        {"no renewal on 401", 401, true, std::nullopt, std::nullopt, Reading::notSignedIn(), std::nullopt, false},
        {"no renewal on 403", 403, true, std::nullopt, std::nullopt, Reading::of(oauthWindows), claudeSession(),
         true},
        {"server error falls back", 500, true, std::nullopt, std::nullopt, Reading::of(oauthWindows),
         claudeSession(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.requests.clear();
        keychain.items.clear();
        store(AIService::claude, claudeSession());
        writeClaudeCode("cc-token", std::nullopt);
        // Has to be set again for each row, since the previous row's script may have replaced this
        // route with its afterRenewal reply.
        server.route(orgUsagePath, {c.status, {}, "{}"});
        server.route(oauthPath, {200, {}, oauthUsage});
        RefreshScript script{c.renewal, c.afterRenewal, {}};

        EXPECT_EQ(read(AIService::claude, c.hasRefresh ? &script : nullptr), c.reading);

        EXPECT_EQ(stored(AIService::claude), c.kept);
        EXPECT_EQ(lastRequestTo(oauthPath) != nullptr, c.askedClaudeCode);
        // A 500 says nothing about the session, so that row makes no claim about renewal. The size
        // check is an ASSERT because front() on an empty vector is undefined.
        if (c.hasRefresh && c.status != 500) {
            ASSERT_EQ(script.given.size(), 1u);
            EXPECT_EQ(script.given.front(), claudeSession());
        }
        if (c.afterRenewal) {
            EXPECT_EQ(lastRequestTo(orgUsagePath)->header("Cookie"), "sessionKey=sk-renewed");
        }
    }
}

TEST_F(UsageServiceTest, CookiesOfARefusalAreStoredBeforeTheSessionGoesToRenewal)
{
    store(AIService::claude, claudeSession());
    server.route(orgUsagePath, {403, {{"Set-Cookie", "cf_bm=seen"}}, {}});
    // With a 403 and no renewal the session stays stored, so it can be inspected afterwards. A 401
    // would have deleted it and left nothing to compare.
    RefreshScript script{std::nullopt, std::nullopt, {}};

    read(AIService::claude, &script);

    ASSERT_EQ(script.given.size(), 1u);
    EXPECT_EQ(script.given.front().cookies.at(QStringLiteral("cf_bm")), QStringLiteral("seen"));
    EXPECT_EQ(stored(AIService::claude)->cookies.at(QStringLiteral("cf_bm")), QStringLiteral("seen"));
}

TEST_F(UsageServiceTest, ClaudeCodeIsAskedWithItsTokenUntilItExpires)
{
    server.route(oauthPath, {200, {}, oauthUsage});
    // Expiry is exclusive: a token expiring at nowMs + 1 is still sent, one expiring at nowMs is
    // not. A one-millisecond margin works only because the manual clock stands still between here
    // and the read.
    const qint64 nowMs = clock.now().toMSecsSinceEpoch();
    struct Case {
        const char* name;
        std::optional<AISession> session;
        std::optional<qint64> expiresAtMs;
        bool hasCredential;
        Reading reading;
    };
    // In the first two rows a web session exists, but its organisation is absent or unfit to be a
    // path segment. The web app is then not asked at all and Claude Code answers instead.
    const Case cases[] = {
        {"session without organisation", claudeSession(std::nullopt), std::nullopt, true, Reading::of(oauthWindows)},
        {"organisation that would change the address", claudeSession(QStringLiteral("../../admin")), std::nullopt,
         true, Reading::of(oauthWindows)},
        {"no expiry", std::nullopt, std::nullopt, true, Reading::of(oauthWindows)},
        {"expires later", std::nullopt, nowMs + 1, true, Reading::of(oauthWindows)},
        {"expires now", std::nullopt, nowMs, true, Reading::notSignedIn()},
        {"nothing at all", std::nullopt, std::nullopt, false, Reading::notSignedIn()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.requests.clear();
        keychain.items.clear();
        // Without this, the "nothing at all" row would find the credential file written by the row
        // before it.
        QFile::remove(home.filePath(QStringLiteral(".claude/.credentials.json")));
        if (c.session)
            store(AIService::claude, *c.session);
        if (c.hasCredential)
            writeClaudeCode("cc-token", c.expiresAtMs);

        EXPECT_EQ(read(AIService::claude), c.reading);

        const bool sent = c.reading.kind == Kind::windows;
        EXPECT_EQ(paths(), sent ? std::vector<QByteArray>{oauthPath} : std::vector<QByteArray>{});
        if (sent) {
            EXPECT_EQ(lastRequestTo(oauthPath)->header("Authorization"), "Bearer cc-token");
            EXPECT_EQ(lastRequestTo(oauthPath)->header("anthropic-beta"), "oauth-2025-04-20");
            // Matters for the rows that also have a web session stored: its cookies must not
            // travel along with the bearer token.
            EXPECT_FALSE(lastRequestTo(oauthPath)->hasHeader("Cookie"));
            EXPECT_EQ(network.askedFor.back().host(), UsageService::anthropicAPI().host());
        }
    }
}

// The same unusable web answer leads to two results. With no Claude Code credential the reading is
// not signed in; once that credential exists and its answer has no windows either, the reading is
// failed. The session survives both reads because a 200 is not a refusal.
TEST_F(UsageServiceTest, AnAnswerWithoutWindowsIsAFailureOnceNoOtherCredentialIsLeft)
{
    store(AIService::claude, claudeSession());
    server.route(orgUsagePath, {200, {}, R"({"unrelated":true})"});
    EXPECT_EQ(read(AIService::claude), Reading::notSignedIn());

    writeClaudeCode("cc-token", std::nullopt);
    server.route(oauthPath, {200, {}, R"({"unrelated":true})"});
    EXPECT_EQ(read(AIService::claude), Reading::failed());
    EXPECT_EQ(stored(AIService::claude), claudeSession());
}

TEST_F(UsageServiceTest, ChatGPTReadsWithTheWebSessionsTokenElseCodexsFile)
{
    const AISession chatgpt{{{QStringLiteral("__Secure-next-auth.session-token"), QStringLiteral("st")}},
                            QStringLiteral("Agent/3"), std::nullopt};
    const LocalHttpServer::Reply webToken{200, {}, R"({"accessToken":"web-token","account":{"id":"acct-web"}})"};
    struct Case {
        const char* name;
        bool hasSession;
        LocalHttpServer::Reply sessionReply;
        bool hasCodexFile;
        // The usage endpoint answers by the token it is shown.
        LocalHttpServer::Reply usageReply;
        Reading reading;
        std::vector<QByteArray> tokensUsed;
    };
    const LocalHttpServer::Reply usageOk{200, {}, codexUsage};
    // Reading the web way takes two requests: the session endpoint trades the cookie for a token,
    // and the usage endpoint is then asked with that token. The Codex file steps in when either
    // request is refused. If both tokens are refused, the result is failed and not notSignedIn,
    // and tokensUsed fixes the order, web token first.
    const Case cases[] = {
        {"web session", true, webToken, true, usageOk, Reading::of(codexWindows), {"Bearer web-token"}},
        {"web session without token, no file", true, {200, {}, R"({})"}, false, usageOk, Reading::notSignedIn(), {}},
        {"web session without token, file", true, {401, {}, {}}, true, usageOk, Reading::of(codexWindows),
         {"Bearer cx-token"}},
        {"web token refused, file refused too", true, webToken, true, {401, {}, {}}, Reading::failed(),
         {"Bearer web-token", "Bearer cx-token"}},
        {"no session, file", false, webToken, true, usageOk, Reading::of(codexWindows), {"Bearer cx-token"}},
        {"nothing", false, webToken, false, usageOk, Reading::notSignedIn(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.requests.clear();
        keychain.items.clear();
        QFile::remove(home.filePath(QStringLiteral(".codex/auth.json")));
        if (c.hasSession)
            store(AIService::chatgpt, chatgpt);
        if (c.hasCodexFile)
            writeCodex("cx-token", "acct-file");
        // Routed even for rows without a stored session, so a service that asked anyway would
        // obtain web-token and fail the tokensUsed comparison.
        server.route(chatgptSessionPath, c.sessionReply);
        server.route(whamPath, c.usageReply);

        EXPECT_EQ(read(AIService::chatgpt), c.reading);

        std::vector<QByteArray> tokensUsed;
        for (const auto& request : server.requests) {
            if (request.path == whamPath) {
                tokensUsed.push_back(request.header("Authorization"));
                // A token and its account id must come from the same source; pairing the web token
                // with acct-file would fail here.
                const QByteArray account = request.header("Authorization") == "Bearer web-token" ? "acct-web"
                                                                                                 : "acct-file";
                EXPECT_EQ(request.header("chatgpt-account-id"), account);
                EXPECT_FALSE(request.hasHeader("Cookie"));
            }
            if (request.path == chatgptSessionPath) {
                EXPECT_EQ(request.header("Cookie"), "__Secure-next-auth.session-token=st");
            }
        }
        EXPECT_EQ(tokensUsed, c.tokensUsed);
        // The ChatGPT session is only ever read.
        EXPECT_EQ(stored(AIService::chatgpt), c.hasSession ? std::optional(chatgpt) : std::nullopt);
    }
}

TEST_F(UsageServiceTest, ServicesWithoutUsageAskNothing)
{
    for (const AIService service : {AIService::gemini, AIService::copilot, AIService::siri})
        EXPECT_EQ(read(service), std::nullopt);
    auto reader = makeService(nullptr);
    std::optional<UsageReading::Status> status;
    reader->status(AIService::siri, [&](UsageReading::Status given) { status = given; });
    // Checked without running the event loop first, so status() has to call back before it returns
    // for a service that has no status page.
    EXPECT_EQ(status, UsageReading::Status{});
    QCoreApplication::processEvents();
    EXPECT_TRUE(server.requests.empty());
    EXPECT_TRUE(keychain.calls.isEmpty());
}

TEST_F(UsageServiceTest, StatusPagesAreReadWhateverTheirHttpStatus)
{
    using Status = UsageReading::Status;
    const QByteArray summaryPath = "/api/v2/summary.json";
    const QByteArray degraded =
        R"({"status":{"indicator":"minor","description":"Partial outage"},"incidents":[{"name":"Slow chats","status":"investigating"}]})";
    const QByteArray maintenance = R"({"status":{"indicator":"maintenance","description":"Upkeep"},"incidents":[]})";
    struct Case {
        AIService service;
        QByteArray path;
        LocalHttpServer::Reply reply;
        Status status;
    };
    // The body decides, not the HTTP code: a 503 with valid JSON is read, while a 502 carrying
    // HTML gives unknown. An incident's name wins over the general description, so "Slow chats" is
    // shown and not "Partial outage". Maintenance counts as degraded with the last flag set, and
    // Gemini's text is cut at its first line break, leaving "Down".
    const Case cases[] = {
        {AIService::claude, summaryPath, {200, {}, R"({"status":{"indicator":"none","description":"Fine"}})"},
         {ServiceStatus::up, std::nullopt, false}},
        {AIService::chatgpt, summaryPath, {503, {}, degraded}, {ServiceStatus::degraded, QStringLiteral("Slow chats"), false}},
        {AIService::copilot, summaryPath, {200, {}, maintenance}, {ServiceStatus::degraded, QStringLiteral("Upkeep"), true}},
        {AIService::claude, summaryPath, {502, {}, "<html>Bad gateway</html>"}, {ServiceStatus::unknown, std::nullopt, false}},
        {AIService::gemini, "/appsstatus/dashboard/incidents.json",
         {200, {}, R"([{"affected_products":[{"title":"Gemini"}],"status_impact":"SERVICE_OUTAGE","external_desc":"Down\nmore"}])"},
         {ServiceStatus::down, QStringLiteral("Down"), false}},
        {AIService::claude, summaryPath, {200, {}, {}, false, true}, {ServiceStatus::unknown, std::nullopt, false}},
    };
    // One reader serves all rows, and Claude is asked several times with different replies, so an
    // answer remembered from an earlier row would fail a later one.
    auto reader = makeService(nullptr);
    for (const Case& c : cases) {
        server.route(c.path, c.reply);
        std::optional<Status> status;
        reader->status(c.service, [&](Status given) { status = given; });
        ASSERT_TRUE(waitUntil([&] { return status.has_value(); }));
        EXPECT_EQ(*status, c.status) << c.reply.body.toStdString();
        // Several services share one summary path on the local server, so the requested URL is
        // what tells them apart.
        EXPECT_EQ(network.askedFor.back(), statusURL(c.service));
    }
}

TEST_F(UsageServiceTest, TheClaudeOrganisationIsTheFirstListed)
{
    auto reader = makeService(nullptr);
    // Unlike the status pages, the HTTP status counts here: the 403 row carries a perfectly
    // readable list and still gives no id.
    const std::pair<LocalHttpServer::Reply, std::optional<QString>> cases[] = {
        {{200, {}, R"([{"uuid":"o-1"},{"uuid":"o-2"}])"}, QStringLiteral("o-1")},
        {{200, {}, "[]"}, std::nullopt},
        {{403, {}, R"([{"uuid":"o-1"}])"}, std::nullopt},
    };
    for (const auto& [reply, expected] : cases) {
        server.route("/api/organizations", reply);
        // A separate flag is needed because nullopt is itself a valid answer, so id alone cannot
        // show whether the callback has run.
        bool answered = false;
        std::optional<QString> id;
        reader->claudeOrganization(claudeSession(std::nullopt), [&](std::optional<QString> given) {
            answered = true;
            id = given;
        });
        ASSERT_TRUE(waitUntil([&] { return answered; }));
        EXPECT_EQ(id, expected);
        EXPECT_EQ(server.requests.back().header("Cookie"), "sessionKey=sk-old");
    }
}

} // namespace
