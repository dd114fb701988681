/*
 * Checks the flower settings of each usage service, the look that groups them and the choice of
 * which percentage to show. Reading differs by level: a flower repairs each bad field by itself,
 * while a look fails if its own keys are missing or wrong. A flower missing from a look is
 * replaced by the service's standard flower, which is not the same as a default UsageFlower.
 */
#include "OrvalinCore/Models/Usage/UsageFlower.h"
#include "OrvalinCore/Models/Usage/UsageLimit.h"
#include "OrvalinCore/Models/Usage/UsageLook.h"

#include <gtest/gtest.h>

namespace {

using Span = UsageWindow::Span;

TEST(UsageFlowerTest, ReadsEachFieldOnItsOwn)
{
    const UsageFlower defaults;
    // Builds an expected flower by changing a default one, so a row names just the fields that
    // should differ.
    const auto with = [](auto change) {
        UsageFlower flower;
        change(flower);
        return flower;
    };
    struct Case {
        const char* json;
        std::optional<UsageFlower> flower;
    };
    // One bad field does not affect the others: with kind cactus and on "yes", both fall back
    // while tint blue and dot false are kept. The read fails when the JSON is not an object.
    const Case cases[] = {
        {"{}", defaults},
        {R"({"on":false})", with([](UsageFlower& f) { f.on = false; })},
        {R"({"kind":"cactus","on":"yes","limit":null,"tint":"blue","dot":false})",
         with([](UsageFlower& f) { f.tint = FlowerTint::blue; f.dot = false; })},
        {R"({"kind":"tulip","tint":"mauve","inMenu":0,"limit":"week"})",
         with([](UsageFlower& f) { f.kind = FlowerKind::tulip; f.limit = UsageLimit::week; })},
        {R"({"kind":7,"tint":["red"],"limit":"Higher"})", defaults},
        {"[]", std::nullopt},
        {"true", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::decode<UsageFlower>(c.json), c.flower) << c.json;
    // The rows above compare defaults with defaults and would not notice a changed one, so the
    // values are pinned here.
    EXPECT_EQ(defaults.kind, FlowerKind::daisy);
    EXPECT_EQ(defaults.tint, FlowerTint::orange);
    EXPECT_EQ(defaults.limit, UsageLimit::higher);
}

// On or off, kind and tint depend on the service; the menu, dot and limit settings are the same
// for all five.
TEST(UsageFlowerTest, StandardFlowersAndTheirBloom)
{
    struct Case {
        AIService service;
        bool on;
        FlowerKind kind;
        FlowerTint tint;
    };
    const Case cases[] = {
        {AIService::claude, true, FlowerKind::sunflower, FlowerTint::orange},
        {AIService::chatgpt, true, FlowerKind::rose, FlowerTint::red},
        {AIService::gemini, false, FlowerKind::lily, FlowerTint::blue},
        {AIService::copilot, false, FlowerKind::tulip, FlowerTint::green},
        {AIService::siri, true, FlowerKind::blossom, FlowerTint::purple},
    };
    for (const Case& c : cases) {
        const UsageFlower flower = UsageFlower::standard(c.service);
        EXPECT_EQ(flower.on, c.on);
        EXPECT_EQ(flower.bloom(), (Bloom{c.kind, c.tint}));
        EXPECT_TRUE(flower.inMenu && flower.dot);
        EXPECT_EQ(flower.limit, UsageLimit::higher);
        EXPECT_EQ(Json::decode<UsageFlower>(Json::encode(flower)), flower);
    }
}

TEST(UsageLookTest, FlowerOfAServiceAndJson)
{
    EXPECT_EQ(UsageLook::standard().style, UsageStyle::flowers);
    EXPECT_TRUE(UsageLook::standard().countsDown);
    EXPECT_EQ(UsageLook::standard().flower(AIService::gemini), UsageFlower::standard(AIService::gemini));

    UsageLook look = UsageLook::standard();
    UsageFlower mine = UsageFlower::standard(AIService::gemini);
    mine.on = true;
    look.flowers[QStringLiteral("gemini")] = mine;
    // Keys are matched by exact raw value, so this capitalised entry is not found for claude,
    // which still gets its standard flower below. The entry is kept through the JSON round trip
    // all the same.
    look.flowers[QStringLiteral("Claude")] = mine;
    look.style = UsageStyle::both;
    EXPECT_EQ(look.flower(AIService::gemini), mine);
    EXPECT_EQ(look.flower(AIService::claude), UsageFlower::standard(AIService::claude));
    EXPECT_EQ(Json::decode<UsageLook>(Json::encode(look)), look);

    const auto read = Json::decode<UsageLook>(
        R"({"style":"bars","countsDown":false,"flowers":{"claude":{"tint":"nope"},"x":{}}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->style, UsageStyle::bars);
    // The unknown tint falls back inside the flower. The result is a plain default flower, a
    // daisy, and not claude's standard sunflower, because an entry does exist.
    EXPECT_EQ(read->flowers.at(QStringLiteral("claude")), UsageFlower());
    // The key x names no service but is kept, so a rewrite does not drop it.
    EXPECT_EQ(read->flowers.size(), 2u);

    // Each text breaks one thing: countsDown missing, flowers not an object, an unknown style, and
    // a flower that is not an object.
    for (const char* bad : {R"({"style":"bars","flowers":{}})",
                            R"({"style":"bars","countsDown":false,"flowers":[]})",
                            R"({"style":"lines","countsDown":false,"flowers":{}})",
                            R"({"style":"bars","countsDown":false,"flowers":{"claude":3}})"})
        EXPECT_FALSE(Json::decode<UsageLook>(bad)) << bad;
}

// higher takes the largest percentage, even between two week windows: 20 and 55 give 55. session
// and week take the window of that span and, if there is none, the other one: session with just a
// week at 30 gives 30. Without windows there is no percentage.
TEST(UsageLimitTest, PercentShownForEachLimit)
{
    const UsageWindow session(Span::session, 80);
    const UsageWindow week(Span::week, 20);
    const UsageWindow onlyWeek(Span::week, 30);
    struct Case {
        UsageLimit limit;
        std::vector<UsageWindow> windows;
        std::optional<double> percent;
    };
    const Case cases[] = {
        {UsageLimit::higher, {session, week}, 80},
        {UsageLimit::higher, {week, UsageWindow(Span::week, 55)}, 55},
        {UsageLimit::session, {week, session}, 80},
        {UsageLimit::session, {onlyWeek}, 30},
        {UsageLimit::week, {session, week}, 20},
        {UsageLimit::week, {session}, 80},
        {UsageLimit::session, {}, std::nullopt},
        {UsageLimit::higher, {}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percentUsed(c.limit, c.windows), c.percent) << rawValue(c.limit).toStdString();
    EXPECT_EQ(allCases<UsageStyle>().size(), 3u);
    EXPECT_EQ(enumFromRaw<UsageLimit>(u"higher"), UsageLimit::higher);
}

} // namespace
