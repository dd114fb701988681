#include "OrvalinUI/Ring/SoftShadow.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>
#include <QTransform>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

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

// A turned shape's shadow is its upright shadow turned, blurred once: as
// dark, and where the shape's own shadow lies, whatever the turn and scale,
// kept or not.
TEST(SoftShadowTest, AnUprightShadowTurnedIsTheTurnedShapesShadow)
{
    QPainterPath petal;
    petal.moveTo(0, -40);
    petal.cubicTo(20, -30, 14, 10, 0, 40);
    petal.cubicTo(-14, 10, -20, -30, 0, -40);
    const QPointF pivot(3, 5);
    const SoftShadow shadow(QColor(0, 0, 0, 200), 10, QPointF(0, 3));
    // The last two cover the same pixels, but blurred at different scales.
    const std::vector<std::pair<double, double>> sizesAndScales{{1, 1}, {1, 1.5}, {2, 1}, {1, 2}};
    for (const auto& [size, scale] : sizesAndScales) {
        const QPainterPath upright = QTransform::fromScale(size, size).map(petal).translated(pivot);
        for (const double radians : {0.0, 0.4, 1.9, -2.6}) {
            SCOPED_TRACE(testing::Message() << "size " << size << ", scale " << scale << ", turn " << radians);
            QTransform turn;
            turn.translate(pivot.x(), pivot.y());
            turn.rotateRadians(radians);
            turn.translate(-pivot.x(), -pivot.y());
            const auto cast = [&](const std::function<void(QPainter&)>& paint) {
                return ViewRender::painting(QSize(300, 300), [&](QPainter& painter) {
                    painter.translate(150.3, 140.6);
                    painter.scale(scale, scale);
                    paint(painter);
                });
            };
            const QImage exact = cast([&](QPainter& painter) { shadow.paint(painter, turn.map(upright)); });
            const QImage turned =
                cast([&](QPainter& painter) { shadow.paintTurned(painter, upright, pivot, radians); });
            int largest = 0;
            long total = 0;
            for (int y = 0; y < exact.height(); ++y)
                for (int x = 0; x < exact.width(); ++x) {
                    const int apart = std::abs(qAlpha(exact.pixel(x, y)) - qAlpha(turned.pixel(x, y)));
                    largest = std::max(largest, apart);
                    total += qAlpha(exact.pixel(x, y));
                }
            EXPECT_GT(total, 0);
            // Turning the blurred pixels blurs them a little more: 4 % of the
            // colour's alpha at most.
            EXPECT_LE(largest, 8) << "the turned shadow lies elsewhere or is shaped otherwise";
        }
    }
}
