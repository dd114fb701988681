/*
 * Pins how a JSON object decodes into a string-to-string map and how such a map is written back;
 * one value that is not a string fails the whole decode.
 */
#include "OrvalinCore/Support/JsonCodec.h"

#include <gtest/gtest.h>

namespace {

using TextMap = std::map<QString, QString>;

TEST(JsonMapCodecTest, ReadsObjectsOfOneValueType)
{
    struct Case {
        const char* json;
        std::optional<TextMap> expected;
    };
    const Case cases[] = {
        {"{}", TextMap{}},
        {R"({"openai":"gpt-x","anthropic":""})", TextMap{{"anthropic", ""}, {"openai", "gpt-x"}}},
        {R"({"a":"1","a":"2"})", TextMap{{"a", "2"}}},
        {R"({"a":"1","b":2})", std::nullopt},
        {R"(["a"])", std::nullopt},
        {R"("a")", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::decode<TextMap>(c.json), c.expected) << c.json;
    // The map orders its own keys, so "a" is written first although "z" is listed first.
    EXPECT_EQ(Json::encode(TextMap{{"z", "1"}, {"a", "2"}}), R"({"a":"2","z":"1"})");
}

} // namespace
