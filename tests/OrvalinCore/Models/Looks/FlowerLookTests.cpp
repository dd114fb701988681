/*
 * Covers the stored look of a flower, its kind and tint, together with the numbers used to draw it
 * and to keep labels readable. Words read from JSON become enum values with a fallback, and the
 * kind and tint then supply shapes, colours and luminance. The contrast tests build on each other:
 * luminance feeds contrast, and contrast decides how far a tint is darkened or lightened against a
 * background.
 */
#include "OrvalinCore/Models/Looks/Bloom.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// A missing key, null or unknown word falls back to the first case, for kind and tint
// independently, and words are case-sensitive, so "Rose" reads as daisy. A value of the wrong JSON
// type, or a document that is no object, fails the whole decode instead.
TEST(BloomTest, ReadsMissingAndUnknownWordsAsFirstCases)
{
    struct Case {
        const char* json;
        std::optional<Bloom> expected;
    };
    const Case cases[] = {
        {"{}", Bloom{FlowerKind::daisy, FlowerTint::graphite}},
        {R"({"kind":null,"tint":null})", Bloom{FlowerKind::daisy, FlowerTint::graphite}},
        {R"({"kind":"tulip","tint":"turquoise"})", Bloom{FlowerKind::tulip, FlowerTint::graphite}},
        {R"({"kind":"orchid","tint":"pink"})", Bloom{FlowerKind::daisy, FlowerTint::pink}},
        {R"({"kind":"Rose","tint":"red"})", Bloom{FlowerKind::daisy, FlowerTint::red}},
        {R"({"kind":"forgetMeNot","tint":"orange"})", Bloom{FlowerKind::forgetMeNot, FlowerTint::orange}},
        {R"({"kind":3,"tint":"red"})", std::nullopt},
        {R"({"kind":"rose","tint":true})", std::nullopt},
        {R"(["rose","red"])", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Json::decode<Bloom>(c.json), c.expected) << c.json;
}

TEST(BloomTest, WritesBothKeysEvenForTheDefault)
{
    EXPECT_EQ(Json::encode(Bloom::default_), R"({"kind":"daisy","tint":"graphite"})");
    const Bloom pansy{FlowerKind::pansy, FlowerTint::purple};
    EXPECT_EQ(Json::decode<Bloom>(Json::encode(pansy)), pansy);
}

// Kind and tint must both be the default before the showcase look replaces them; a graphite rose
// or a red daisy stays as it is.
TEST(BloomTest, ShowcaseDressesUpOnlyTheDefault)
{
    EXPECT_EQ(Bloom::default_.showcase(), (Bloom{FlowerKind::blossom, FlowerTint::orange}));
    const Bloom redDaisy{FlowerKind::daisy, FlowerTint::red};
    EXPECT_EQ(redDaisy.showcase(), redDaisy);
    const Bloom graphiteRose{FlowerKind::rose, FlowerTint::graphite};
    EXPECT_EQ(graphiteRose.showcase(), graphiteRose);
}

TEST(FlowerKindTest, RawValuesRoundTripAndNamesAreDistinct)
{
    const auto kinds = FlowerKind::allCases();
    ASSERT_EQ(kinds.size(), 10u);
    EXPECT_EQ(kinds.front(), FlowerKind::daisy);
    EXPECT_EQ(kinds.back(), FlowerKind::pansy);
    QStringList names;
    for (FlowerKind kind : kinds) {
        EXPECT_EQ(FlowerKind::fromRawValue(kind.rawValue()), kind);
        names << kind.displayName();
    }
    // removeDuplicates returns how many strings it removed, so zero means that no two kinds share
    // a display name.
    EXPECT_EQ(names.removeDuplicates(), 0);
    EXPECT_EQ(FlowerKind(FlowerKind::blossom).displayName(), "Cherry blossom");
    EXPECT_EQ(FlowerKind(FlowerKind::forgetMeNot).rawValue(), "forgetMeNot");
    EXPECT_FALSE(FlowerKind::fromRawValue(u"Daisy"));
}

TEST(FlowerKindTest, DrawingParameters)
{
    const FlowerKind daisy = FlowerKind::daisy;
    const FlowerKind hibiscus = FlowerKind::hibiscus;
    // A full turn shared by 8 is 45 degrees, and 0.62 of that is the 27.9 degrees checked next.
    EXPECT_DOUBLE_EQ(daisy.vanelSpan(), 0.62 * 2 * std::numbers::pi / 8);
    EXPECT_NEAR(daisy.vanelSpan() * 180 / std::numbers::pi, 27.9, 1e-9);
    EXPECT_NEAR(hibiscus.vanelSpan() * 180 / std::numbers::pi, 79.2, 1e-9);
    EXPECT_EQ(FlowerKind(FlowerKind::rose).rings(), 2);
    EXPECT_EQ(FlowerKind(FlowerKind::sunflower).vanels(), 12);
    EXPECT_EQ(FlowerKind(FlowerKind::plumeria).lean(), 0.55);
    EXPECT_EQ(FlowerKind(FlowerKind::pansy).centreTone(), FlowerKind::CentreTone::dark);
    EXPECT_EQ(hibiscus.tip(), FlowerKind::Tip::ruffle);
    // Checking every kind, not just the special one, makes a new kind fail here if it brings its
    // own notch, rings, lean or uneven layout.
    for (FlowerKind kind : FlowerKind::allCases()) {
        EXPECT_EQ(kind.isNotched(), kind == FlowerKind::blossom) << kind.rawValue().toStdString();
        EXPECT_EQ(kind.rings(), kind == FlowerKind::rose ? 2 : 1) << kind.rawValue().toStdString();
        EXPECT_EQ(kind.lean(), kind == FlowerKind::plumeria ? 0.55 : 0) << kind.rawValue().toStdString();
        EXPECT_EQ(kind.vanelAngles().has_value(), kind == FlowerKind::pansy) << kind.rawValue().toStdString();
        EXPECT_EQ(kind.vanelLengths().has_value(), kind == FlowerKind::pansy) << kind.rawValue().toStdString();
    }
    const FlowerKind pansy = FlowerKind::pansy;
    // Angles are in degrees and mirror each other about the line from 0 to 180: -28 pairs with 28,
    // and 100 with 260, since 360 - 100 = 260. The lengths at the same positions match that, 1
    // with 1 and 0.86 with 0.86.
    EXPECT_EQ(*pansy.vanelAngles(), (std::vector<double>{-28, 28, 100, 180, 260}));
    EXPECT_EQ(*pansy.vanelLengths(), (std::vector<double>{1, 1, 0.86, 0.94, 0.86}));
    EXPECT_EQ(rawValue(FlowerKind::Tip::notch), "notch");
    EXPECT_EQ(rawValue(FlowerKind::CentreTone::yellow), "yellow");
}

TEST(FlowerTintTest, CentreComponentsMatchTheTable)
{
    struct Case {
        FlowerTint tint;
        FlowerTint::Components centre;
    };
    const Case cases[] = {
        {FlowerTint::graphite, {0.532, 0.532, 0.589}}, {FlowerTint::yellow, {0.589, 0.4464, 0.0992}},
        {FlowerTint::red, {0.527, 0.1488, 0.1488}},    {FlowerTint::blue, {0.1488, 0.31, 0.558}},
        {FlowerTint::green, {0.1488, 0.434, 0.2604}},  {FlowerTint::purple, {0.341, 0.2232, 0.5084}},
        {FlowerTint::pink, {0.5766, 0.2728, 0.4092}},  {FlowerTint::orange, {0.589, 0.3224, 0.124}},
    };
    // A tint added without a row in the table stops the test here.
    ASSERT_EQ(FlowerTint::allCases().size(), std::size(cases));
    for (const Case& c : cases) {
        const auto centre = c.tint.centreComponents();
        EXPECT_NEAR(centre.red, c.centre.red, 1e-9) << c.tint.rawValue().toStdString();
        EXPECT_NEAR(centre.green, c.centre.green, 1e-9) << c.tint.rawValue().toStdString();
        EXPECT_NEAR(centre.blue, c.centre.blue, 1e-9) << c.tint.rawValue().toStdString();
        EXPECT_EQ(FlowerTint::fromRawValue(c.tint.rawValue()), c.tint);
    }
    EXPECT_EQ(FlowerTint(FlowerTint::pink).displayName(), "Pink");
}

// The static luminance is the WCAG relative luminance, linear below the knee and a power curve
// above it, with weights that sum to 1. Contrast is (lighter + 0.05) / (darker + 0.05), so white
// on black gives 1.05 / 0.05 = 21 and the order of the arguments does not matter.
TEST(FlowerTintTest, LuminanceAndContrast)
{
    EXPECT_DOUBLE_EQ(FlowerTint::luminance(1, 1, 1), 1);
    EXPECT_DOUBLE_EQ(FlowerTint::luminance(0, 0, 0), 0);
    // Below the knee a channel is linear.
    EXPECT_DOUBLE_EQ(FlowerTint::luminance(0.03928, 0, 0), 0.2126 * 0.03928 / 12.92);
    EXPECT_NEAR(FlowerTint::luminance(0.5, 0.5, 0.5), 0.21404, 1e-5);
    EXPECT_DOUBLE_EQ(FlowerTint::contrast(1, 0), 21);
    EXPECT_DOUBLE_EQ(FlowerTint::contrast(0.2, 0.7), FlowerTint::contrast(0.7, 0.2));
    for (FlowerTint tint : FlowerTint::allCases()) {
        // The shade factor runs from 0, black, through 1, the tint itself, to 2, which is white
        // for every tint.
        EXPECT_DOUBLE_EQ(tint.luminance(2.0), 1) << tint.rawValue().toStdString();
        EXPECT_DOUBLE_EQ(tint.luminance(0.0), 0) << tint.rawValue().toStdString();
        const auto c = tint.components();
        EXPECT_DOUBLE_EQ(tint.luminance(1.0), FlowerTint::luminance(c.red, c.green, c.blue));
    }
}

// The factor starts at 1 and moves in steps of 0.05 until the contrast with the background
// luminance reaches 4.5. Yellow on white needs eight steps down, to 0.6; graphite on black needs
// five up, to 1.25. A tint that is already readable keeps 1.
TEST(FlowerTintTest, ReadableShadeFactorStepsTowardContrast)
{
    struct Case {
        FlowerTint tint;
        double background;
        double factor;
    };
    const Case cases[] = {
        {FlowerTint::yellow, 1, 0.6},
        {FlowerTint::graphite, 1, 1},
        {FlowerTint::graphite, 0, 1.25},
        {FlowerTint::yellow, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.tint.readableShadeFactor(c.background), c.factor, 1e-9)
            << c.tint.rawValue().toStdString() << " on " << c.background;
    // Just below 0.18 a background counts as dark and the label lightens; from
    // 0.18 it darkens. Either way the first readable step is taken.
    const FlowerTint yellow = FlowerTint::yellow;
    // Near 0.18 both directions barely work. Black on 0.17 reaches only 0.22 / 0.05 = 4.4, so the
    // label has to lighten; on 0.18 black reaches 4.6. White would fall under 4.5 soon after, from
    // about 0.183, so moving the switch point far either way leaves backgrounds with no readable
    // shade.
    for (double background : {0.17, 0.18}) {
        const double factor = yellow.readableShadeFactor(background);
        // One step back toward 1 must still be unreadable, which proves that the search did not
        // overshoot.
        const double previous = background < 0.18 ? factor - 0.05 : factor + 0.05;
        EXPECT_EQ(factor > 1, background < 0.18) << background;
        EXPECT_GE(FlowerTint::contrast(yellow.luminance(factor), background), 4.5) << background;
        EXPECT_LT(FlowerTint::contrast(yellow.luminance(previous), background), 4.5) << background;
    }
}

} // namespace
