/*
 * Checks the geometry of flower outlines: single vanels, whole rings, the silhouette, the centre
 * disc and the seed dots. Many tests draw a shape into a QPainterPath, read it back with
 * pathSegments and compare the recovered control and end points with points worked out by polar;
 * others compare bounding boxes or probe the filled area with contains. Angles are radians in Qt's
 * y-down plane, so -pi / 2 points straight up and growing angles turn clockwise. The tests share
 * only constants and stateless helpers.
 */
#include "OrvalinGlance/Flower/FlowerCentreShape.h"
#include "OrvalinGlance/Flower/FlowerSeedDots.h"
#include "OrvalinGlance/Flower/FlowerShape.h"
#include "OrvalinGlance/Flower/FlowerSilhouette.h"
#include "OrvalinGlance/Flower/SingleVanelShape.h"
#include "tests/OrvalinGlance/Flower/PathSegments.h"

#include <QLineF>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
const QPointF origin(0, 0);

// k is a fraction of the reach r. Since y grows downwards, polar(0.26, -pi / 2) is (0, -26), a
// point above the origin.
QPointF polar(double k, double t, double r = 100)
{
    return {k * r * std::cos(t), k * r * std::sin(t)};
}

// A move gives one point, a quad two and a cubic three, so a move and three quads flatten to 1 + 3
// * 2 = 7 points.
std::vector<QPointF> points(const std::vector<PathSegment>& segments)
{
    std::vector<QPointF> result;
    for (const PathSegment& s : segments)
        result.insert(result.end(), s.points.begin(), s.points.end());
    return result;
}

// The ASSERT leaves only this helper, not the calling test. It has to come first, because the loop
// indexes both lists up to the expected size.
void expectPoints(const std::vector<QPointF>& actual, const std::vector<QPointF>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(nearPoint(actual[i], expected[i]))
            << "point " << i << ": (" << actual[i].x() << ", " << actual[i].y() << ") expected ("
            << expected[i].x() << ", " << expected[i].y() << ")";
    }
}

// The origin and a reach of 100 let coordinates be read as percentages of the reach. The span is
// passed in, so a test can choose it freely.
std::vector<PathSegment> oneVanel(FlowerKind kind, double span, bool alone, bool bold = false)
{
    QPainterPath path;
    FlowerShape(kind, 0, false, std::nullopt, bold).addVanel(path, origin, 100, -pi / 2, span, alone);
    return pathSegments(path);
}

TEST(FlowerShapeTest, DaisyVanelPassesThroughItsWorkedPoints)
{
    // Half of this span is about 0.2435 radians. The side control at 0.7 of the reach is then 70 *
    // sin(0.2435) = 16.88 left of the axis and 70 * cos(0.2435) = 67.94 up. The shoulder at 0.88
    // uses 0.45 of the half span, which gives 9.62 and 87.47.
    const auto segments = oneVanel(FlowerKind::daisy, 0.62 * pi / 4, false);
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].type, PathSegment::move);
    for (size_t i = 1; i < segments.size(); ++i)
        EXPECT_EQ(segments[i].type, PathSegment::quad);
    expectPoints(points(segments), {{0, -26}, {-16.88, -67.94}, {-9.62, -87.47}, {0, -100},
                                    {9.62, -87.47}, {16.88, -67.94}, {0, -26}});
}

TEST(FlowerShapeTest, TipsFollowTheKind)
{
    const double a = -pi / 2;
    const double s = 1.0;
    const double h = s / 2;
    struct Case {
        FlowerKind kind;
        bool alone;
        std::vector<PathSegment::Type> types;
        std::vector<QPointF> expected;
    };
    using T = PathSegment::Type;
    // Sharpness takes its share off the half span: 0 keeps the tip as wide as the vanel, 1 would
    // close it to a point on the axis.
    const double hw = h * (1 - FlowerKind(FlowerKind::hibiscus).sharpness());
    // The hibiscus ruffle cuts the tip's width d into sixths. Controls at 1.06 stand on the odd
    // sixths and joints at 0.94 on the even ones, which makes three quads between the shoulders.
    const double d = 2 * hw;
    // The blossom's tip is notched: its joint at 0.8 on the axis lies between two controls at
    // 1.04, each 0.4 of the half span to the side.
    const double blossomW = h * (1 - FlowerKind(FlowerKind::blossom).sharpness());
    const double plumeriaW = h * (1 - FlowerKind(FlowerKind::plumeria).sharpness());
    // With h = 0.5 the lean is 0.275 radians. Only the case in a flower expects it.
    const double lean = h * 0.55;
    const Case cases[] = {
        {FlowerKind::hibiscus, false, {T::move, T::quad, T::quad, T::quad, T::quad, T::quad},
         {polar(0.16, a), polar(0.7, a - h), polar(0.88, a - hw),
          polar(1.06, a - hw + d / 6), polar(0.94, a - hw + d / 3),
          polar(1.06, a - hw + d / 2), polar(0.94, a - hw + 2 * d / 3),
          polar(1.06, a - hw + 5 * d / 6), polar(0.88, a + hw),
          polar(0.7, a + h), polar(0.16, a)}},
        {FlowerKind::blossom, true, {T::move, T::quad, T::quad, T::quad, T::quad},
         {polar(0.28, a), polar(0.7, a - h), polar(0.88, a - blossomW),
          polar(1.04, a - 0.4 * h), polar(0.8, a), polar(1.04, a + 0.4 * h),
          polar(0.88, a + blossomW), polar(0.7, a + h), polar(0.28, a)}},
        // In a flower the plumeria's edges and tip lean; the side controls do not.
        {FlowerKind::plumeria, false, {T::move, T::quad, T::quad, T::quad},
         {polar(0.18, a), polar(0.7, a - h), polar(0.88, a - plumeriaW + lean),
          polar(1.0, a + lean), polar(0.88, a + plumeriaW + lean), polar(0.7, a + h),
          polar(0.18, a)}},
        {FlowerKind::plumeria, true, {T::move, T::quad, T::quad, T::quad},
         {polar(0.18, a), polar(0.7, a - h), polar(0.88, a - plumeriaW), polar(1.0, a),
          polar(0.88, a + plumeriaW), polar(0.7, a + h), polar(0.18, a)}},
        {FlowerKind::forgetMeNot, false, {T::move, T::quad, T::cubic, T::quad},
         {polar(0.26, a), polar(0.42, a - 0.95 * h), polar(0.7, a - h),
          polar(1.1, a - 1.05 * h), polar(1.1, a + 1.05 * h), polar(0.7, a + h),
          polar(0.42, a + 0.95 * h), polar(0.26, a)}},
        // Drawn alone, the round tips become points, 0.65 as wide.
        {FlowerKind::forgetMeNot, true, {T::move, T::quad, T::quad, T::quad},
         {polar(0.26, a), polar(0.7, a - h), polar(0.88, a - 0.65 * h), polar(1.0, a),
          polar(0.88, a + 0.65 * h), polar(0.7, a + h), polar(0.26, a)}},
        {FlowerKind::pansy, true, {T::move, T::quad, T::quad, T::quad},
         {polar(0.2, a), polar(0.7, a - h), polar(0.88, a - 0.65 * h), polar(1.0, a),
          polar(0.88, a + 0.65 * h), polar(0.7, a + h), polar(0.2, a)}},
    };
    for (const Case& c : cases) {
        // A failure is reported at a line inside expectPoints, the same for all cases, so the
        // trace has to name the kind.
        SCOPED_TRACE(c.kind.rawValue().toStdString() + (c.alone ? " alone" : " in a flower"));
        const auto segments = oneVanel(c.kind, s, c.alone);
        std::vector<T> types;
        for (const PathSegment& segment : segments)
            types.push_back(segment.type);
        // The flattened points do not show where one curve ends and the next begins, so the types
        // are compared too.
        EXPECT_EQ(types, c.types);
        expectPoints(points(segments), c.expected);
    }
}

// The ellipse is centred at 0.48 of the reach and is 1.04 long, so it runs from 0.48 - 0.52 =
// -0.04, just behind the flower's middle, to 1.0 at the tip. The centre away from the origin would
// reveal a missing offset.
TEST(FlowerShapeTest, PansyVanelInAFlowerIsAnEllipseAlongItsAxis)
{
    for (const double a : {-pi / 2, 0.0}) {
        QPainterPath path;
        FlowerShape(FlowerKind::pansy, 0, false, std::nullopt, false)
            .addVanel(path, QPointF(10, 20), 100, a, 1.0, false);
        const QRectF box = path.boundingRect();
        EXPECT_TRUE(nearPoint(box.center(), QPointF(10, 20) + polar(0.48, a)));
        // The long axis, 1.04 of the reach, turns with the vanel's axis.
        const bool upright = a != 0.0;
        EXPECT_NEAR(box.height(), upright ? 104 : 100, 0.01);
        EXPECT_NEAR(box.width(), upright ? 100 : 104, 0.01);
    }
}

TEST(FlowerShapeTest, CountIsBroughtIntoRange)
{
    struct Case {
        FlowerKind kind;
        std::optional<int> count;
        bool bold;
        int expected;
    };
    // Counts are held between 3 and 12, or 3 and 8 when bold. The bold cap also applies to a
    // kind's own default, so the sunflower's 12 becomes 8. Zero and negative counts rise to 3,
    // which keeps the step 2 * pi / count finite.
    const Case cases[] = {
        {FlowerKind::daisy, std::nullopt, false, 8}, {FlowerKind::sunflower, std::nullopt, false, 12},
        {FlowerKind::sunflower, std::nullopt, true, 8}, {FlowerKind::daisy, 0, false, 3},
        {FlowerKind::daisy, 1, false, 3},           {FlowerKind::daisy, 2, true, 3},
        {FlowerKind::daisy, 20, false, 12},         {FlowerKind::daisy, 20, true, 8},
        {FlowerKind::rose, -4, false, 3},           {FlowerKind::lily, 7, false, 7},
    };
    for (const Case& c : cases) {
        const FlowerShape shape(c.kind, 0, false, c.count, c.bold);
        EXPECT_EQ(shape.count(), c.expected) << c.kind.rawValue().toStdString() << " " << c.count.value_or(-1);
        EXPECT_EQ(shape.ringAxes().size(), static_cast<size_t>(c.expected));
        EXPECT_NEAR(shape.step(), 2 * pi / c.expected, 1e-12);
    }
}

TEST(FlowerShapeTest, BoldWidensAndBluntsVanels)
{
    struct Case {
        FlowerKind kind;
        // Fill is the share of the step a vanel spans: 0.86 of a daisy's pi / 4 is about 0.68
        // radians. The hibiscus's 1.1 exceeds the step, so neighbours overlap.
        double fill, sharpness, start;
    };
    const Case cases[] = {
        {FlowerKind::daisy, 0.86, 0.45, 0.24},    {FlowerKind::lily, 0.86, 0.45, 0.24},
        {FlowerKind::hibiscus, 1.1, 0.05, 0.24},  {FlowerKind::plumeria, 0.95, 0.3, 0.24},
        {FlowerKind::pansy, 0.95, 0.0, 0.24},
    };
    for (const Case& c : cases) {
        const FlowerShape bold(c.kind, 0, false, std::nullopt, true);
        EXPECT_DOUBLE_EQ(bold.fill(), c.fill) << c.kind.rawValue().toStdString();
        EXPECT_DOUBLE_EQ(bold.sharpness(), c.sharpness) << c.kind.rawValue().toStdString();
        EXPECT_DOUBLE_EQ(bold.startFraction(), c.start) << c.kind.rawValue().toStdString();
        // Without bold the three values must come unchanged from the kind.
        const FlowerShape plain(c.kind, 0, false, std::nullopt, false);
        EXPECT_DOUBLE_EQ(plain.fill(), c.kind.fill());
        EXPECT_DOUBLE_EQ(plain.sharpness(), c.kind.sharpness());
        EXPECT_DOUBLE_EQ(plain.startFraction(), c.kind.centre());
    }
}

TEST(FlowerShapeTest, RingAxesStartHalfAStepFromStraightDown)
{
    const FlowerShape daisy(FlowerKind::daisy, 0, false, std::nullopt, false);
    const auto axes = daisy.ringAxes();
    ASSERT_EQ(axes.size(), 8u);
    // Straight down is 4 * pi / 8 and half a step of eight vanels is pi / 8, hence 5 * pi / 8. The
    // remainder folds the difference into -pi to pi, so angles a full turn apart count as equal.
    EXPECT_NEAR(std::remainder(axes[0].angle - 5 * pi / 8, 2 * pi), 0, 1e-9);
    for (size_t i = 0; i < axes.size(); ++i) {
        EXPECT_NEAR(std::remainder(axes[i].angle - axes[0].angle - i * pi / 4, 2 * pi), 0, 1e-9);
        // With an even count the half step puts a gap straight up; the nearest axis is pi / 8,
        // about 0.39 radians, away.
        EXPECT_GT(std::abs(std::remainder(axes[i].angle + pi / 2, 2 * pi)), 0.1) << i;
    }
    // One vanel at a time, vanel 0 points straight up.
    EXPECT_NEAR(daisy.vanelAxis(0).angle, -pi / 2, 1e-12);
    EXPECT_NEAR(daisy.vanelAxis(2).angle, 0, 1e-12);

    // With an odd count one vanel of the ring points straight up.
    const auto roseAxes = FlowerShape(FlowerKind::rose, 0, false, std::nullopt, false).ringAxes();
    // Five vanels step by 72 degrees. Axis 0 is at 90 + 36 = 126, so axis 2 is at 126 + 144 = 270,
    // straight up.
    EXPECT_NEAR(std::remainder(roseAxes[2].angle + pi / 2, 2 * pi), 0, 1e-9);
}

TEST(FlowerShapeTest, RoseInnerRingIsSmallerAndTurnedHalfAStep)
{
    const QRectF rect(0, 0, 200, 100);
    const FlowerShape outer(FlowerKind::rose, 0, false, std::nullopt, false);
    const FlowerShape inner(FlowerKind::rose, 1, false, std::nullopt, false);
    // The reach is half the shorter side, 100 / 2, and the inner ring takes 0.7 of it.
    EXPECT_DOUBLE_EQ(outer.reach(rect), 50);
    EXPECT_DOUBLE_EQ(inner.reach(rect), 35);
    const auto outerAxes = outer.ringAxes();
    const auto innerAxes = inner.ringAxes();
    for (size_t i = 0; i < outerAxes.size(); ++i) {
        // Half a step of five vanels is pi / 5. The difference is not folded, so the two rings may
        // not differ by a full turn either.
        EXPECT_NEAR(innerAxes[i].angle - outerAxes[i].angle, pi / 5, 1e-12);
        EXPECT_NEAR(inner.vanelAxis(int(i)).angle - outer.vanelAxis(int(i)).angle, pi / 5, 1e-12);
    }
    // The tip's control point lies at the full reach of the ring.
    const auto innerPoints = points(pathSegments(inner.vanel(0, 1, rect)));
    ASSERT_EQ(innerPoints.size(), 7u);
    EXPECT_TRUE(nearPoint(innerPoints[3], rect.center() + polar(1.0, -pi / 2 + pi / 5, 35)));
    const auto outerPoints = points(pathSegments(outer.vanel(0, 0.5, rect)));
    EXPECT_TRUE(nearPoint(outerPoints[3], rect.center() + polar(1.0, -pi / 2, 25)));
}

TEST(FlowerShapeTest, PansyUsesItsOwnTableOnlyForFiveVanels)
{
    // Degrees run clockwise from straight up, hence the - pi / 2 below: vanel 0 leans 28 degrees
    // left of the top and vanel 3 points down.
    const std::vector<double> degrees{-28, 28, 100, 180, 260};
    const std::vector<double> lengths{1, 1, 0.86, 0.94, 0.86};
    // An unset count means five for the pansy, so both ways of asking must reach the table.
    for (const std::optional<int> count : {std::optional<int>(), std::optional<int>(5)}) {
        const FlowerShape pansy(FlowerKind::pansy, 0, false, count, false);
        const auto axes = pansy.ringAxes();
        ASSERT_EQ(axes.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(axes[i].angle, degrees[i] * pi / 180 - pi / 2, 1e-12);
            EXPECT_DOUBLE_EQ(axes[i].length, lengths[i]);
            // With the table both numberings agree. Without it the ring starts half a step from
            // straight down, but vanelAxis starts straight up.
            EXPECT_NEAR(pansy.vanelAxis(int(i)).angle, axes[i].angle, 1e-12);
            EXPECT_DOUBLE_EQ(pansy.vanelAxis(int(i)).length, lengths[i]);
        }
    }
    // Six vanels fall back to the even ring at full length, with axis 0 at 30 - 270 = -240
    // degrees, the same direction as 120.
    const FlowerShape six(FlowerKind::pansy, 0, false, 6, false);
    EXPECT_FALSE(six.placement(0, 6));
    const auto axes = six.ringAxes();
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(axes[i].angle, pi / 3 * (i + 0.5) - 3 * pi / 2, 1e-12);
        EXPECT_DOUBLE_EQ(axes[i].length, 1);
    }
    // Five vanels alone are not enough: the daisy has no table.
    EXPECT_FALSE(FlowerShape(FlowerKind::daisy, 0, false, 5, false).placement(0, 5));
}

TEST(FlowerShapeTest, OnlyTheInnermostRingCarriesTheCentreCircle)
{
    const QRectF rect(0, 0, 100, 100);
    struct Case {
        FlowerKind kind;
        int ring;
        bool punch;
        bool circle;
    };
    // The circle needs both punch and the innermost ring, which is ring 1 for the rose and ring 0
    // for the other kinds here.
    const Case cases[] = {
        {FlowerKind::daisy, 0, true, true},  {FlowerKind::daisy, 0, false, false},
        {FlowerKind::rose, 0, true, false},  {FlowerKind::rose, 1, true, true},
        {FlowerKind::pansy, 0, true, true},  {FlowerKind::hibiscus, 0, true, true},
    };
    for (const Case& c : cases) {
        const FlowerShape shape(c.kind, c.ring, c.punch, std::nullopt, false);
        QPainterPath path = shape.path(rect);
        // A QPainterPath fills odd-even by default, which leaves a point under two overlapping
        // outlines open. Winding fill keeps overlaps that run the same way solid.
        path.setFillRule(Qt::WindingFill);
        // The circle lies inside the vanels' start points: only it covers the middle.
        EXPECT_EQ(path.contains(rect.center()), c.circle) << c.kind.rawValue().toStdString() << c.ring;
        if (c.circle) {
            // For the daisy this is 0.9 * 50 * 0.26 = 11.7, short of the vanels' start at 13. The
            // probe lies 0.05 inside the rim.
            const double radius = 0.9 * shape.reach(rect) * shape.startFraction();
            EXPECT_TRUE(path.contains(rect.center() + QPointF(radius - 0.05, 0)));
        }
    }
}

TEST(FlowerShapeTest, ZeroSizedRectangleGivesADegenerateRing)
{
    // The shorter side is 0, so the reach is 0 and the whole path falls on the rectangle's centre,
    // (5, 7 + 30 / 2).
    const QPainterPath path = FlowerShape(FlowerKind::daisy, 0, true, std::nullopt, false).path(QRectF(5, 7, 0, 30));
    EXPECT_EQ(path.boundingRect(), QRectF(5, 22, 0, 0));
}

TEST(SingleVanelShapeTest, SmallRingsAreSizedAsFiveAndSpansStayUnderARadian)
{
    for (const FlowerKind kind : FlowerKind::allCases()) {
        // Sizing a count of 0 as 5 also avoids a step of 2 * pi / 0.
        for (const int count : {0, 3, 4}) {
            EXPECT_DOUBLE_EQ(SingleVanelShape::aspect(kind, count), SingleVanelShape::aspect(kind, 5))
                << kind.rawValue().toStdString();
        }
    }
    // A hibiscus spans more than a radian at 5 and 6 vanels but is cut to one.
    EXPECT_DOUBLE_EQ(SingleVanelShape::aspect(FlowerKind::hibiscus, 5),
                     SingleVanelShape::aspect(FlowerKind::hibiscus, 6));
    // A daisy's span is its fill of the step, so more vanels make it narrower.
    EXPECT_GT(SingleVanelShape::aspect(FlowerKind::daisy, 5), SingleVanelShape::aspect(FlowerKind::daisy, 6));
}

TEST(SingleVanelShapeTest, PathFillsTheHeightCentredAndTurned)
{
    // The height of 40 limits the size here; the width follows from the aspect.
    const QRectF rect(0, 0, 100, 40);
    for (const FlowerKind kind : FlowerKind::allCases()) {
        SCOPED_TRACE(kind.rawValue().toStdString());
        const double aspect = SingleVanelShape::aspect(kind, 6);
        const QRectF upright = SingleVanelShape(kind, 6, 0).path(rect).boundingRect();
        EXPECT_NEAR(upright.height(), 40, 0.01);
        EXPECT_NEAR(upright.width(), 40 * aspect, 0.01);
        EXPECT_TRUE(nearPoint(upright.center(), QPointF(50, 20)));

        // A quarter turn clockwise about the rectangle's centre: the tip points right.
        const QPainterPath turnedPath = SingleVanelShape(kind, 6, pi / 2).path(rect);
        const QRectF turned = turnedPath.boundingRect();
        EXPECT_NEAR(turned.width(), 40, 0.01);
        EXPECT_NEAR(turned.height(), 40 * aspect, 0.01);
        EXPECT_TRUE(nearPoint(turned.center(), QPointF(50, 20)));
        // A bounding box cannot tell a tip pointing right from one pointing left, so the outlines
        // are also compared point by point. QTransform applies the last call first: a point moves
        // to the origin, turns, and moves back.
        QTransform quarterTurn;
        quarterTurn.translate(50, 20).rotate(90).translate(-50, -20);
        const auto expected = points(pathSegments(quarterTurn.map(SingleVanelShape(kind, 6, 0).path(rect))));
        expectPoints(points(pathSegments(turnedPath)), expected);
    }
    // A rectangle without width or with a negative height gives an empty path, not a collapsed or
    // mirrored one.
    EXPECT_TRUE(SingleVanelShape(FlowerKind::daisy, 6, 0).path(QRectF(0, 0, 0, 40)).isEmpty());
    EXPECT_TRUE(SingleVanelShape(FlowerKind::daisy, 6, 0).path(QRectF(0, 0, 40, -1)).isEmpty());
}

TEST(FlowerSilhouetteTest, CentreIsLeftOpenAndRoseRingsStayApart)
{
    const QRectF rect(0, 0, 200, 200);
    const QPointF mid = rect.center();
    const double up = -pi / 2;
    // Fractions are of the outer reach for both rings, so the inner rose ring has its tips'
    // controls at 0.7.
    auto along = [&](double fractionOfHalfSide, double angle) {
        return mid + polar(fractionOfHalfSide, angle, 100);
    };
    const QPainterPath daisy = FlowerSilhouette(FlowerKind::daisy, std::nullopt).path(rect);
    const double daisyAxis = FlowerShape(FlowerKind::daisy, 0, false, std::nullopt, false).ringAxes()[0].angle;
    EXPECT_FALSE(daisy.contains(mid));
    EXPECT_TRUE(daisy.contains(along(0.6, daisyAxis)));
    // Straight up is a gap between two of the daisy's eight vanels.
    EXPECT_FALSE(daisy.contains(along(0.6, up)));

    const QPainterPath rose = FlowerSilhouette(FlowerKind::rose, std::nullopt).path(rect);
    const double outerAxis = FlowerShape(FlowerKind::rose, 0, false, std::nullopt, false).ringAxes()[2].angle;
    // This axis is at 126 + 36 = 162 degrees, halfway between two outer axes, where the outer
    // vanels interfere least.
    const double innerAxis = FlowerShape(FlowerKind::rose, 1, false, std::nullopt, false).ringAxes()[0].angle;
    struct Probe {
        double fraction;
        double angle;
        bool inside;
    };
    // The cut at 0.3675 is 1.75 * 0.3 * 0.7, the rose's centre disc as a fraction of half the
    // side. So 0.34 falls inside the cut and 0.5 beyond it.
    const Probe probes[] = {
        {0.85, outerAxis, true},  // the outer ring's tip
        {0.72, outerAxis, false}, // the band between the rings
        {0.5, innerAxis, true},   // the inner ring
        {0.34, innerAxis, false}, // cut back at 0.3675
        {0.0, innerAxis, false},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(rose.contains(along(p.fraction, p.angle)), p.inside) << p.fraction;
}

TEST(FlowerCentreTest, DiscAndSeedDots)
{
    const QRectF rect(10, 10, 100, 200);
    struct Case {
        FlowerKind kind;
        double discRadius;
    };
    // The rose is measured on its inner ring, so it uses 0.7 * 50 = 35 where the others use 50.
    // The radii come to 11.96, 18.375 and 9.2.
    const Case cases[] = {
        {FlowerKind::daisy, 0.92 * 0.26 * 50},
        {FlowerKind::rose, 1.75 * 0.3 * 35},
        {FlowerKind::pansy, 0.92 * 0.2 * 50},
    };
    for (const Case& c : cases) {
        const QRectF disc = FlowerCentreShape(c.kind).path(rect).boundingRect();
        EXPECT_NEAR(disc.width() / 2, c.discRadius, 1e-6) << c.kind.rawValue().toStdString();
        EXPECT_TRUE(nearPoint(disc.center(), rect.center()));
    }

    const auto dots = FlowerSeedDots(FlowerKind::sunflower).dots(rect);
    ASSERT_EQ(dots.size(), 9u);
    // The spread is 12.4. The square root in the loop gives each dot an equal share of the area:
    // dot 1 lies at 12.4 / 3 = 4.13 and dot 8 at 11.69.
    const double spread = 0.4 * 50 * 0.62;
    EXPECT_TRUE(nearPoint(dots[0].centre, rect.center()));
    for (size_t k = 0; k < dots.size(); ++k) {
        // About 1.61 here. The 10 by 10 daisy below would get 0.26 * 5 * 0.62 * 0.13 = 0.10, which
        // is raised to 0.5.
        EXPECT_DOUBLE_EQ(dots[k].radius, spread * 0.13);
        const QPointF offset = dots[k].centre - rect.center();
        EXPECT_NEAR(std::hypot(offset.x(), offset.y()), spread * std::sqrt(k / 9.0), 1e-9);
        // Dot 0 sits on the centre and has no direction. Each later dot turns about 137.5 degrees
        // further.
        if (k > 0) {
            EXPECT_NEAR(std::remainder(std::atan2(offset.y(), offset.x()) - k * 2.39996, 2 * pi), 0, 1e-9);
        }
    }
    // Tiny flowers keep their dots visible.
    for (const auto& dot : FlowerSeedDots(FlowerKind::daisy).dots(QRectF(0, 0, 10, 10)))
        EXPECT_DOUBLE_EQ(dot.radius, 0.5);
}

} // namespace

// The name search passes over vanels farther away than this reach, so no
// point of a turned outline, control points included, may lie beyond it.
TEST(FlowerShapeTest, ASingleVanelsControlReachHoldsItsWholeOutlineAtEveryTurn)
{
    for (const FlowerKind kind : FlowerKind::allCases()) {
        // The counts 1 and 40 lie outside the 3 to 12 a ring allows, so the bound must hold for
        // them too.
        for (const int count : {1, 5, 7, 12, 40}) {
            const double reach = SingleVanelShape::controlReach(kind, count);
            // The reach is a fraction of the square's side. Without this floor, a reach of 0 and
            // an empty path would pass both bounds below.
            ASSERT_GT(reach, 0.4) << kind.rawValue().toStdString() << " " << count;
            double farthest = 0;
            for (int step = 0; step < 24; ++step) {
                // The added 0.1 keeps the vanel from ever standing exactly upright or level.
                const double angle = step * std::numbers::pi / 12 + 0.1;
                const QRectF square(100, 40, 58, 58);
                const QPainterPath path = SingleVanelShape(kind, count, angle).path(square);
                // Elements include the stored control points. A Bezier curve stays within the hull
                // of its controls, so no point between them can lie farther out.
                for (int i = 0; i < path.elementCount(); ++i) {
                    const QPointF p = path.elementAt(i);
                    farthest = std::max(farthest, QLineF(square.center(), p).length());
                }
            }
            // If the farthest point were 30 away, the two bounds would admit a reach from 30 / 58
            // = 0.517 to 30 / 34.8 = 0.862.
            EXPECT_LE(farthest, reach * 58 + 1e-9) << kind.rawValue().toStdString() << " " << count;
            // Close to the truth, or the bound would keep every vanel.
            EXPECT_GE(farthest, reach * 58 * 0.6) << kind.rawValue().toStdString() << " " << count;
        }
    }
}
