/*
 * Checks how vanels are split into pages and laid out as ovals around a hub. pages(), page() and
 * capacity() share one limit per layout kind, and layout() then places a given number of vanels in
 * an area. Angles run clockwise from straight up while y grows downward, so a centre is the hub
 * plus rx times the sine in x and minus ry times the cosine in y.
 */
#include "OrvalinCore/Geometry/KeyboardBloom.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

namespace {

using std::numbers::pi;

TEST(KeyboardBloomTest, PagesAndPageRanges)
{
    struct PagesCase {
        qint64 count;
        KeyboardLayout layout;
        qint64 pages;
    };
    // Page counts round up: a flower holds 6, so 7 vanels need two pages, while a half flower
    // holds 7. A count of zero still gives one page.
    const PagesCase pageCounts[] = {
        {0, KeyboardLayout::flower, 1},     {6, KeyboardLayout::flower, 1},
        {7, KeyboardLayout::flower, 2},     {7, KeyboardLayout::halfFlower, 1},
        {8, KeyboardLayout::halfFlower, 2}, {100, KeyboardLayout::rows, 1},
    };
    for (const PagesCase& c : pageCounts)
        EXPECT_EQ(KeyboardBloom::pages(c.count, c.layout), c.pages) << c.count;

    struct RangeCase {
        qint64 index, count;
        KeyboardLayout layout;
        KeyboardBloom::Range range;
    };
    // A negative index is read as page 0. An index past the end gives an empty range at the count,
    // {8, 8}, and the largest qint64 must do the same, so multiplying it by the capacity unchecked
    // would overflow.
    const RangeCase ranges[] = {
        {0, 8, KeyboardLayout::flower, {0, 6}},
        {1, 8, KeyboardLayout::flower, {6, 8}},
        {5, 8, KeyboardLayout::flower, {8, 8}},
        {-3, 8, KeyboardLayout::flower, {0, 6}},
        {1, 20, KeyboardLayout::halfFlower, {7, 14}},
        {4, 100, KeyboardLayout::rows, {0, 100}},
        {std::numeric_limits<qint64>::max(), 8, KeyboardLayout::flower, {8, 8}},
    };
    for (const RangeCase& c : ranges)
        EXPECT_EQ(KeyboardBloom::page(c.index, c.count, c.layout), c.range) << c.index;
    EXPECT_EQ(KeyboardBloom::capacity(KeyboardLayout::rows), std::numeric_limits<qint64>::max());
}

TEST(KeyboardBloomTest, WholeFlowerStartsAtTheTopAndGoesClockwise)
{
    const auto layout = KeyboardBloom::layout(4, KeyboardLayout::flower, 208, 208);
    // rx0 = ry0 = 100, L = 80, rx = ry = 60.
    EXPECT_EQ(layout.hub, QPointF(104, 104));
    EXPECT_DOUBLE_EQ(layout.hubRadius, 80 * 0.24);
    ASSERT_EQ(layout.vanels.size(), 4u);
    const QPointF expected[] = {{104, 44}, {164, 104}, {104, 164}, {44, 104}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(layout.vanels[i].center.x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(layout.vanels[i].center.y(), expected[i].y(), 1e-9) << i;
        EXPECT_DOUBLE_EQ(layout.vanels[i].angle, i * pi / 2);
        EXPECT_DOUBLE_EQ(layout.vanels[i].length, 80);
        EXPECT_DOUBLE_EQ(layout.vanels[i].width, 56); // L x 0.7 beats the ring term here
    }
}

TEST(KeyboardBloomTest, WideFlowerIsAtMostOneAndAHalfTimesWider)
{
    // Half the width less the margin of 4 is 496, so without the cap the side vanel would stand
    // far beyond 48.
    const auto layout = KeyboardBloom::layout(4, KeyboardLayout::flower, 1000, 108);
    // ry0 = 50, L = 40, ry = 30, rx capped at 48.
    EXPECT_NEAR(layout.vanels[1].center.x() - layout.hub.x(), 48, 1e-9);
    EXPECT_NEAR(layout.hub.y() - layout.vanels[0].center.y(), 30, 1e-9);
}

TEST(KeyboardBloomTest, OneVanelAndNoVanels)
{
    const auto one = KeyboardBloom::layout(1, KeyboardLayout::flower, 208, 208);
    ASSERT_EQ(one.vanels.size(), 1u);
    // Step 2π: the sine term uses π, so the ring allows 2 x 60 x 0.95 and L x 0.7 wins.
    EXPECT_DOUBLE_EQ(one.vanels[0].width, 56);
    // An empty page still gets a hub, on the bottom edge of the 104-high area. Rows have no flower
    // at all, so they yield a default Layout.
    const auto none = KeyboardBloom::layout(0, KeyboardLayout::halfFlower, 208, 104);
    EXPECT_TRUE(none.vanels.empty());
    EXPECT_EQ(none.hub, QPointF(104, 104));
    EXPECT_DOUBLE_EQ(none.hubRadius, 50 * 0.42);
    EXPECT_EQ(KeyboardBloom::layout(5, KeyboardLayout::rows, 208, 104), KeyboardBloom::Layout{});
}

TEST(KeyboardBloomTest, HalfFlowerFansOverTheUpperHalf)
{
    const auto layout = KeyboardBloom::layout(2, KeyboardLayout::halfFlower, 208, 104);
    // rx0 = ry0 = 100, L = 50, rx = ry = 75, step π/2.
    ASSERT_EQ(layout.vanels.size(), 2u);
    // Each vanel stands in the middle of its step, counted from -π/2: -π/2 + π/4 = -π/4.
    EXPECT_DOUBLE_EQ(layout.vanels[0].angle, -pi / 4);
    EXPECT_DOUBLE_EQ(layout.vanels[1].angle, pi / 4);
    EXPECT_NEAR(layout.vanels[0].center.x(), 104 - 75 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(layout.vanels[0].center.y(), 104 - 75 * std::sqrt(0.5), 1e-9);
    EXPECT_DOUBLE_EQ(layout.vanels[0].width, 35);
    // With seven vanels the ring term, about 31.7, falls below L x 0.7 = 35 and sets the width.
    const auto crowded = KeyboardBloom::layout(7, KeyboardLayout::halfFlower, 208, 104);
    EXPECT_DOUBLE_EQ(crowded.vanels[0].width, std::sin(pi / 14) * 2 * 75 * 0.95);
}

TEST(KeyboardBloomTest, LabelRoomMeasuresTheOvalHorizontally)
{
    // An upright oval offers its width, 40, and one lying on its side its length, 80. A zero-sized
    // oval must give 0 and not a division by zero.
    EXPECT_DOUBLE_EQ(KeyboardBloom::labelRoom({{}, 0, 80, 40}), 0.9 * 40);
    EXPECT_NEAR(KeyboardBloom::labelRoom({{}, pi / 2, 80, 40}), 0.9 * 80, 1e-9);
    EXPECT_EQ(KeyboardBloom::labelRoom({{}, 0, 0, 0}), 0);
}

} // namespace
