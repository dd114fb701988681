/*
 * Checks how each provider's model list is requested, read, sorted and used to suggest a default.
 * The first tests compare the outgoing request and then feed reply bodies, from fixtures or
 * inline, to the parser. The rest cover the number read out of a model id and the choice made from
 * an already sorted list, where position matters because the suggestion takes the first fitting
 * row.
 */
#include "OrvalinCore/AI/AIModels.h"

#include "tests/OrvalinCore/AI/AIFixture.h"

#include <gtest/gtest.h>

namespace {

QStringList ids(const std::vector<AIModelInfo>& models)
{
    QStringList result;
    for (const AIModelInfo& model : models)
        result << model.id;
    return result;
}

TEST(AIModelsTest, ListRequestPerProvider)
{
    struct Case {
        AIProvider provider;
        const char* url;
        std::vector<std::pair<QByteArray, QByteArray>> headers;
    };
    // Each provider takes the key in its own header, and the URL never carries it. Headers are
    // compared as a vector, so their order counts too.
    const Case cases[] = {
        {AIProvider::anthropic, "https://api.anthropic.com/v1/models?limit=100",
         {{"x-api-key", "sk-test"}, {"anthropic-version", "2023-06-01"}}},
        {AIProvider::gemini, "https://generativelanguage.googleapis.com/v1beta/models?pageSize=200",
         {{"x-goog-api-key", "sk-test"}}},
        {AIProvider::openai, "https://api.openai.com/v1/models",
         {{"Authorization", "Bearer sk-test"}}},
    };
    for (const Case& c : cases) {
        const HttpRequest request = AIModels::request(c.provider, QStringLiteral("sk-test"));
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.url.toEncoded(), QByteArray(c.url));
        EXPECT_EQ(request.headers, c.headers);
        EXPECT_TRUE(request.body.isEmpty());
        EXPECT_EQ(request.timeoutSeconds, 60);
    }
}

TEST(AIModelsTest, ParseFiltersAndSortsEachProvidersList)
{
    struct Case {
        AIProvider provider;
        QByteArray body;
        QStringList ids;
    };
    // A member of the wrong kind, such as a bare string among the models, empties the whole list,
    // while an object whose id is a number is skipped and its neighbours stay. Methods must be an
    // array of strings only. In the last row b and a share one instant written in two ways and
    // keep their order; the entries without a time follow them, c-2 ahead of c-1.
    const Case cases[] = {
        {AIProvider::anthropic, aiFixture("anthropic-models.json"),
         {"claude-haiku-4-5", "claude-sonnet-4-20250514", "claude-3-5-haiku-20241022", "claude-odd"}},
        {AIProvider::openai, aiFixture("openai-models.json"),
         {"gpt-4.1-mini", "gpt-4.1", "o1-mini", "gpt-5-mini", "o3"}},
        {AIProvider::gemini, aiFixture("gemini-models.json"),
         {"gemini-2.5-flash-lite", "gemini-2.5-flash", "gemini-2.5-flash-preview-05-20",
          "gemini-2.0-flash"}},
        {AIProvider::anthropic, "[]", {}},
        {AIProvider::openai, "not json", {}},
        {AIProvider::gemini, R"([{"name":"models/gemini-2.5-flash"}])", {}},
        {AIProvider::openai, R"({"models":[{"id":"gpt-5"}]})", {}},
        {AIProvider::openai, R"({"data":["gpt-5"]})", {}},
        {AIProvider::openai, R"({"data":[{"id":"gpt-5"},"gpt-4"]})", {}},
        {AIProvider::openai, R"({"data":{"id":"gpt-5"}})", {}},
        {AIProvider::openai, R"({"data":[{"id":5},{"id":"gpt-5"}]})", {"gpt-5"}},
        {AIProvider::gemini,
         R"({"models":[{"name":"models/gemini-2.5-flash","supportedGenerationMethods":["generateContent",7]}]})",
         {}},
        {AIProvider::gemini,
         R"({"models":[{"name":"models/gemini-2.5-flash","supportedGenerationMethods":"generateContent"}]})",
         {}},
        {AIProvider::anthropic, R"({"data":[{"id":"b","created_at":"2025-01-01T00:00:00Z"},
            {"id":"a","created_at":"2025-01-01T00:00:00+00:00"},{"id":"c-1"},{"id":"c-2"}]})",
         {"b", "a", "c-2", "c-1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(AIModels::parse(c.provider, c.body)), c.ids) << c.body.left(60).toStdString();
}

TEST(AIModelsTest, ParseReadsNamesAndSortKeys)
{
    // Here the sort key is the creation time in seconds since 1970. An entry whose time does not
    // read stays in the list with key 0, and its id serves as its name.
    const auto anthropic = AIModels::parse(AIProvider::anthropic, aiFixture("anthropic-models.json"));
    ASSERT_EQ(anthropic.size(), 4u);
    EXPECT_EQ(anthropic[0], (AIModelInfo{QStringLiteral("claude-haiku-4-5"),
                                         QStringLiteral("Claude Haiku 4.5"), 1760486400}));
    // A creation time with a fraction of a second does not read.
    EXPECT_EQ(anthropic[3], (AIModelInfo{QStringLiteral("claude-odd"), QStringLiteral("claude-odd"), 0}));

    // For Gemini the same field holds the version from the id, 2.5 here, so keys from different
    // providers cannot be compared.
    const auto gemini = AIModels::parse(AIProvider::gemini, aiFixture("gemini-models.json"));
    ASSERT_EQ(gemini.size(), 4u);
    EXPECT_EQ(gemini[1], (AIModelInfo{QStringLiteral("gemini-2.5-flash"),
                                      QStringLiteral("Gemini 2.5 Flash"), 2.5}));
    EXPECT_EQ(gemini[2].name, QStringLiteral("gemini-2.5-flash-preview-05-20"));

    const auto openai = AIModels::parse(AIProvider::openai, aiFixture("openai-models.json"));
    EXPECT_EQ(openai[0], (AIModelInfo{QStringLiteral("gpt-4.1-mini"), QStringLiteral("gpt-4.1-mini"),
                                      1744317547}));
    EXPECT_EQ(openai[3].created, 0);

    const AIModelInfo row{QStringLiteral("gpt-5"), QStringLiteral("GPT-5"), 12.5};
    EXPECT_EQ(Json::decode<AIModelInfo>(Json::encode(row)), row);
    // A row without the created field fails to decode as a whole instead of getting a 0.
    EXPECT_FALSE(Json::decode<AIModelInfo>(R"({"id":"gpt-5","name":"GPT-5"})"));
}

TEST(AIModelsTest, VersionFromTheFirstRunOfDigitsAndDots)
{
    // A hyphen ends the run, so claude-3-5 gives 3 and not 3.5. In v2.5.1-x9 the first run is
    // 2.5.1, which is no number, and the result is 0 without going on to the 9. A dot with no
    // digit does not count as the run, so model.-7 gives 7.
    const std::pair<const char*, double> cases[] = {
        {"gpt-4.1-mini", 4.1},
        {"o3-mini", 3},
        {"claude-3-5-sonnet-latest", 3},
        {"gemini-2.5-flash", 2.5},
        {"gpt-", 0},
        {"v2.5.1-x9", 0},
        {"model.-7", 7},
        {"", 0},
    };
    for (const auto& [id, version] : cases)
        EXPECT_DOUBLE_EQ(AIModels::version(QString::fromUtf8(id)), version) << id;
}

TEST(AIModelsTest, DefaultModelSuggestsTheNewestSmallModel)
{
    // All rows get key 0, so the suggestion can depend only on the ids and their order.
    const auto rows = [](std::initializer_list<const char*> list) {
        std::vector<AIModelInfo> models;
        for (const char* id : list)
            models.push_back({QString::fromUtf8(id), QString::fromUtf8(id), 0});
        return models;
    };
    struct Case {
        AIProvider provider;
        std::vector<AIModelInfo> models;
        std::optional<QString> expected;
    };
    // The first fitting row wins, not the highest number: claude-3-5-haiku-latest stands before
    // claude-haiku-4-5 and is taken. For Gemini the lite and preview rows are passed over although
    // they come first, and letter case does not matter. With no small model the first row is used,
    // and an empty list gives no suggestion.
    const Case cases[] = {
        {AIProvider::anthropic, rows({"claude-sonnet-4", "claude-3-5-haiku-latest", "claude-haiku-4-5"}),
         QStringLiteral("claude-3-5-haiku-latest")},
        {AIProvider::anthropic, rows({"claude-sonnet-4", "claude-opus-4"}), QStringLiteral("claude-sonnet-4")},
        {AIProvider::gemini,
         rows({"gemini-2.5-flash-lite", "gemini-2.5-flash-preview-05-20", "gemini-2.0-flash"}),
         QStringLiteral("gemini-2.0-flash")},
        {AIProvider::gemini, rows({"gemini-pro", "Gemini-Flash-EXP"}), QStringLiteral("Gemini-Flash-EXP")},
        {AIProvider::openai, rows({"gpt-5", "gpt-5-mini", "o4-mini"}), QStringLiteral("gpt-5-mini")},
        {AIProvider::openai, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto suggested = AIModels::defaultModel(c.provider, c.models);
        EXPECT_EQ(suggested ? std::optional(suggested->id) : std::nullopt, c.expected);
    }
}

} // namespace
