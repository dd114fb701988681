#include "OrvalinServices/AI/AIKeyStore.h"
#include "OrvalinServices/AI/AISessionStore.h"

#include "Platform/Fakes/FakeKeychain.h"

#include "tests/Platform/EventLoopWait.h"

#include <gtest/gtest.h>

namespace {

// Runs one keyring call to its answer.
template <typename Value, typename Start>
Value keyAnswerOf(Start start)
{
    std::optional<Value> answer;
    start([&](Value given) { answer = std::move(given); });
    EXPECT_FALSE(answer.has_value()) << "answers come on a later turn of the event loop";
    waitUntil([&] { return answer.has_value(); });
    return answer.value_or(Value());
}

class AIKeyStoreTest : public ::testing::Test {
protected:
    std::optional<QString> save(const QString& key, AIProvider provider)
    {
        return keyAnswerOf<std::optional<QString>>([&](auto done) { keys.save(key, provider, done); });
    }
    std::optional<QString> load(AIProvider provider)
    {
        return keyAnswerOf<std::optional<QString>>([&](auto done) { keys.load(provider, done); });
    }
    std::optional<AISession> loadSession(AIService service)
    {
        return keyAnswerOf<std::optional<AISession>>([&](auto done) { sessions.load(service, done); });
    }
    std::optional<QString> saveSession(const AISession& session, AIService service)
    {
        return keyAnswerOf<std::optional<QString>>([&](auto done) { sessions.save(session, service, done); });
    }

    FakeKeychain keychain;
    AIKeyStore keys{keychain};
    AISessionStore sessions{keychain};
};

TEST_F(AIKeyStoreTest, KeysAreKeptPerProviderAndAnEmptyKeyReadsAsNone)
{
    EXPECT_EQ(save(QStringLiteral(" sk-gemini "), AIProvider::gemini), std::nullopt);
    EXPECT_EQ(load(AIProvider::openai), std::nullopt);
    EXPECT_EQ(load(AIProvider::gemini), QStringLiteral(" sk-gemini "));
    EXPECT_EQ(keychain.items.at({QStringLiteral("com.orvalin.ai-key"), QStringLiteral("gemini")}),
              " sk-gemini ");

    EXPECT_EQ(save(QString(), AIProvider::anthropic), std::nullopt);
    EXPECT_TRUE(keychain.items.contains({QStringLiteral("com.orvalin.ai-key"), QStringLiteral("anthropic")}));
    EXPECT_EQ(load(AIProvider::anthropic), std::nullopt);

    keychain.items[{QStringLiteral("com.orvalin.ai-key"), QStringLiteral("openai")}] = "\xFF\xFE";
    EXPECT_EQ(load(AIProvider::openai), std::nullopt);
}

TEST_F(AIKeyStoreTest, ASecondSaveWritesOverTheFirstAndAFailedOneKeepsIt)
{
    save(QStringLiteral("first"), AIProvider::openai);
    save(QStringLiteral("second"), AIProvider::openai);
    EXPECT_EQ(keychain.items.size(), 1u);
    EXPECT_EQ(load(AIProvider::openai), QStringLiteral("second"));
    EXPECT_FALSE(keychain.calls.join(u',').contains(QStringLiteral("remove")));

    keychain.writeError = QStringLiteral("No keyring");
    EXPECT_EQ(save(QStringLiteral("third"), AIProvider::openai), QStringLiteral("No keyring"));
    EXPECT_EQ(load(AIProvider::openai), QStringLiteral("second"));

    keyAnswerOf<bool>([&](auto done) { keys.remove(AIProvider::openai, [done] { done(true); }); });
    EXPECT_EQ(load(AIProvider::openai), std::nullopt);
}

TEST_F(AIKeyStoreTest, SessionsRoundTripWithOrWithoutAnOrganisation)
{
    const AISession plain{{{QStringLiteral("sessionKey"), QStringLiteral("s-1")}}, QStringLiteral("Agent/1"),
                          std::nullopt};
    EXPECT_EQ(saveSession(plain, AIService::claude), std::nullopt);
    const QByteArray stored = keychain.items.at({QStringLiteral("com.orvalin.ai-session"), QStringLiteral("claude")});
    EXPECT_FALSE(stored.contains("organization")) << stored.constData();
    EXPECT_EQ(loadSession(AIService::claude), plain);
    EXPECT_EQ(loadSession(AIService::chatgpt), std::nullopt);

    AISession withOrganisation = plain;
    withOrganisation.organization = QStringLiteral("org-7");
    saveSession(withOrganisation, AIService::claude);
    EXPECT_EQ(loadSession(AIService::claude), withOrganisation);
    EXPECT_EQ(keychain.items.size(), 1u);
}

TEST_F(AIKeyStoreTest, AStoredSessionThatCannotBeReadLoadsAsNone)
{
    const QByteArray values[] = {
        "not json",
        R"({"cookies":{"a":"1"}})",
        R"({"userAgent":"Agent"})",
        R"({"cookies":{"a":1},"userAgent":"Agent"})",
    };
    for (const QByteArray& value : values) {
        keychain.items[{QStringLiteral("com.orvalin.ai-session"), QStringLiteral("chatgpt")}] = value;
        EXPECT_EQ(loadSession(AIService::chatgpt), std::nullopt) << value.constData();
    }
    keychain.items[{QStringLiteral("com.orvalin.ai-session"), QStringLiteral("chatgpt")}] =
        R"({"cookies":{},"userAgent":"Agent"})";
    EXPECT_EQ(loadSession(AIService::chatgpt), (AISession{{}, QStringLiteral("Agent"), std::nullopt}));
}

} // namespace
