#include "OrvalinUI/Ring/SoftShadow.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

// The blur spreads down as far as across: the shadow of a shape that is its
// own mirror across the diagonal, cast straight down onto nothing, is that
// mirror too, pixel for pixel, and soft on every side.
TEST(SoftShadowTest, TheShadowOfADiagonallySymmetricShapeIsAsSymmetric)
{
    for (const double radius : {2.0, 10.0}) {
        SCOPED_TRACE(radius);
        // An L on whole pixels, so that filling it is exact.
        QPainterPath shape;
        shape.addRect(30, 30, 40, 10);
        shape.addRect(30, 30, 10, 40);
        shape.setFillRule(Qt::WindingFill);
        const QImage cast = ViewRender::painting(QSize(100, 100), [&](QPainter& painter) {
            SoftShadow(QColor(0, 0, 0, 200), radius, QPointF()).paint(painter, shape);
        });
        const QImage mirrored = cast.transformed(QTransform(0, 1, 1, 0, 0, 0));
        // Each pass rounds down across, then down, in that order: a level
        // apart here and there.
        int largest = 0;
        for (int y = 0; y < cast.height(); ++y)
            for (int x = 0; x < cast.width(); ++x)
                largest = std::max(largest, std::abs(qAlpha(cast.pixel(x, y)) - qAlpha(mirrored.pixel(x, y))));
        EXPECT_LE(largest, 2) << "the shadow spreads unlike across and down";
        // Soft: it fades outside the shape rather than stopping at its edge.
        EXPECT_GT(qAlpha(cast.pixel(55, 29)), 0);
        EXPECT_LT(qAlpha(cast.pixel(55, 29)), qAlpha(cast.pixel(55, 35)));
        EXPECT_GT(qAlpha(cast.pixel(55, 40)), 0);
    }
}

// Well inside what casts it, the blur keeps the mask whole: the shadow is as
// dark as its colour, to the level.
TEST(SoftShadowTest, WellInsideTheShapeTheShadowIsItsColour)
{
    for (const double radius : {2.0, 10.0}) {
        SCOPED_TRACE(radius);
        QPainterPath square;
        square.addRect(20, 20, 80, 80);
        const QImage cast = ViewRender::painting(QSize(120, 120), [&](QPainter& painter) {
            SoftShadow(QColor(0, 0, 0, 200), radius, QPointF()).paint(painter, square);
        });
        EXPECT_EQ(qAlpha(cast.pixel(60, 60)), 200);
    }
}
