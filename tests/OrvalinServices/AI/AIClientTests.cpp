/*
 * Sends AI requests through AIClient to an HTTP server on this machine and checks the answer or
 * the error message that comes back. LoopbackNetwork carries requests meant for the providers to
 * that server, which replies by path from its routes and records what it received. An answer is
 * either text or an AIError, and the helpers turn it into one string so that tables can compare
 * both kinds. The last test takes the same way through ImproveAI, which also tidies the text.
 */
#include "OrvalinServices/AI/AIClient.h"
#include "OrvalinServices/AI/BuiltInAI.h"
#include "OrvalinServices/AI/ImproveAI.h"

#include "Platform/Fakes/FakeOnDeviceModel.h"
#include "Platform/UnavailableOnDeviceModel.h"

#include "OrvalinCore/AI/ImprovePrompt.h"

#include "tests/OrvalinServices/Network/LocalHttpServer.h"
#include "tests/OrvalinServices/Network/LoopbackNetwork.h"
#include "tests/Platform/EventLoopWait.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Two text parts with blanks at the outer ends: the expected answer is Hello, world, so the parts
// are joined first and the ends trimmed.
const QByteArray anthropicReply =
    R"({"content":[{"type":"text","text":"  Hello"},{"type":"text","text":", world\n"}]})";
const QByteArray openaiReply = R"({"choices":[{"message":{"role":"assistant","content":"Bonjour"}}]})";
const QByteArray geminiReply = R"({"candidates":[{"content":{"parts":[{"text":"Hola"}]}}]})";

QByteArray pathOf(const HttpRequest& request)
{
    // Leaves the path and any query in encoded form. The same string names the route and is
    // compared with the path the server received.
    return request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
}

QString messageOf(const AIAnswer& answer)
{
    // The prefix marks a real answer, so a model text that happens to read like an error message
    // cannot pass for one.
    return std::holds_alternative<AIError>(answer) ? std::get<AIError>(answer).message
                                                   : QStringLiteral("answer: ") + std::get<QString>(answer);
}

class AIClientTest : public ::testing::Test {
protected:
    template <typename Start>
    std::optional<AIAnswer> awaitAnswer(Start start, std::chrono::milliseconds bound = std::chrono::seconds(10))
    {
        // start receives the callback and begins the work; the wait then runs until an answer is
        // there or the bound has passed. No answer in time gives an empty optional, which tests
        // can tell from an error.
        std::optional<AIAnswer> answer;
        int calls = 0;
        start([&](AIAnswer given) {
            ++calls;
            answer = std::move(given);
        });
        waitUntil([&] { return answer.has_value(); }, bound);
        // Catches a callback that runs twice before the wait is over; the second answer would
        // otherwise quietly replace the first.
        EXPECT_LE(calls, 1);
        return answer;
    }

    std::optional<AIAnswer> send(const HttpRequest& request, AIProvider provider)
    {
        return awaitAnswer([&](AIClient::Done done) { AIClient::send(network, request, provider, &context, done); });
    }

    // The message of the answer, or nothing when no answer came.
    std::optional<QString> messageFor(const HttpRequest& request, AIProvider provider)
    {
        const auto answer = send(request, provider);
        return answer ? std::optional(messageOf(*answer)) : std::nullopt;
    }

    HttpRequest requestTo(const char* path) const
    {
        HttpRequest request;
        request.url = server.url(QString::fromUtf8(path));
        return request;
    }

    // The network is built from the server, so the server has to be declared first. Destruction
    // runs the other way and takes the context before both.
    LocalHttpServer server;
    LoopbackNetwork network{server};
    QObject context;
};

TEST_F(AIClientTest, EachProviderGetsTheRequestAsBuiltAndItsAnswerComesBack)
{
    struct Case {
        AIProvider provider;
        QByteArray reply;
        QString answer;
        QByteArray keyHeader;
    };
    const Case cases[] = {
        {AIProvider::anthropic, anthropicReply, QStringLiteral("Hello, world"), "x-api-key"},
        {AIProvider::openai, openaiReply, QStringLiteral("Bonjour"), "Authorization"},
        {AIProvider::gemini, geminiReply, QStringLiteral("Hola"), "x-goog-api-key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rawValue(c.provider).toStdString());
        const HttpRequest built = AIRequest::make(c.provider, defaultModel(c.provider), QStringLiteral("k-1"),
                                                  QStringLiteral("Say hi"), QStringLiteral("Be brief"));
        server.route(pathOf(built), {200, {{"Content-Type", "application/json"}}, c.reply});
        // Forgets the requests of the case before, so that the count of one below speaks for this
        // case alone.
        server.requests.clear();

        EXPECT_EQ(messageFor(built, c.provider), QStringLiteral("answer: ") + c.answer);
        // The network was asked for the provider's own host although the request arrived at the
        // local server, so the address was built correctly.
        EXPECT_EQ(network.askedFor.last().host(), QUrl(apiOrigin(c.provider)).host());
        ASSERT_EQ(server.requests.size(), 1u);
        const LocalHttpServer::Request& received = server.requests.front();
        EXPECT_EQ(received.method, built.method);
        EXPECT_EQ(received.path, pathOf(built));
        EXPECT_EQ(received.body, built.body);
        for (const auto& [name, value] : built.headers)
            EXPECT_EQ(received.header(name), value) << name.constData();
        // Looks for the key inside the header instead of comparing the whole value, as
        // Authorization puts a scheme in front of it.
        EXPECT_TRUE(received.header(c.keyHeader).contains("k-1"));
        EXPECT_FALSE(received.hasHeader("Cookie"));
    }
}

TEST_F(AIClientTest, RepliesAndTransportFailuresGiveTheirMessages)
{
    struct Case {
        const char* name;
        AIProvider provider;
        LocalHttpServer::Reply reply;
        QString message;
    };
    const QByteArray errorBody = R"({"error":{"message":"Overloaded"}})";
    // The same error body comes with 401, 404 and 500, but only for 500 does its text reach the
    // message; the other two have a fixed wording. The last case uses the fifth field of the reply
    // to close the connection without an answer.
    const Case cases[] = {
        {"refused key", AIProvider::anthropic, {401, {}, errorBody},
         QStringLiteral("Claude refused the key. Check it in Orvalin Settings, AI.")},
        {"unknown model", AIProvider::gemini, {404, {}, errorBody},
         QStringLiteral("Gemini does not know that model. Check the model name in Settings, AI.")},
        {"server error with message", AIProvider::openai, {500, {}, errorBody},
         QStringLiteral("OpenAI said: Overloaded")},
        {"empty success", AIProvider::openai, {200, {}, R"({"choices":[]})"},
         QStringLiteral("OpenAI sent back nothing to put in.")},
        {"connection closed without a reply", AIProvider::openai, {200, {}, {}, false, true},
         QStringLiteral("Could not reach OpenAI. Check the internet connection.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/reply", c.reply);
        HttpRequest request;
        request.method = "POST";
        request.url = server.url(QStringLiteral("/reply"));
        request.body = "{}";
        EXPECT_EQ(messageFor(request, c.provider), c.message);
    }
}

TEST_F(AIClientTest, AServerThatIsNotThereIsUnreachable)
{
    // The address is taken while the other server lives. Its block then ends, so the request goes
    // to a port where that server no longer listens.
    HttpRequest request;
    {
        LocalHttpServer gone;
        request.url = gone.url(QStringLiteral("/v1/chat"));
    }
    EXPECT_EQ(messageFor(request, AIProvider::openai), QStringLiteral("Could not reach OpenAI. Check the internet connection."));
}

TEST_F(AIClientTest, ASilentServerRunsIntoTheRequestsTimeOut)
{
    // The fourth field keeps the server from replying, so only the time-out of one second can end
    // the request.
    server.route("/slow", {200, {}, {}, true});
    HttpRequest request = requestTo("/slow");
    request.timeoutSeconds = 1;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(messageFor(request, AIProvider::gemini), QStringLiteral("Could not reach Gemini. Check the internet connection."));
    // Shows that the message came from waiting and not from an immediate failure. The limit lies a
    // little under the second to leave room for coarse timers.
    EXPECT_GE(elapsed.elapsed(), 900);
}

TEST_F(AIClientTest, ABodyOverTheBoundReadsAsNoBody)
{
    // The body is valid JSON with the answer Hi in front, so a client that read it all would
    // return Hi. The padding alone has the full permitted size, and the text around it pushes the
    // body over the bound.
    QByteArray huge = R"({"choices":[{"message":{"content":"Hi"}}],"pad":")";
    huge += QByteArray(HttpRequest::maximumReplyBytes, 'x');
    huge += "\"}";
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "length announced" : "length unannounced");
        // With the length unannounced the client cannot refuse the reply from its headers and has
        // to notice the excess while the body arrives.
        server.route("/big", {200, {}, huge, false, false, !announced});
        HttpRequest request = requestTo("/big");
        EXPECT_EQ(messageFor(request, AIProvider::openai), QStringLiteral("OpenAI sent back nothing to put in."));
    }
}

TEST_F(AIClientTest, RedirectsAreFollowedOnlyWithinTheOrigin)
{
    // A second server has another port and therefore another origin, though it runs on the same
    // machine.
    LocalHttpServer elsewhere;
    elsewhere.route("/v1/chat", {200, {}, openaiReply});
    server.route("/moved", {307, {{"Location", "/v1/chat"}}, {}});
    server.route("/v1/chat", {200, {}, openaiReply});
    server.route("/away", {307, {{"Location", elsewhere.url(QStringLiteral("/v1/chat")).toEncoded()}}, {}});

    HttpRequest request;
    request.method = "POST";
    request.body = "{}";
    request.setHeader("Authorization", "Bearer k-1");

    request.url = server.url(QStringLiteral("/moved"));
    EXPECT_EQ(messageFor(request, AIProvider::openai), QStringLiteral("answer: Bonjour"));
    // One request for /moved and one for its target. Status 307 keeps the method, so the second
    // must still be a POST, and within the origin the key goes along.
    ASSERT_EQ(server.requests.size(), 2u);
    EXPECT_EQ(server.requests[1].path, "/v1/chat");
    EXPECT_EQ(server.requests[1].method, "POST");
    EXPECT_EQ(server.requests[1].header("Authorization"), "Bearer k-1");

    request.url = server.url(QStringLiteral("/away"));
    EXPECT_EQ(messageFor(request, AIProvider::openai), QStringLiteral("OpenAI did not answer. Try again shortly."));
    // The request carried the key, so it must not reach another origin at all. Looking at the
    // message alone would not show that.
    EXPECT_TRUE(elsewhere.requests.empty());
}

TEST_F(AIClientTest, NothingRunsOnceTheContextIsGone)
{
    server.route("/slow", {200, {}, {}, true});
    HttpRequest request = requestTo("/slow");
    request.timeoutSeconds = 1;
    bool called = false;
    {
        QObject shortLived;
        AIClient::send(network, request, AIProvider::openai, &shortLived, [&](AIAnswer) { called = true; });
        // Waits until the server has the request, so the context goes away while the reply is
        // still outstanding and not before anything was sent.
        waitUntil([&] { return !server.requests.empty(); });
    }
    // Half a second longer than the request's time-out, so a failure reported at that point would
    // still be caught here.
    waitUntil([&] { return called; }, std::chrono::milliseconds(1500));
    EXPECT_FALSE(called);
}

TEST_F(AIClientTest, ImproveCleansTheAnswerOrSaysNothingCameBack)
{
    struct Case {
        QByteArray text;
        QString result;
    };
    // The backslashes are JSON escapes, since each text is pasted into a JSON string below. The
    // first case loses its label line and its quotes. The second lacks {{text}}, which is added on
    // a line of its own. The third is an empty code fence, so nothing is left once it is removed.
    const Case cases[] = {
        {R"(Improved prompt:\n\"Summarise {{text}} in three bullet points.\")",
         QStringLiteral("answer: Summarise {{text}} in three bullet points.")},
        {R"(Be concise.)", QStringLiteral("answer: Be concise.\n{{text}}")},
        {R"(```\n```)", QStringLiteral("Claude sent back nothing to put in.")},
    };
    // Built only to learn the path to route; ImproveAI makes its own request from the same
    // provider, model, key and prompt.
    const HttpRequest built = ImprovePrompt::aiRequest(AIProvider::anthropic, QStringLiteral("m"),
                                                       QStringLiteral("k"), QStringLiteral("Summarise {{text}}"));
    const QByteArray path = pathOf(built);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.constData());
        server.route(path, {200, {}, R"({"content":[{"type":"text","text":")" + c.text + "\"}]}"});
        server.requests.clear();
        const auto answer = awaitAnswer([&](ImproveAI::Done done) {
            ImproveAI::ownKey(network, AIProvider::anthropic, QStringLiteral("m"), QStringLiteral("k"),
                              QStringLiteral("Summarise {{text}}"), &context, done);
        });
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(messageOf(*answer), c.result);
    }
}

} // namespace
