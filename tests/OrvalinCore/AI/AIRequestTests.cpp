/*
 * Checks both directions of a one-prompt exchange with an AI service: the request built for each
 * provider, and the text or error read from a status and body. Requests are compared part by part,
 * with bodies brought to one canonical form first. Replies go through one table in which each row
 * expects either a text or an exact message for the user, so changing the wording of a message
 * means changing it here. The last test covers a reply that is over the size limit.
 */
#include "OrvalinCore/AI/AIRequest.h"
#include "OrvalinCore/Support/JsonWriter.h"

#include "tests/OrvalinCore/AI/AIFixture.h"

#include <gtest/gtest.h>

namespace {

// The same JSON whatever its member order and spacing.
QByteArray canonicalJson(const QByteArray& json)
{
    // Text that does not parse is returned with a prefix, so a broken body cannot match a valid
    // one and shows up readably in the failure.
    const auto value = JsonValue::parse(json);
    return value ? JsonWriter::write(*value) : QByteArray("not json: ") + json;
}

TEST(AIRequestTest, MakeBuildsEachProvidersRequest)
{
    struct Case {
        AIProvider provider;
        std::optional<QString> system;
        const char* url;
        std::vector<std::pair<QByteArray, QByteArray>> headers;
        const char* body;
    };
    const auto json = QByteArray("application/json");
    // The system prompt goes in a different place for each provider: a top-level member for
    // Anthropic, a first message for OpenAI, systemInstruction for Gemini. No value leaves it out,
    // but an empty string still sends an empty system message to OpenAI. The space in the model
    // name stays as it is in JSON and becomes %20 in Gemini's path, and the quotes in the prompt
    // check the escaping.
    const Case cases[] = {
        {AIProvider::anthropic, std::nullopt, "https://api.anthropic.com/v1/messages",
         {{"Content-Type", json}, {"x-api-key", "sk-1"}, {"anthropic-version", "2023-06-01"}},
         R"({"model":"m 1","max_tokens":4096,"messages":[{"role":"user","content":"Hi \"you\""}]})"},
        {AIProvider::anthropic, QStringLiteral("Be brief."), "https://api.anthropic.com/v1/messages",
         {{"Content-Type", json}, {"x-api-key", "sk-1"}, {"anthropic-version", "2023-06-01"}},
         R"({"model":"m 1","max_tokens":4096,"system":"Be brief.",
             "messages":[{"role":"user","content":"Hi \"you\""}]})"},
        {AIProvider::openai, std::nullopt, "https://api.openai.com/v1/chat/completions",
         {{"Content-Type", json}, {"Authorization", "Bearer sk-1"}},
         R"({"model":"m 1","messages":[{"role":"user","content":"Hi \"you\""}]})"},
        {AIProvider::openai, QStringLiteral("Be brief."), "https://api.openai.com/v1/chat/completions",
         {{"Content-Type", json}, {"Authorization", "Bearer sk-1"}},
         R"({"model":"m 1","messages":[{"role":"system","content":"Be brief."},
             {"role":"user","content":"Hi \"you\""}]})"},
        {AIProvider::openai, QString(), "https://api.openai.com/v1/chat/completions",
         {{"Content-Type", json}, {"Authorization", "Bearer sk-1"}},
         R"({"model":"m 1","messages":[{"role":"system","content":""},
             {"role":"user","content":"Hi \"you\""}]})"},
        {AIProvider::gemini, std::nullopt,
         "https://generativelanguage.googleapis.com/v1beta/models/m%201:generateContent",
         {{"Content-Type", json}, {"x-goog-api-key", "sk-1"}},
         R"({"contents":[{"parts":[{"text":"Hi \"you\""}]}]})"},
        {AIProvider::gemini, QStringLiteral("Be brief."),
         "https://generativelanguage.googleapis.com/v1beta/models/m%201:generateContent",
         {{"Content-Type", json}, {"x-goog-api-key", "sk-1"}},
         R"({"contents":[{"parts":[{"text":"Hi \"you\""}]}],
             "systemInstruction":{"parts":[{"text":"Be brief."}]}})"},
    };
    for (const Case& c : cases) {
        const HttpRequest request = AIRequest::make(c.provider, QStringLiteral("m 1"),
                                                    QStringLiteral("sk-1"),
                                                    QStringLiteral("Hi \"you\""), c.system);
        SCOPED_TRACE(c.body);
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url.toEncoded(), QByteArray(c.url));
        EXPECT_EQ(request.headers, c.headers);
        EXPECT_EQ(request.timeoutSeconds, 90);
        // Member order and spacing of the body are free, unlike the headers above, which must
        // match in order.
        EXPECT_EQ(canonicalJson(request.body), canonicalJson(c.body));
    }
}

TEST(AIRequestTest, ModelNameCannotChangeTheRequestPath)
{
    // Gemini's model name is part of the path, so it must stay one segment. The slash becomes %2F,
    // the question mark %3F, the equals sign %3D, the hash %23, and é its two UTF-8 bytes, %C3%A9.
    // Dots stay, but with the slashes encoded they no longer climb to a parent folder.
    const HttpRequest request = AIRequest::make(AIProvider::gemini,
                                                QStringLiteral("../../x?key=1#f/é"),
                                                QStringLiteral("k"), QStringLiteral("p"),
                                                std::nullopt);
    EXPECT_EQ(request.url.toEncoded(),
              QByteArray("https://generativelanguage.googleapis.com/v1beta/models/"
                         "..%2F..%2Fx%3Fkey%3D1%23f%2F%C3%A9:generateContent"));
    // An unescaped question mark or hash would have split the name into a query or a fragment.
    EXPECT_FALSE(request.url.hasQuery());
    EXPECT_FALSE(request.url.hasFragment());
}

TEST(AIRequestTest, AnswerReadsTextOrTheErrorForTheStatus)
{
    struct Case {
        AIProvider provider;
        int status;
        QByteArray body;
        std::optional<QString> text;
        QString error;
    };
    const QByteArray errorBody = R"({"error":{"message":"Overloaded","type":"overloaded_error"}})";
    // 401, 403, 404 and 429 have fixed sentences that ignore the service's own message. Other
    // failures, including 199, quote that message if it is a string and otherwise say that nothing
    // was answered; a 302 fails even with a good answer in its body. At 200 only the text counts:
    // an error member beside it is ignored, and blank text is nothing. Anthropic's text blocks are
    // joined, A and B to AB, and other block types skipped, but a list member that is no object
    // voids the answer.
    const Case cases[] = {
        {AIProvider::anthropic, 200, aiFixture("anthropic-answer.json"), QStringLiteral("Hello, world"), {}},
        {AIProvider::openai, 200, aiFixture("openai-answer.json"), QStringLiteral("Bonjour, le monde."), {}},
        {AIProvider::gemini, 200, aiFixture("gemini-answer.json"), QStringLiteral("Hola, mundo"), {}},
        {AIProvider::anthropic, 401, errorBody, std::nullopt,
         QStringLiteral("Claude refused the key. Check it in Orvalin Settings, AI.")},
        {AIProvider::openai, 403, {}, std::nullopt,
         QStringLiteral("OpenAI refused the key. Check it in Orvalin Settings, AI.")},
        {AIProvider::gemini, 404, errorBody, std::nullopt,
         QStringLiteral("Gemini does not know that model. Check the model name in Settings, AI.")},
        {AIProvider::openai, 429, errorBody, std::nullopt,
         QStringLiteral("OpenAI says the key is out of credit or asking too often. Try again shortly.")},
        {AIProvider::gemini, 500, errorBody, std::nullopt, QStringLiteral("Gemini said: Overloaded")},
        {AIProvider::gemini, 500, {}, std::nullopt,
         QStringLiteral("Gemini did not answer. Try again shortly.")},
        {AIProvider::gemini, 500, "<html>Bad gateway</html>", std::nullopt,
         QStringLiteral("Gemini did not answer. Try again shortly.")},
        {AIProvider::gemini, 503, R"({"error":{"message":7}})", std::nullopt,
         QStringLiteral("Gemini did not answer. Try again shortly.")},
        {AIProvider::openai, 302, aiFixture("openai-answer.json"), std::nullopt,
         QStringLiteral("OpenAI did not answer. Try again shortly.")},
        {AIProvider::anthropic, 199, errorBody, std::nullopt, QStringLiteral("Claude said: Overloaded")},
        {AIProvider::openai, 200,
         R"({"choices":[{"message":{"content":null}}]})", std::nullopt,
         QStringLiteral("OpenAI sent back nothing to put in.")},
        {AIProvider::openai, 200, R"({"choices":[{"message":{"content":" \n\t\n"}}]})", std::nullopt,
         QStringLiteral("OpenAI sent back nothing to put in.")},
        {AIProvider::openai, 200, R"({"choices":[]})", std::nullopt,
         QStringLiteral("OpenAI sent back nothing to put in.")},
        {AIProvider::openai, 200, "not json", std::nullopt,
         QStringLiteral("OpenAI sent back nothing to put in.")},
        {AIProvider::openai, 200,
         R"({"error":{"message":"ignored"},"choices":[{"message":{"content":"Fine"}}]})",
         QStringLiteral("Fine"), {}},
        {AIProvider::anthropic, 200, R"({"content":[{"type":"tool_use","text":"no"},{"type":"text","text":"A"},
            {"type":"text","text":"B"}]})", QStringLiteral("AB"), {}},
        {AIProvider::anthropic, 200, R"({"content":[{"type":"text","text":"A"},"B"]})", std::nullopt,
         QStringLiteral("Claude sent back nothing to put in.")},
        {AIProvider::gemini, 200, R"({"candidates":[{"content":{"parts":[{"text":"x"},1]}}]})",
         std::nullopt, QStringLiteral("Gemini sent back nothing to put in.")},
        {AIProvider::gemini, 200, R"({"candidates":[]})", std::nullopt,
         QStringLiteral("Gemini sent back nothing to put in.")},
    };
    for (const Case& c : cases) {
        const AIAnswer answer = AIRequest::answer(c.provider, c.status, c.body);
        SCOPED_TRACE(c.body.left(80).toStdString());
        if (c.text) {
            // The streamed std::get runs only if the assertion fails, which is when the answer
            // holds an error instead of text; on success it would throw.
            ASSERT_TRUE(std::holds_alternative<QString>(answer)) << std::get<AIError>(answer).message.toStdString();
            EXPECT_EQ(std::get<QString>(answer), *c.text);
        } else {
            ASSERT_TRUE(std::holds_alternative<AIError>(answer));
            EXPECT_EQ(std::get<AIError>(answer).message, c.error);
        }
    }
}

TEST(AIRequestTest, AnOversizedReplyReadsAsNoBody)
{
    QByteArray huge = R"({"choices":[{"message":{"content":")";
    // The text alone fills the limit, so the JSON around it pushes the reply over. The document is
    // otherwise valid, which leaves its size as the only reason for the error.
    huge += QByteArray(HttpRequest::maximumReplyBytes, 'a');
    huge += R"("}}]})";
    // std::get throws if a text came back, so that case fails the test as well.
    EXPECT_EQ(std::get<AIError>(AIRequest::answer(AIProvider::openai, 200, huge)),
              AIError::nothingToPutIn(AIProvider::openai));
}

} // namespace
