/*
 * Checks the colours computed for flowers, their centres and the labels on the ring, along with a
 * few size rules of FlowerView. Two helpers do the comparing: expectColour takes literal channels,
 * and expectShadeOf works out the channels from a tint and a factor and passes them on. A factor
 * of 1 leaves the tint as it is, smaller ones darken it and larger ones lighten it. The tables run
 * from this scale to the choices made for each kind, label and colour scheme.
 */
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Flower/FlowerView.h"

#include <gtest/gtest.h>

namespace {

// QColor keeps its channels as 16-bit integers, so a value may be off by about 0.00001; the
// tolerance leaves room for that. Alpha is compared exactly and has to be opaque.
void expectColour(const QColor& actual, double r, double g, double b, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.redF(), r, tolerance);
    EXPECT_NEAR(actual.greenF(), g, tolerance);
    EXPECT_NEAR(actual.blueF(), b, tolerance);
    EXPECT_EQ(actual.alpha(), 255);
}

void expectShadeOf(const QColor& actual, FlowerTint tint, double factor)
{
    const FlowerTint::Components c = tint.components();
    // Above 1 the channel covers the part factor - 1 of its way to white, below 1 it is scaled
    // towards black. For 0.24, a factor of 1.5 gives 0.24 + 0.5 * 0.76 = 0.62 and 0.5 gives 0.12.
    auto channel = [factor](double v) { return factor >= 1 ? v + (factor - 1) * (1 - v) : v * factor; };
    expectColour(actual, channel(c.red), channel(c.green), channel(c.blue));
}

TEST(FlowerColorsTest, ShadeMixesTowardsWhiteOrBlack)
{
    const FlowerTint blue = FlowerTint::blue;
    // Literal numbers, so that these checks do not lean on the formula in expectShadeOf. The
    // factors 0 and 2 are the ends of the scale, pure black and pure white.
    expectColour(FlowerColors::shade(blue, 1), 0.24, 0.5, 0.9);
    expectColour(FlowerColors::shade(blue, 2), 1, 1, 1);
    expectColour(FlowerColors::shade(blue, 0), 0, 0, 0);
    expectColour(FlowerColors::shade(blue, 0.5), 0.12, 0.25, 0.45);
    expectColour(FlowerColors::shade(blue, 1.5), 0.62, 0.75, 0.95);
    expectColour(FlowerColors::color(FlowerTint::orange), 0.95, 0.52, 0.2);
    expectColour(FlowerColors::centreColor(FlowerTint::graphite), 0.532, 0.532, 0.589);
    expectColour(FlowerColors::centreColor(FlowerTint::yellow), 0.589, 0.4464, 0.0992);
}

TEST(FlowerColorsTest, OnlyYellowIsLight)
{
    // Runs over all tints, so one added later is expected to be dark until this line says
    // otherwise.
    for (const FlowerTint tint : FlowerTint::allCases())
        EXPECT_EQ(FlowerColors::isDark(tint), tint != FlowerTint::yellow) << tint.rawValue().toStdString();
}

TEST(FlowerColorsTest, CentreColourFollowsTheKindsTone)
{
    for (const FlowerTint tint : FlowerTint::allCases()) {
        // Three kinds have a centre of their own whatever the tint: yellow for the first two,
        // nearly black for the pansy. The daisy takes its centre from the tint.
        expectColour(FlowerColors::centreColor(Bloom{FlowerKind::plumeria, tint}), 1.0, 0.82, 0.28);
        expectColour(FlowerColors::centreColor(Bloom{FlowerKind::forgetMeNot, tint}), 1.0, 0.82, 0.28);
        expectColour(FlowerColors::centreColor(Bloom{FlowerKind::pansy, tint}), 0.16, 0.12, 0.2);
        EXPECT_EQ(FlowerColors::centreColor(Bloom{FlowerKind::daisy, tint}), FlowerColors::centreColor(tint));
    }
}

TEST(FlowerColorsTest, LabelColourOnTheRing)
{
    using Fill = RingStyle::Fill;
    using Label = RingStyle::Label;
    struct Case {
        Label label;
        Fill fill;
        FlowerTint tint;
        ColorScheme scheme;
        QColor expected; // invalid: the tint shaded by `factor`
        double factor;
    };
    // A default-constructed QColor is invalid, which marks the rows to be checked by factor.
    const QColor shaded;
    // White and black labels hold for any background. An automatic label follows the tint on a
    // coloured ring, black on yellow and white on pink, but the scheme on glass, where yellow gets
    // black in light and white in dark. A flower label on glass shades the tint to suit the
    // scheme: graphite stays as it is in light and is lightened by 1.45 in dark.
    const Case cases[] = {
        {Label::white, Fill::glass, FlowerTint::yellow, ColorScheme::light, Qt::white, 0},
        {Label::black, Fill::color, FlowerTint::graphite, ColorScheme::dark, Qt::black, 0},
        {Label::automatic, Fill::color, FlowerTint::yellow, ColorScheme::dark, Qt::black, 0},
        {Label::automatic, Fill::color, FlowerTint::pink, ColorScheme::light, Qt::white, 0},
        {Label::automatic, Fill::color, FlowerTint::orange, ColorScheme::light, Qt::white, 0},
        {Label::automatic, Fill::glass, FlowerTint::yellow, ColorScheme::light, Qt::black, 0},
        {Label::automatic, Fill::glass, FlowerTint::yellow, ColorScheme::dark, Qt::white, 0},
        {Label::flower, Fill::glass, FlowerTint::yellow, ColorScheme::light, shaded, 0.5},
        {Label::flower, Fill::glass, FlowerTint::graphite, ColorScheme::light, shaded, 1.0},
        {Label::flower, Fill::glass, FlowerTint::graphite, ColorScheme::dark, shaded, 1.45},
        // Purple's own luminance is just under 0.18: the search lightens to white.
        {Label::flower, Fill::color, FlowerTint::purple, ColorScheme::light, shaded, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tint.rawValue().toStdString() + " " + std::to_string(int(c.label)) + " "
                     + std::to_string(int(c.fill)) + " " + std::to_string(int(c.scheme)));
        const QColor actual = FlowerColors::labelColor(RingStyle{c.fill, c.label}, Bloom{FlowerKind::daisy, c.tint},
                                                       c.scheme);
        if (c.expected.isValid())
            EXPECT_EQ(actual, c.expected);
        else
            expectShadeOf(actual, c.tint, c.factor);
    }
}

TEST(FlowerViewTest, RoseInnerRingIsShadedDarker)
{
    const Bloom rose{FlowerKind::rose, FlowerTint::red};
    expectShadeOf(FlowerView::vanelColor(rose, false, 0, 1.0), FlowerTint::red, 1.0);
    // The inner ring multiplies the given factor by 0.84: 0.84 * 0.72 = 0.6048 and 0.84 * 1.22 =
    // 1.0248. The last product is above 1, so even the dimmed ring ends up slightly lighter than
    // the plain tint.
    expectShadeOf(FlowerView::vanelColor(rose, false, 1, 1.0), FlowerTint::red, 0.84);
    expectShadeOf(FlowerView::vanelColor(rose, false, 1, 0.72), FlowerTint::red, 0.6048);
    expectShadeOf(FlowerView::vanelColor(rose, false, 1, 1.22), FlowerTint::red, 1.0248);
    // Only a rose has an inner ring to dim.
    expectShadeOf(FlowerView::vanelColor(Bloom{FlowerKind::daisy, FlowerTint::red}, false, 1, 1.22),
                  FlowerTint::red, 1.22);
    // In monochrome the result is plain black; tint, ring and factor no longer matter.
    EXPECT_EQ(FlowerView::vanelColor(rose, true, 1, 1.22), QColor(Qt::black));
}

TEST(FlowerViewTest, SeedDotsAndOutlineFollowTheSize)
{
    // The limit itself belongs to the larger sizes: dots appear at exactly 28.
    EXPECT_FALSE(FlowerView::drawsSeedDots(27.9));
    EXPECT_TRUE(FlowerView::drawsSeedDots(28));
    // The width does not grow in proportion: ten times the size gives only three times the
    // outline.
    EXPECT_DOUBLE_EQ(FlowerView::outlineWidth(10), 0.4);
    EXPECT_DOUBLE_EQ(FlowerView::outlineWidth(100), 1.2);
}

} // namespace
