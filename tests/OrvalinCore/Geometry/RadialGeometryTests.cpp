/*
 * Checks the geometry that spreads vanels on rings around a button, and the hit tests that turn a
 * point back into a slot. rings() decides radii and angles for a count; layout() keeps those rings
 * and moves their centre away from screen edges, or folds the vanels onto an arc around the button
 * when they can't fit. Slots are numbered ring by ring from the inside, so layout and hit testing
 * must agree on that order. Angles run clockwise from straight up and y grows upward.
 */
#include "OrvalinCore/Geometry/RadialGeometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using Ring = RadialGeometry::Ring;
using std::numbers::pi;
constexpr double tolerance = 1e-9;

// The measures the app starts from.
const RadialGeometry flower{58, 12, 92, 190};

double deg(double degrees)
{
    return degrees * pi / 180;
}

// The size check has to be an ASSERT, since the loop indexes both vectors. It ends only this
// helper, and the calling test runs on.
void expectAngles(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "angle " << i;
}

void expectRings(const std::vector<Ring>& actual, const std::vector<Ring>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t k = 0; k < actual.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "ring " << k);
        EXPECT_NEAR(actual[k].radius, expected[k].radius, tolerance);
        expectAngles(actual[k].angles, expected[k].angles);
    }
}

TEST(RadialGeometryTest, RingsForACount)
{
    // Rings grow outward by 34.8, which is 0.6 of the vanel diameter of 58.
    const double second = 92 + 34.8;
    struct Case {
        RadialGeometry geometry;
        int count;
        std::vector<Ring> rings;
    };
    // A ring takes five vanels before the next one starts, and every second ring is turned by half
    // a step, 36°, to sit in the gaps. A part-filled outer ring keeps to the five places but
    // spreads over them: the second of two stands three steps of 72° on, at 36° + 216° = 252°.
    // Counts of zero or less give no rings.
    const Case cases[] = {
        {flower, 0, {}},
        {flower, -3, {}},
        {flower, 1, {{92, {0}}}},
        {flower, 2, {{92, {0, pi}}}},
        {flower, 5, {{92, {0, deg(72), deg(144), deg(216), deg(288)}}}},
        {flower, 6, {{92, {0, deg(72), deg(144), deg(216), deg(288)}}, {second, {deg(36)}}}},
        {flower, 7,
         {{92, {0, deg(72), deg(144), deg(216), deg(288)}}, {second, {deg(36), deg(252)}}}},
        {flower, 12,
         {{92, {0, deg(72), deg(144), deg(216), deg(288)}},
          {second, {deg(36), deg(108), deg(180), deg(252), deg(324)}},
          {92 + 2 * 34.8, {0, deg(216)}}}},
        // A small minimum radius gives way to the room neighbours need.
        {{58, 12, 30, 190}, 3, {{70 / (2 * std::sin(pi / 3)), {0, deg(120), deg(240)}}}},
        {{58, 12, 30, 190}, 5, {{70 / (2 * std::sin(pi / 5)), {0, deg(72), deg(144), deg(216), deg(288)}}}},
        {{58, 12, 30, 190}, 2, {{35, {0, pi}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        expectRings(c.geometry.rings(c.count), c.rings);
    }
}

TEST(RadialGeometryTest, FullRingsMoveInwardNearAScreenEdge)
{
    // A centre must keep half a vanel (29), an edge margin (8) and the outermost radius away from
    // each side.
    const RadialRect screen{0, 0, 1920, 1080};
    const double m5 = 29 + 8 + 92;          // five vanels: one ring
    const double m7 = 29 + 8 + 92 + 34.8;   // seven: two rings
    struct Case {
        int count;
        RadialPoint button;
        RadialPoint center;
        double shift;
    };
    // With five vanels the margin is 129, so a button at x = 10 moves its rings to 129, a shift of
    // 119. In a corner both axes move and the shift is the straight distance. A count of zero is
    // given the room of one ring.
    const Case cases[] = {
        {5, {960, 540}, {960, 540}, 0},
        {5, {10, 540}, {m5, 540}, m5 - 10},
        {5, {1915, 540}, {1920 - m5, 540}, m5 - 5},
        {5, {10, 1075}, {m5, 1080 - m5}, std::hypot(m5 - 10, m5 - 5)},
        {7, {960, 3}, {960, m7}, m7 - 3},
        {0, {0, 0}, {m5, m5}, std::hypot(m5, m5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " at " << c.button.x << "," << c.button.y);
        // The button itself is reported where it was; only the centre of the rings moves, and the
        // rings stay exactly as rings() made them.
        const auto layout = flower.layout(c.count, c.button, screen);
        EXPECT_FALSE(layout.isArc);
        EXPECT_DOUBLE_EQ(layout.sweep, 2 * pi);
        EXPECT_EQ(layout.buttonCenter, c.button);
        EXPECT_NEAR(layout.center.x, c.center.x, tolerance);
        EXPECT_NEAR(layout.center.y, c.center.y, tolerance);
        EXPECT_NEAR(layout.shift, c.shift, tolerance);
        expectRings(layout.rings, flower.rings(c.count));
    }
}

TEST(RadialGeometryTest, ASmallScreenFoldsTheVanelsOntoAnArc)
{
    struct Case {
        const char* name;
        RadialGeometry geometry;
        int count;
        RadialRect screen;
        RadialPoint button;
        Ring ring;
        double sweep;
    };
    // The strip's free arcs at radius 190 are 38°...87° and 273°...322°; the
    // earlier one wins, and two vanels fit on its 50°.
    const RadialRect strip{0, 0, 2000, 200};
    // Every circle is free here, but twenty vanels never fit: the widest arc,
    // first found at the largest radius, is used.
    const RadialRect square{0, 0, 450, 450};
    // Each vanel sits in the middle of its 18° share, so the first stands at 9° and not at 0°.
    std::vector<double> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back(2 * pi / 20 * (i + 0.5));
    // Two vanels on the strip's 50° get 25° each and stand at 38° + 12.5° and 38° + 37.5°. One
    // vanel needs no sweep, so it gets the largest radius even where nothing is free. Several
    // vanels with no free arc collapse onto angle 0 at the minimum radius, and so they do when the
    // minimum exceeds the maximum and leaves no radius to try.
    const Case cases[] = {
        {"strip", flower, 2, strip, {1000, 20}, {190, {deg(50.5), deg(75.5)}}, deg(50)},
        {"square", flower, 20, square, {225, 225}, {190, twenty}, 2 * pi},
        {"nothing free", flower, 3, {0, 0, 50, 50}, {25, 25}, {92, {0, 0, 0}}, 0},
        {"one vanel fits anywhere", flower, 1, {0, 0, 50, 50}, {25, 25}, {190, {0}}, 0},
        {"minimum above maximum", {58, 12, 200, 190}, 2, strip, {1000, 20}, {200, {0, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto layout = c.geometry.layout(c.count, c.button, c.screen);
        EXPECT_TRUE(layout.isArc);
        // Unlike full rings, an arc stays centred on the button, hence the shift of zero.
        EXPECT_EQ(layout.center, c.button);
        EXPECT_EQ(layout.buttonCenter, c.button);
        EXPECT_EQ(layout.shift, 0);
        EXPECT_NEAR(layout.sweep, c.sweep, tolerance);
        expectRings(layout.rings, {c.ring});
    }
}

TEST(RadialGeometryTest, FreeArcOfACircle)
{
    const RadialRect screen{0, 0, 1000, 1000};
    struct Case {
        const char* name;
        RadialPoint center;
        double radius;
        RadialRect screen;
        RadialGeometry::Arc arc;
    };
    // Arcs are measured in whole degrees and both ends count. At the left edge a vanel's centre
    // needs x >= 29, which rules out about 230.5° to 309.5°; the free degrees run from 310°
    // through 0° to 230°, which makes 50 + 231 = 281. At the bottom edge they run from 257° to
    // 103°, which makes 207.
    const Case cases[] = {
        {"inside", {500, 500}, 92, screen, {0, 2 * pi}},
        {"outside", {5000, 500}, 92, screen, {0, 0}},
        {"narrower than a vanel", {25, 500}, 0, {0, 0, 57, 1000}, {0, 0}},
        // Cut by the edge of smallest x: one run centred on 90°, across 0°.
        {"left edge", {100, 500}, 92, screen, {deg(310), deg(281)}},
        {"bottom edge", {500, 50}, 92, screen, {deg(257), deg(207)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto arc = flower.availableArc(c.center, c.radius, c.screen);
        EXPECT_NEAR(arc.start, c.arc.start, tolerance);
        EXPECT_NEAR(arc.sweep, c.arc.sweep, tolerance);
    }
}

TEST(RadialGeometryTest, HitTestOverRings)
{
    const RadialPoint center{300, 200};
    const auto seven = flower.rings(7); // slots 0-4 on ring 0, 5 and 6 on ring 1
    const auto five = flower.rings(5);
    // Builds test points from an angle and a distance, using the same position() that places
    // vanels.
    const auto at = [&](double degrees, double radius) {
        return RadialGeometry::position(center, radius, deg(degrees));
    };
    struct Case {
        const char* name;
        RadialPoint point;
        // A reference, so the ring vectors have to be declared before the cases and outlive them.
        const std::vector<Ring>& rings;
        std::optional<int> slot;
    };
    const std::vector<Ring> none;
    const std::vector<Ring> bare{{92, {}}};
    // Only rings at least as far out as the point compete, and the nearest angle among them wins.
    // At 10° and distance 110 the inner vanel at 0° is closer in angle, but its ring of 92 is
    // already passed, so slot 5 at 36° is hit. Beyond all rings the outermost still counts. At
    // 234° slots 3 and 6 are both 18° away and the inner one wins.
    const Case cases[] = {
        {"exactly on the dead zone", {300, 230}, five, std::nullopt},
        {"just past the dead zone", {300, 230.000001}, five, 0},
        {"centre", center, five, std::nullopt},
        {"no rings", at(0, 80), none, std::nullopt},
        {"ring without angles", at(0, 80), bare, std::nullopt},
        {"nearest by angle", at(140, 80), five, 2},
        {"halfway goes to the lower slot", at(36, 80), five, 0},
        {"halfway across 0° too", at(324, 80), five, 0},
        {"tie between rings goes inward", at(234, 80), seven, 3},
        {"between the rings only the outer counts", at(10, 110), seven, 5},
        {"beyond every ring only the outermost counts", at(0, 500), seven, 5},
        {"inside every ring all count", at(0, 80), seven, 0},
        {"outer ring, second vanel", at(250, 120), seven, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RadialGeometry::slot(c.point, center, c.rings, 30), c.slot);
    }
}

TEST(RadialGeometryTest, HitTestOnOneFullRing)
{
    const RadialPoint center{0, 0};
    struct Case {
        RadialPoint point;
        int count;
        std::optional<int> slot;
    };
    // Here the slot is the angle divided by the step, rounded, so halfway goes to the higher slot,
    // unlike the test over rings: 45° / 90° = 0.5 gives slot 1. The point (-1, 50) lies at about
    // 358.9°, which rounds to 4 and must wrap to 0. A distance equal to the dead zone of 10 hits
    // nothing, nor does a count of zero.
    const Case cases[] = {
        {{0, 50}, 4, 0},
        {{50, 0}, 4, 1},
        {{20, 20}, 4, 1},       // exactly halfway rounds away from zero
        {{-1, 50}, 4, 0},       // just short of a full turn wraps to slot 0
        {{0, -50}, 5, 3},       // 180° / 72° = 2.5
        {{0, 10}, 4, std::nullopt},
        {{0, 50}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << "," << c.point.y << " of " << c.count);
        EXPECT_EQ(RadialGeometry::slot(c.point, center, c.count, 10), c.slot);
    }
}

TEST(RadialGeometryTest, Hub)
{
    const RadialPoint center{100, 250};
    // The 46 is a diameter: 23 from the centre is still on the hub, and the edge belongs to it.
    EXPECT_TRUE(RadialGeometry::isOnHub({123, 250}, center, 46));
    EXPECT_FALSE(RadialGeometry::isOnHub({123.001, 250}, center, 46));
    // Window points count y from the top of a 300-point panel.
    EXPECT_TRUE(RadialGeometry::isOnHub({100, 50}, 300, center, 46));
    EXPECT_FALSE(RadialGeometry::isOnHub({100, 50}, center, 46));
    EXPECT_FALSE(RadialGeometry::isOnHub({100, 250}, 300, center, 46));
}

TEST(RadialGeometryTest, GrowingNeverShrinks)
{
    struct Case {
        double reach;
        int count;
        double factor;
    };
    // The vanels' outer edge, 92 + 29 = 121, has to reach 23, half of the 46 passed in, beyond the
    // given reach: 200 + 23 = 223, so the factor is 223 / 121. A reach of 98 gives exactly 1, and
    // a smaller one is held at 1.
    const Case cases[] = {
        {200, 5, 223.0 / 121},
        {200, 0, 223.0 / 121},
        {98, 5, 1},
        {10, 5, 1},
        {200, 3, 223.0 / 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.reach << " for " << c.count);
        // All four measures grow by the same factor, which keeps the flower's proportions.
        const RadialGeometry grown = flower.grown(c.reach, c.count, 46);
        EXPECT_NEAR(grown.vanelDiameter, 58 * c.factor, tolerance);
        EXPECT_NEAR(grown.gap, 12 * c.factor, tolerance);
        EXPECT_NEAR(grown.minRadius, 92 * c.factor, tolerance);
        EXPECT_NEAR(grown.maxRadius, 190 * c.factor, tolerance);
    }
}

TEST(RadialGeometryTest, CapacityAndRequiredRadius)
{
    const RadialGeometry loose{58, 12, 30, 190};
    // Neighbours need 58 + 12 = 70 between centres. At radius 92 eight have about 70.4 and nine
    // would have less. The result never drops below 2 for the positive radii here, even at 20,
    // where two don't have their 70, and it is 1 for zero or less.
    EXPECT_EQ(flower.capacity(92), 8);
    EXPECT_EQ(flower.capacity(35), 2);
    EXPECT_EQ(flower.capacity(20), 2);
    EXPECT_EQ(flower.capacity(0), 1);
    EXPECT_EQ(flower.capacity(-5), 1);
    // Six fit exactly at the radius six need.
    EXPECT_NEAR(loose.requiredRadius(6, 2 * pi), 70, tolerance);
    EXPECT_EQ(loose.capacity(loose.requiredRadius(6, 2 * pi)), 6);
    // The minimum radius is a floor: six vanels need only 70, but this flower starts at 92.
    EXPECT_EQ(flower.requiredRadius(1, 2 * pi), 92);
    EXPECT_EQ(flower.requiredRadius(6, 2 * pi), 92);
    // An open arc has one gap fewer than vanels, so three on a half circle stand 90° apart; a full
    // circle has as many gaps as vanels.
    EXPECT_NEAR(loose.requiredRadius(3, pi), 70 / (2 * std::sin(pi / 4)), tolerance);
    EXPECT_NEAR(flower.ringRadius(2), 92 + 140, tolerance);
}

TEST(RadialGeometryTest, AnglesAndPositions)
{
    expectAngles(RadialGeometry::fullRingAngles(4), {0, pi / 2, pi, 3 * pi / 2});
    expectAngles(RadialGeometry::fullRingAngles(0), {});
    expectAngles(RadialGeometry::arcAngles(0, 1, 2), {});
    // A single vanel takes the middle of the arc: start 1 plus half of sweep 2.
    expectAngles(RadialGeometry::arcAngles(1, 1, 2), {2});
    expectAngles(RadialGeometry::arcAngles(3, 0, 3), {0.5, 1.5, 2.5});
    const RadialPoint up = RadialGeometry::position({10, 20}, 5, 0);
    const RadialPoint right = RadialGeometry::position({10, 20}, 5, pi / 2);
    EXPECT_NEAR(up.x, 10, tolerance);
    EXPECT_NEAR(up.y, 25, tolerance);
    EXPECT_NEAR(right.x, 15, tolerance);
    EXPECT_NEAR(right.y, 20, tolerance);

    RadialGeometry::Layout layout;
    // angles() and radii() flatten the rings in slot order, so the same index in both describes
    // one vanel. radius() is that of the outermost ring.
    layout.rings = flower.rings(7);
    EXPECT_NEAR(layout.radius(), 126.8, tolerance);
    expectAngles(layout.angles(), {0, deg(72), deg(144), deg(216), deg(288), deg(36), deg(252)});
    expectAngles(layout.radii(), {92, 92, 92, 92, 92, 126.8, 126.8});
    EXPECT_EQ(RadialGeometry::Layout().radius(), 0);
}

} // namespace
