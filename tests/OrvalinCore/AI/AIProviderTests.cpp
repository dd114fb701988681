/*
 * Pins the fixed facts of each AI provider: its stored raw value, title, key page and default
 * model. Raw values must also convert back to the same provider.
 */
#include "OrvalinCore/AI/AIProvider.h"

#include <gtest/gtest.h>

namespace {

TEST(AIProviderTest, CasesTitlesKeyPagesAndDefaultModels)
{
    struct Case {
        AIProvider provider;
        const char* raw;
        const char* title;
        const char* keyPath;
        const char* model;
    };
    const Case cases[] = {
        {AIProvider::anthropic, "anthropic", "Claude", "/settings/keys", "claude-sonnet-5"},
        {AIProvider::gemini, "gemini", "Gemini", "/apikey", "gemini-2.5-flash"},
        {AIProvider::openai, "openai", "OpenAI", "/api-keys", "gpt-5-mini"},
    };
    // A new provider needs a row here, in the order of allCases(), since the loop pairs the two by
    // index.
    ASSERT_EQ(allCases<AIProvider>().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(allCases<AIProvider>()[i], c.provider);
        EXPECT_EQ(rawValue(c.provider), QString::fromUtf8(c.raw));
        EXPECT_EQ(enumFromRaw<AIProvider>(QString::fromUtf8(c.raw)), c.provider);
        EXPECT_EQ(title(c.provider), QString::fromUtf8(c.title));
        EXPECT_EQ(keyPage(c.provider).scheme(), QStringLiteral("https"));
        EXPECT_EQ(keyPage(c.provider).path(), QString::fromUtf8(c.keyPath));
        EXPECT_FALSE(keyPage(c.provider).hasQuery());
        EXPECT_EQ(defaultModel(c.provider), QString::fromUtf8(c.model));
    }
    // Raw values match exactly: neither a title's capitals nor another name for the provider is
    // accepted.
    EXPECT_FALSE(enumFromRaw<AIProvider>(u"OpenAI"));
    EXPECT_FALSE(enumFromRaw<AIProvider>(u"claude"));
}

} // namespace
