/*
 * Checks how HttpClient::send ends a request when the body reaches or passes the bound, when the
 * server drips, when Qt cannot send the request, and when a slow reply still arrives in time. The
 * local server lives on the test's own thread, so it answers only while waitUntil runs the event
 * loop. Most tests set a route and call get(), which builds the request from the fixture's
 * settings and hands back whatever result came within the wait.
 */
#include "OrvalinServices/Network/HttpClient.h"

#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/Platform/EventLoopWait.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

constexpr qsizetype bound = 1024 * 1024;
// An endless reply falls silent this far past the bound: a client that did
// not cut it at its bound runs into its time-out instead. (What the server
// wrote says little: the loopback's kernel buffers take tens of megabytes.)
constexpr qint64 silentAfter = 4 * bound;

// The time-out is read on each get(), so a test that needs another value sets it first.
class HttpClientTest : public ::testing::Test {
protected:
    // Keeps a proxy configured on the machine from being used for these loopback requests.
    HttpClientTest() { network.setProxy(QNetworkProxy::NoProxy); }

    // An empty optional means that no answer came within the wait, which is different from an
    // answer that reports a failure. The wait should be longer than the client's own limits, or
    // the test gives up before the client does.
    std::optional<HttpResult> get(const QByteArray& path, std::chrono::milliseconds wait = 20s)
    {
        HttpRequest request;
        request.url = server.url(QString::fromLatin1(path));
        request.timeoutSeconds = timeoutSeconds;
        request.replyBound = bound;
        std::optional<HttpResult> result;
        HttpClient::send(network, request, &context, [&](HttpResult given) { result = std::move(given); });
        waitUntil([&] { return result.has_value(); }, wait);
        return result;
    }

    LocalHttpServer server;
    QNetworkAccessManager network;
    QObject context;
    int timeoutSeconds = 5;
};

TEST_F(HttpClientTest, ABodyIsCutAtTheRequestsBoundHoweverItIsSent)
{
    using Reply = LocalHttpServer::Reply;
    // One byte apart, 1048577 and 1048576, these two bodies show that the bound itself is still
    // allowed.
    const QByteArray over(bound + 1, 'a');
    const QByteArray atBound(bound, 'b');
    struct Case {
        const char* name;
        Reply reply;
        bool overBound;
    };
    // The replies are filled by position: after the body come silent, hangUp, unannounced,
    // chunked, drip, endless and silentAfter. A field added between these in Reply would shift the
    // values here.
    const Case cases[] = {
        {"announced", Reply{200, {}, over}, true},
        {"until the connection closes", Reply{200, {}, over, false, false, true}, true},
        {"chunked", Reply{200, {}, over, false, false, false, true}, true},
        {"chunked without end", Reply{200, {}, {}, false, false, false, true, 0ms, true, silentAfter}, true},
        {"without end or length", Reply{200, {}, {}, false, false, true, false, 0ms, true, silentAfter}, true},
        {"chunked, at the bound", Reply{200, {}, atBound, false, false, false, true}, false},
        {"until the connection closes, at the bound", Reply{200, {}, atBound, false, false, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/body", c.reply);
        // The server's silence is measured against this running count, so it has to start at zero
        // for each case. Otherwise the first three bodies would leave it at 3145731, and the
        // endless chunked reply would fall silent after 16 more blocks of 64 KiB, exactly 1 MiB:
        // at the bound, not over it.
        server.bodyBytesSent = 0;
        const auto result = get("/body");
        ASSERT_TRUE(result.has_value()) << "no answer";
        // A null pointer means that the result is a failure, such as the time-out a client runs
        // into if it does not cut an endless reply.
        const auto* reply = std::get_if<HttpReply>(&*result);
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->bodyOverBound, c.overBound);
        // Past the bound the client gives no body at all, not the part that fitted.
        EXPECT_EQ(reply->body, c.overBound ? QByteArray() : c.reply.body);
    }
}

TEST_F(HttpClientTest, AServerThatDripsIsEndedAtTheDeadline)
{
    timeoutSeconds = 1;
    // Each byte comes well within the time-out, so only the deadline can end it.
    server.route("/drip", {200, {}, {}, false, false, false, true, 200ms, true});
    QElapsedTimer elapsed;
    elapsed.start();
    const auto result = get("/drip", 30s);
    ASSERT_TRUE(result.has_value()) << "the drip was never ended";
    const auto* failure = std::get_if<HttpFailure>(&*result);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->kind, HttpFailure::Kind::timedOut);
    // The lower limit shows that the request was not ended early; the 100 ms are slack for the
    // timing.
    EXPECT_GE(elapsed.elapsed(), timeoutSeconds * HttpRequest::deadlineInTimeouts * 1000 - 100);
}

// Qt ends some requests before any byte is sent, on the event loop's next
// turn; each is answered as unreachable all the same, not left waiting.
TEST_F(HttpClientTest, ARequestQtCannotSendIsAnsweredAsUnreachable)
{
    // In turn, a scheme that is not HTTP, an address with no scheme, and one with no host. get()
    // cannot be used for them, as it puts the local server's address in front of the path.
    const char* const addresses[] = {"gopher://127.0.0.1/menu", "127.0.0.1/no-scheme", "http://"};
    for (const char* address : addresses) {
        SCOPED_TRACE(address);
        HttpRequest request;
        request.url = QUrl(QString::fromLatin1(address));
        request.timeoutSeconds = timeoutSeconds;
        std::optional<HttpResult> result;
        HttpClient::send(network, request, &context, [&](HttpResult given) { result = std::move(given); });
        ASSERT_TRUE(waitUntil([&] { return result.has_value(); }, 20s)) << "never answered";
        const auto* failure = std::get_if<HttpFailure>(&*result);
        ASSERT_NE(failure, nullptr);
        EXPECT_EQ(failure->kind, HttpFailure::Kind::unreachable);
    }
}

TEST_F(HttpClientTest, ASlowReplyWithinTheDeadlineIsTakenWhole)
{
    // The body has 8 bytes, one every 100 ms, and the end follows on the ninth tick, so the reply
    // takes about 0.9 s of the 2 s allowed.
    timeoutSeconds = 2;
    server.route("/slow", {200, {}, "{\"ok\":1}", false, false, false, true, 100ms});
    const auto result = get("/slow");
    ASSERT_TRUE(result.has_value());
    const auto* reply = std::get_if<HttpReply>(&*result);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->body, "{\"ok\":1}");
}

} // namespace
