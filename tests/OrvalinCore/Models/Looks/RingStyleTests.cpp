/*
 * Reads and writes the fill and label of a ring style, with a default of glass and automatic that
 * stands in for whatever part cannot be read.
 */
#include "OrvalinCore/Models/Looks/RingStyle.h"

#include <gtest/gtest.h>

namespace {

using Fill = RingStyle::Fill;
using Label = RingStyle::Label;

// Unlike a Bloom, a value of the wrong type falls back too: the label 3 reads as automatic. Only a
// document that is no object fails.
TEST(RingStyleTest, EachKeyFallsBackOnItsOwn)
{
    struct Case {
        const char* json;
        std::optional<RingStyle> expected;
    };
    const Case cases[] = {
        {R"({"fill":"color","label":"black"})", RingStyle{Fill::color, Label::black}},
        {"{}", RingStyle{Fill::glass, Label::automatic}},
        {R"({"fill":"frosted","label":3})", RingStyle{Fill::glass, Label::automatic}},
        {R"({"label":"flower"})", RingStyle{Fill::glass, Label::flower}},
        {R"({"fill":"color","label":null})", RingStyle{Fill::color, Label::automatic}},
        {R"("glass")", std::nullopt},
        {"[]", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::decode<RingStyle>(c.json), c.expected) << c.json;
    EXPECT_EQ(Json::encode(RingStyle{}), R"({"fill":"glass","label":"automatic"})");
    EXPECT_EQ(title(Fill::color), "Flower color");
    EXPECT_EQ(allCases<Label>().size(), 4u);
}

} // namespace
