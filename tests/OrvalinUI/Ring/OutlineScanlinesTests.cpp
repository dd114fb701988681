#include "OrvalinUI/Ring/OutlineScanlines.h"

#include "OrvalinGlance/Flower/SingleVanelShape.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// The points a test asks about: a grid over the outline's bounds and a
// little past them, with a step that does not divide the bounds evenly, and
// every element's own point and the points between neighbours, where an
// answer sits on an edge.
std::vector<QPointF> probesAround(const QPainterPath& path)
{
    const QRectF bounds = path.controlPointRect().adjusted(-2, -2, 2, 2);
    std::vector<QPointF> probes;
    const double step = std::max(bounds.width(), bounds.height()) / 37.3;
    for (double y = bounds.top(); y <= bounds.bottom(); y += step) {
        for (double x = bounds.left(); x <= bounds.right(); x += step)
            probes.emplace_back(x, y);
    }
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPointF at = path.elementAt(i);
        const QPointF next = path.elementAt((i + 1) % path.elementCount());
        probes.push_back(at);
        probes.push_back((at + next) / 2);
        // Along the element's row, where a crossing lies on the row itself.
        for (double x = bounds.left(); x <= bounds.right(); x += step / 3)
            probes.emplace_back(x, at.y());
    }
    return probes;
}

// Every probe answered as QPainterPath answers it; also that the probes
// reach both sides, so that agreeing means something.
void expectSameAnswers(const QPainterPath& path)
{
    const OutlineScanlines scanlines(path);
    int inside = 0;
    int outside = 0;
    for (const QPointF& p : probesAround(path)) {
        const bool expected = path.contains(p);
        // Told from the hull before any row is asked.
        if (!scanlines.mayContain(p)) {
            ASSERT_FALSE(expected) << "told outside at " << p.x() << ", " << p.y();
        }
        ASSERT_EQ(scanlines.contains(p), expected) << "at " << p.x() << ", " << p.y();
        // Asked again, from the kept row.
        ASSERT_EQ(scanlines.contains(p), expected) << "again at " << p.x() << ", " << p.y();
        (expected ? inside : outside) += 1;
    }
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);
}

TEST(OutlineScanlinesTest, EveryVanelOutlineAnswersAsItsPath)
{
    const double angles[] = {0, 0.7, 3 * std::numbers::pi / 5, 2.9, -1.3};
    for (const FlowerKind kind : FlowerKind::allCases()) {
        for (const int siblings : {5, 12, 30}) {
            for (const double angle : angles) {
                for (const double length : {14.0, 58.6, 137.0}) {
                    SCOPED_TRACE(testing::Message() << kind.rawValue().toStdString() << " siblings " << siblings
                                                    << " angle " << angle << " length " << length);
                    // As the fit places it (at the origin) and as a ring does (around its point).
                    for (const QPointF corner : {QPointF(0, 0), QPointF(311.25, 287.5)}) {
                        QPainterPath path = SingleVanelShape(kind, siblings, angle)
                                                .path(QRectF(corner, QSizeF(length, length)));
                        path.setFillRule(Qt::WindingFill);
                        expectSameAnswers(path);
                    }
                }
            }
        }
    }
}

// The hull hugs a vanel's outline: of the points within its bounds that lie
// outside it, most are told so without a row.
TEST(OutlineScanlinesTest, TheHullTellsMostPointsOutsideAVanelWithinItsBounds)
{
    for (const FlowerKind kind : FlowerKind::allCases()) {
        SCOPED_TRACE(kind.rawValue().toStdString());
        QPainterPath path = SingleVanelShape(kind, 5, 0.7).path(QRectF(0, 0, 58.6, 58.6));
        path.setFillRule(Qt::WindingFill);
        const OutlineScanlines scanlines(path);
        int outsideInBounds = 0;
        int told = 0;
        for (const QPointF& p : probesAround(path)) {
            if (!path.controlPointRect().contains(p) || path.contains(p))
                continue;
            ++outsideInBounds;
            told += !scanlines.mayContain(p);
        }
        ASSERT_GT(outsideInBounds, 0);
        EXPECT_GT(told * 2, outsideInBounds);
    }
}

TEST(OutlineScanlinesTest, FillRulesHolesAndOpenOutlinesAnswerAsTheirPath)
{
    QPainterPath holed;
    holed.addRect(0, 0, 100, 80);
    holed.addEllipse(20, 15, 50, 40);
    QPainterPath holedWinding = holed;
    holedWinding.setFillRule(Qt::WindingFill);
    // Left open: the test closes it with a straight line, as QPainterPath does.
    QPainterPath open;
    open.moveTo(0, 0);
    open.cubicTo(80, -30, 120, 60, 40, 90);
    open.lineTo(10, 50);
    QPainterPath twoOpen = open;
    twoOpen.moveTo(200, 10);
    twoOpen.lineTo(260, 40);
    twoOpen.lineTo(210, 70);
    QPainterPath crossing;
    crossing.moveTo(0, 0);
    crossing.lineTo(100, 100);
    crossing.lineTo(100, 0);
    crossing.lineTo(0, 100);
    crossing.closeSubpath();
    for (const QPainterPath& path : {holed, holedWinding, open, twoOpen, crossing}) {
        SCOPED_TRACE(testing::Message() << "fill " << path.fillRule() << " elements " << path.elementCount());
        expectSameAnswers(path);
    }
}

TEST(OutlineScanlinesTest, AnEmptyOutlineHoldsNothing)
{
    const OutlineScanlines empty{QPainterPath()};
    EXPECT_FALSE(empty.contains(QPointF(0, 0)));
    QPainterPath point;
    point.moveTo(5, 5);
    EXPECT_FALSE(OutlineScanlines(point).contains(QPointF(5, 5)));
}

} // namespace
