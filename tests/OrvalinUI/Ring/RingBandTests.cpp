/*
 * Checks that a band of very narrow wedges can be searched both by point and by record id. Each
 * test lays named records round a centre, hands the shared ring and a list of its indices to the
 * band through show, and only then queries it. Expected answers are indices into the ring, with
 * nullopt where no shown wedge holds the point.
 */
#include "OrvalinUI/Ring/RingBand.h"
#include "tests/OrvalinUI/Ring/RingSamples.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

std::vector<Vanel> numbered(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Vanel %1").arg(i);
    return RingSamples::vanelsNamed(names);
}

std::vector<std::size_t> everyIndex(std::size_t count)
{
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

// A point of a record's wedge: along its axis at a fraction of its length
// from the middle, turned by a fraction of its wedge.
QPointF pointOf(const RingModel::Placed& record, const QPointF& centre, double wedge, double along, double across)
{
    // The record's point lies midway along its length, so along runs from -0.5 at the base to 0.5
    // at the tip. Likewise across stays inside the wedge between -0.5 and 0.5.
    const QPointF out = record.point - centre;
    const double middle = std::hypot(out.x(), out.y());
    const double distance = middle + along * record.length;
    const double angle = record.angle + across * wedge;
    // Angle 0 points straight up and grows clockwise, since y grows downwards: a quarter turn
    // gives (distance, 0) from the centre.
    return {centre.x() + distance * std::sin(angle), centre.y() - distance * std::cos(angle)};
}

struct BandCase {
    // Becomes the test's suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    double start;
    double sweep;
};

class RingBandAt : public testing::TestWithParam<BandCase> {};

TEST_P(RingBandAt, APointFindsTheVanelWhoseWedgeHoldsIt)
{
    const QPointF centre(600, 500);
    const auto ring = std::make_shared<const std::vector<RingModel::Placed>>(
        RingSamples::layOneRing(numbered(10000), centre, GetParam().start, GetParam().sweep));
    RingBand band;
    band.show(ring, everyIndex(ring->size()), centre, {});
    const double wedge = GetParam().sweep / double(ring->size());
    // Both ends with their neighbours, and one from the middle. On a whole turn, 9999 and 0 meet
    // at the seam, where rounding could pick the wrong side.
    for (const std::size_t k : {std::size_t(0), std::size_t(1), std::size_t(4999), std::size_t(9998),
                                std::size_t(9999)}) {
        const RingModel::Placed& record = (*ring)[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(band.at(record.point), k);
        // Near its base and its tip, a little to either side of its axis.
        EXPECT_EQ(band.at(pointOf(record, centre, wedge, -0.45, 0.3)), k);
        EXPECT_EQ(band.at(pointOf(record, centre, wedge, 0.45, -0.3)), k);
        // Beyond its tip, and inside its base, nothing.
        EXPECT_EQ(band.at(pointOf(record, centre, wedge, 0.55, 0)), std::nullopt);
        EXPECT_EQ(band.at(pointOf(record, centre, wedge, -0.55, 0)), std::nullopt);
        EXPECT_EQ(band.indexOf(record.id), k);
    }
}

INSTANTIATE_TEST_SUITE_P(Rings, RingBandAt,
                         testing::Values(BandCase{"wholeTurn", 0, 2 * M_PI},
                                         // Past the top: the angles run on beyond a whole turn.
                                         BandCase{"arcAcrossTheTop", 5.5, 2.0},
                                         BandCase{"arcOnTheLeft", 3.6, 2.4}),
                         [](const testing::TestParamInfo<BandCase>& each) { return each.param.name; });

TEST(RingBandTest, AVanelLeftOutLeavesAGapThatTheBandDoesNotAnswerFor)
{
    const QPointF centre(600, 500);
    const auto ring = std::make_shared<const std::vector<RingModel::Placed>>(
        RingSamples::layOneRing(numbered(4000), centre));
    std::vector<std::size_t> indices = everyIndex(ring->size());
    // Position and value agree here, so this drops ring index 1234. Later entries move down one:
    // 1235 now sits at position 1234, yet the band must still answer 1235.
    indices.erase(indices.begin() + 1234);
    RingBand band;
    band.show(ring, indices, centre, {});
    EXPECT_EQ(band.at((*ring)[1234].point), std::nullopt);
    EXPECT_EQ(band.indexOf((*ring)[1234].id), std::nullopt);
    EXPECT_EQ(band.at((*ring)[1233].point), 1233u);
    EXPECT_EQ(band.at((*ring)[1235].point), 1235u);
}

} // namespace
