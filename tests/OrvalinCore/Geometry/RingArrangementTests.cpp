/*
 * Checks how rings become placements: segments that reach from the hub's edge to the outer edge of
 * each vanel, with labels beyond them. The constructor takes rings, names, hub diameter, vanel
 * diameter and a measuring callback, and half() tells how far the whole picture extends from its
 * centre. Names belong to slots counted through all rings. estimate() gives a label size without
 * that callback.
 */
#include "OrvalinCore/Geometry/RingArrangement.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using Placement = RingArrangement::Placement;
using std::numbers::pi;
constexpr double arrangeTolerance = 1e-9;
const RadialGeometry arrangedFlower{58, 12, 92, 190};

// Measures every name as the same box and remembers what it was asked.
struct FixedMeasure {
    RadialSize size;
    QStringList asked;

    // The callback holds a pointer to this object, so the FixedMeasure must outlive it and stay in
    // place.
    RingArrangement::Measure function()
    {
        return [this](const QString& name) {
            asked << name;
            return size;
        };
    }
};

TEST(RingArrangementTest, PlacesEveryVanelOnItsSegment)
{
    FixedMeasure measure{{10, 10}, {}};
    const RingArrangement arrangement(arrangedFlower.rings(7), {}, 46, 58, measure.function());
    // The hub's radius is 23 and a vanel ends 29 beyond its ring. On the inner ring the segment is
    // 92 + 29 - 23 = 98 long with its middle at 23 + 49 = 72; this is the same sum for the outer
    // ring, 132.8.
    const double outer = 58 * 0.5 + 92 + 34.8 - 23;
    // The fourth value, siblings, is the count of the innermost ring, so the two outer vanels also
    // carry 5.
    const std::vector<Placement> expected{
        {0, 72, 98, 5, 0},
        {2 * pi / 5, 72, 98, 5, 0},
        {4 * pi / 5, 72, 98, 5, 0},
        {6 * pi / 5, 72, 98, 5, 0},
        {8 * pi / 5, 72, 98, 5, 0},
        {pi / 5, 23 + outer / 2, outer, 5, 1},
        {7 * pi / 5, 23 + outer / 2, outer, 5, 1},
    };
    ASSERT_EQ(arrangement.placements().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Placement& actual = arrangement.placements()[i];
        EXPECT_NEAR(actual.angle, expected[i].angle, arrangeTolerance);
        EXPECT_NEAR(actual.middle, expected[i].middle, arrangeTolerance);
        EXPECT_NEAR(actual.length, expected[i].length, arrangeTolerance);
        EXPECT_EQ(actual.siblings, expected[i].siblings);
        EXPECT_EQ(actual.ring, expected[i].ring);
    }
}

TEST(RingArrangementTest, ASegmentIsNeverShorterThanTwelve)
{
    FixedMeasure measure{{0, 0}, {}};
    // The plain sum would be 5 + 5 - 23 = -13. The length is raised to 12 and the middle follows
    // from that, 23 + 6 = 29.
    const RingArrangement arrangement({{5, {0}}}, {}, 46, 10, measure.function());
    ASSERT_EQ(arrangement.placements().size(), 1u);
    EXPECT_EQ(arrangement.placements()[0].length, 12);
    EXPECT_EQ(arrangement.placements()[0].middle, 29);
}

TEST(RingArrangementTest, MeasuresEachPlacementOnceWithTheNameOfItsSlot)
{
    struct Case {
        const char* name;
        std::vector<RadialGeometry::Ring> rings;
        QStringList names;
        QStringList measured;
    };
    // A slot without a name is measured as an empty string, and names without a slot are not
    // measured. An empty ring uses up no name, but it keeps its index, as the ring number 1 below
    // shows.
    const Case cases[] = {
        {"fewer names", arrangedFlower.rings(3), {QStringLiteral("A")},
         {QStringLiteral("A"), QString(), QString()}},
        {"more names", arrangedFlower.rings(2), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
         {QStringLiteral("A"), QStringLiteral("B")}},
        {"a ring without angles still counts", {{92, {}}, {126.8, {0}}}, {QStringLiteral("A")},
         {QStringLiteral("A")}},
        {"no rings", {}, {QStringLiteral("A")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedMeasure measure{{10, 10}, {}};
        const RingArrangement arrangement(c.rings, c.names, 46, 58, measure.function());
        EXPECT_EQ(measure.asked, c.measured);
    }
    FixedMeasure measure{{10, 10}, {}};
    const RingArrangement arrangement({{92, {}}, {126.8, {0}}}, {}, 46, 58, measure.function());
    ASSERT_EQ(arrangement.placements().size(), 1u);
    EXPECT_EQ(arrangement.placements()[0].ring, 1);
    EXPECT_EQ(arrangement.placements()[0].siblings, 0);
}

TEST(RingArrangementTest, HalfHoldsTheFlowerAndItsLabels)
{
    struct Case {
        const char* name;
        std::vector<RadialGeometry::Ring> rings;
        double vanelDiameter;
        RadialSize label;
        double half;
    };
    // The larger of two reaches counts, plus a margin of 12. Vanels claim their ring radius plus a
    // full diameter, 92 + 58 = 150; a short label ends at 121 + 8 + 10 = 139 and changes nothing,
    // while the wide one reaches 329.
    const Case cases[] = {
        {"no rings", {}, 58, {10, 10}, 58 + 12},
        {"no rings and no vanel", {}, 0, {10, 10}, 12},
        {"short labels stay inside", arrangedFlower.rings(5), 58, {10, 10}, 58 + 92 + 12},
        // Its centre stands 121 + 8 + 100 out, its right edge 100 further.
        {"long label on the right", {{92, {pi / 2}}}, 58, {200, 17}, 329 + 12},
        {"tall label at the top", {{92, {0}}}, 58, {20, 100}, 121 + 8 + 50 + 50 + 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FixedMeasure measure{c.label, {}};
        const RingArrangement arrangement(c.rings, {}, 46, c.vanelDiameter, measure.function());
        EXPECT_NEAR(arrangement.half(), c.half, arrangeTolerance);
    }
}

TEST(RingArrangementTest, LabelsStandBeyondTheVanel)
{
    const Placement top{0, 72, 98, 5, 0};
    const Placement right{pi / 2, 72, 98, 5, 0};
    // The gap of 8 starts at the segment's end, 72 + 49 = 121. Half the label's extent in that
    // direction is added: half its height above, half its width beside.
    const RadialPoint above = RingArrangement::labelOffset(top, {40, 17});
    EXPECT_NEAR(above.x, 0, arrangeTolerance);
    EXPECT_NEAR(above.y, 121 + 8 + 8.5, arrangeTolerance);
    const RadialPoint beside = RingArrangement::labelOffset(right, {40, 17});
    EXPECT_NEAR(beside.x, 121 + 8 + 20, arrangeTolerance);
    EXPECT_NEAR(beside.y, 0, arrangeTolerance);
}

TEST(RingArrangementTest, EstimatesALabelWithoutMeasuring)
{
    struct Case {
        QString name;
        RadialSize size;
    };
    // Width is 6.2 per visible character, capped at the limit of 96, plus 12 of padding. Thirty
    // characters would take 186 and are capped. The accented letter and the emoji with its skin
    // tone count as one each, so that name has five characters, just like "Hello".
    const Case cases[] = {
        {QString(30, u'x'), {96 + 12, 17}},
        {QStringLiteral("Hello"), {31 + 12, 17}},
        {QString::fromUtf8("cafe\xCC\x81\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"), {31 + 12, 17}},
        {QString(), {12, 17}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const RadialSize size = RingArrangement::estimate(c.name, 96);
        EXPECT_NEAR(size.width, c.size.width, arrangeTolerance);
        EXPECT_EQ(size.height, c.size.height);
    }
}

} // namespace
