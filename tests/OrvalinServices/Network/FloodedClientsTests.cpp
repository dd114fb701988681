/*
 * Runs one HTTP client after another against a server that floods it, and checks that each one
 * ends while the bytes sent and the process's peak memory stay near the client's reply bound. The
 * fixture plants sign-ins in a fake keychain and a temporary home, and clients() turns each client
 * into a row with a name, a bound and a function that starts it. The test makes one warm-up
 * request, then runs the rows in order, comparing the server's counters and the memory peak before
 * and after each. All rows share one server, network, keychain and usage service, so a change one
 * row makes is still there for the next.
 */
#include "OrvalinServices/AI/AIClient.h"
#include "OrvalinServices/AI/AISessionStore.h"
#include "OrvalinServices/Account/AccountService.h"
#include "OrvalinServices/Network/HttpClient.h"
#include "OrvalinServices/Packs/PackService.h"
#include "OrvalinServices/Reports/CrashReportService.h"
#include "OrvalinServices/Sync/HTTPSyncTransport.h"
#include "OrvalinServices/Usage/UsageService.h"

#include "OrvalinCore/AI/AIModels.h"
#include "OrvalinCore/AI/AIRequest.h"
#include "OrvalinCore/Models/Account/Account.h"
#include "OrvalinCore/Models/Reports/HowHeard.h"
#include "OrvalinCore/Support/JsonCodec.h"
#include "Platform/Fakes/FakeKeychain.h"

#include "tests/OrvalinServices/Network/FloodingHttpServer.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"
#include "tests/Platform/EventLoopWait.h"
#include "tests/Support/ManualClock.h"
#include "tests/Support/PeakMemory.h"
#include "tests/Support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// The unit of the allowances below and the divisor of the printed figures; as a qint64 it keeps
// those sums in 64 bits.
constexpr qint64 floodMebibyte = 1024 * 1024;
constexpr qsizetype floodReplyBound = HttpRequest::maximumReplyBytes;

// Every client of the app that goes through its HTTP client, each against a
// server that sends 512 MiB in chunks without a length, as fast as it is taken.
class FloodedClientsTest : public ::testing::Test {
protected:
    using Ended = std::function<void()>;

    // One row of the table. The bound is that of a single reply, while one start may lead to
    // several requests, which is why the test multiplies by the number it counted. The start
    // function reports only that the client ended, so a failure counts as an end just as a result
    // does.
    struct Client {
        const char* name;
        qsizetype bound;
        std::function<void(Ended)> start;
    };

    // The members are built before this body runs, so the usage service already exists when the
    // files and the session are written. Claude gets two sign-ins, a credentials file in the home
    // and a web session in the keychain, so that its usage meter can be run with the session and
    // again without it.
    FloodedClientsTest()
    {
        home.write(QStringLiteral(".claude/.credentials.json"), R"({"claudeAiOauth":{"accessToken":"oauth-1"}})");
        home.write(QStringLiteral(".codex/auth.json"), R"({"tokens":{"access_token":"codex-1","account_id":"a-1"}})");
        const AISession claude{{{QStringLiteral("sessionKey"), QStringLiteral("sk-1")}}, QStringLiteral("Agent/2"),
                               QStringLiteral("org-1")};
        keychain.items[{AISessionStore::service, rawValue(AIService::claude)}] = Json::encode(claude);
    }

    // The start functions capture the fixture, so they must not outlive it. Rows given the base
    // address reach the server directly; requests that the other clients make to outside hosts are
    // turned towards it by LoopbackNetwork, which puts in the server's scheme, host and port.
    std::vector<Client> clients()
    {
        const QUrl base = server.url(QStringLiteral("/api"));
        const Account account{QStringLiteral("acc-1"), QStringLiteral("sam@example.com"), QStringLiteral("tok-1"), {}};
        const AISession webSession{{{QStringLiteral("sessionKey"), QStringLiteral("sk-1")}}, QStringLiteral("Agent/2"),
                                   std::nullopt};
        // The order of the rows matters: the one that empties the keychain has to come after the
        // usage meter row that needs the stored web session. The organisation row may follow it,
        // as it passes its session in directly.
        return {
            {"sync pull", floodReplyBound,
             [this, base](Ended ended) {
                 // The callback holds the transport that will call it. Without that share the last
                 // owner would go when this function returns, with the request still under way.
                 // The services made in the rows below are kept alive in the same way.
                 auto transport = std::make_shared<HTTPSyncTransport>(base, [] { return QStringLiteral("t"); }, network);
                 transport->pull(0, [transport, ended](auto) { ended(); });
             }},
            {"account", floodReplyBound,
             [this, base, account](Ended ended) {
                 auto service = std::make_shared<AccountService>(base, network);
                 service->refresh(account, &context, [service, ended](auto) { ended(); });
             }},
            {"pack catalogue", PackService::maximumReplyBytes,
             [this, base](Ended ended) {
                 auto service = std::make_shared<PackService>(base, network);
                 service->catalog([service, ended](auto) { ended(); });
             }},
            {"pack", PackService::maximumReplyBytes,
             [this, base](Ended ended) {
                 auto service = std::make_shared<PackService>(base, network);
                 service->pack(QStringLiteral("writing"), [service, ended](auto) { ended(); });
             }},
            {"status page", floodReplyBound,
             [this](Ended ended) { usage->status(AIService::claude, [ended](auto) { ended(); }); }},
            {"usage meter through a web session", floodReplyBound,
             [this](Ended ended) { usage->usage(AIService::claude, [ended](auto) { ended(); }); }},
            {"usage meter through Claude Code's sign-in", floodReplyBound,
             [this](Ended ended) {
                 // Takes the web session away, which leaves the credentials file as Claude's
                 // sign-in. Nothing puts the session back, so the rows after this one run with an
                 // empty keychain as well.
                 keychain.items.clear();
                 usage->usage(AIService::claude, [ended](auto) { ended(); });
             }},
            {"usage meter through Codex's sign-in", floodReplyBound,
             [this](Ended ended) { usage->usage(AIService::chatgpt, [ended](auto) { ended(); }); }},
            {"web session's organisation", floodReplyBound,
             [this, webSession](Ended ended) { usage->claudeOrganization(webSession, [ended](auto) { ended(); }); }},
            {"AI provider", floodReplyBound,
             [this](Ended ended) {
                 // The request is built apart from the sending, with a made-up model and key; its
                 // address is the provider's own, and the network redirects it.
                 const HttpRequest request = AIRequest::make(AIProvider::anthropic, QStringLiteral("m-1"),
                                                             QStringLiteral("k-1"), QStringLiteral("Hi"), std::nullopt);
                 AIClient::send(network, request, AIProvider::anthropic, &context, [ended](auto) { ended(); });
             }},
            {"AI models list", floodReplyBound,
             [this](Ended ended) {
                 HttpClient::send(network, AIModels::request(AIProvider::openai, QStringLiteral("k-1")), &context,
                                  [ended](auto) { ended(); });
             }},
            {"crash report", floodReplyBound,
             [this, base](Ended ended) {
                 auto service = std::make_shared<CrashReportService>(base, network);
                 CrashReport report;
                 report.summary = QStringLiteral("It stopped");
                 service->send(report, &context, [service, ended](auto) { ended(); });
             }},
            {"how the user heard of the app", floodReplyBound,
             [this](Ended ended) {
                 HttpClient::send(network, HowHeard::request(QStringLiteral("friend"), HowHeard::Platform::linux_),
                                  &context, [ended](auto) { ended(); });
             }},
        };
    }

    // The order of these members is an order of need: the network's initialiser asks the server
    // for its address, so the server must already have its port, and the usage service comes last
    // because it is given the network, the sessions, the home's path and the clock. Destruction
    // runs the other way, so the server stops its threads after the network has gone.
    FloodingHttpServer server;
    LoopbackNetwork network{server.url(QStringLiteral("/"))};
    QObject context;
    FakeKeychain keychain;
    AISessionStore sessions{keychain};
    TemporaryFolder home;
    ManualClock clock;
    std::unique_ptr<UsageService> usage =
        std::make_unique<UsageService>(network, sessions, UsageService::Refresh(), home.path(), clock);
};

// The server is held where the bytes arrive: Qt's network thread reads no
// further ahead than the client takes, so neither the app's memory nor what
// the server gets to send grows past the bound by more than the read-ahead,
// the kernel's socket buffers and the body's own growth.
TEST_F(FloodedClientsTest, EveryClientTakesAnEndlessChunkedReplyOnlyUpToItsBound)
{
    // A server that could not listen has port 0, and each client would then end without having
    // been flooded.
    ASSERT_TRUE(server.isListening());
    // The network thread and its connection made once, outside the measure.
    HttpRequest warmUp;
    warmUp.url = server.url(QStringLiteral("/warm-up"));
    // A small bound lets the warm-up end early in the flood; which result it gets does not matter.
    warmUp.replyBound = 1024;
    bool warm = false;
    HttpClient::send(network, warmUp, &context, [&](HttpResult) { warm = true; });
    ASSERT_TRUE(waitUntil([&] { return warm; }, 60s));

    for (const Client& client : clients()) {
        SCOPED_TRACE(client.name);
        // The server's counters run on over all connections, so each row is measured by the
        // difference from here.
        const int requestsBefore = server.requests();
        const qint64 sentBefore = server.bytesSent();
        // Taken just before the start, so that memory used by earlier rows is not charged to this
        // client.
        const PeakMemory peak;
        // Skipping returns from the test body, so the remaining rows are not run either.
        if (!peak.isMeasured()) {
            GTEST_SKIP() << "the kernel keeps no resettable peak of resident memory here";
        }
        bool ended = false;
        client.start([&] { ended = true; });
        ASSERT_TRUE(waitUntil([&] { return ended; }, 120s)) << "the client never ended";
        const qint64 growth = peak.growth();
        const int requests = server.requests() - requestsBefore;
        const qint64 sent = server.bytesSent() - sentBefore;
        // A client that ended without asking the server would have sent and memory figures near
        // zero and pass the upper limits unseen.
        ASSERT_GE(requests, 1);
        // The loopback's socket buffers take tens of megabytes beyond what the
        // client read; the server may send no more than that beyond the bound.
        EXPECT_LT(sent, requests * (client.bound + 64 * floodMebibyte))
            << sent / floodMebibyte << " MiB sent over " << requests << " requests";
        // This limit does not grow with the number of requests: for a bound of 8 MiB it is 3 * 8 +
        // 16 = 40 MiB, however many were made. The multiple of the bound leaves room for a body
        // whose buffer is copied to a larger one as it grows, when both exist for a moment.
        EXPECT_LT(growth, 3 * client.bound + 16 * floodMebibyte) << growth / floodMebibyte << " MiB more memory at the peak";
        std::fprintf(stderr, "%s: %d requests, %lld MiB sent, peak %lld MiB above the start\n", client.name, requests,
                     sent / floodMebibyte, growth / floodMebibyte);
    }
}

} // namespace
