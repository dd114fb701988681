#include "OrvalinUI/Ring/DrawnArea.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr QSize window(240, 200);

std::vector<QPainterPath> sampleShapes()
{
    QPainterPath disc;
    disc.addEllipse(QRectF(20.3, 30.7, 41.2, 41.2));
    QPainterPath turned;
    turned.addRect(QRectF(-30, -6, 60, 12));
    turned = QTransform().translate(150, 60).rotate(33).map(turned);
    QPainterPath petal;
    petal.moveTo(120, 180);
    petal.cubicTo(80, 140, 110, 100, 120, 96);
    petal.cubicTo(130, 100, 160, 140, 120, 180);
    // A narrow one, and one reaching past the window's edge.
    QPainterPath narrow;
    narrow.addRect(QRectF(200.2, 100, 2.6, 60));
    QPainterPath edge;
    edge.addEllipse(QRectF(-15, 150, 40, 40));
    return {disc, turned, petal, narrow, edge};
}

QImage painted(const std::vector<QPainterPath>& shapes, bool antialiased)
{
    QImage image(window, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPainterPath& shape : shapes)
        painter.drawPath(shape);
    return image;
}

QRegion areaOf(const std::vector<QPainterPath>& shapes)
{
    DrawnArea area;
    area.start(window);
    for (const QPainterPath& shape : shapes)
        area.add(shape);
    return area.region();
}

} // namespace

// A window cut to the area keeps what the shapes' antialiased fill covers
// solidly and none of the faint edge around it, which shows dark over
// nothing.
TEST(DrawnAreaTest, HoldsWhatTheShapesCoverSolidlyAndNoFaintEdge)
{
    const std::vector<QPainterPath> shapes = sampleShapes();
    const QRegion area = areaOf(shapes);
    EXPECT_TRUE(QRect(QPoint(), window).contains(area.boundingRect()));
    const QImage drawn = painted(shapes, true);
    int solidOutside = 0;
    int faintInside = 0;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            const int alpha = qAlpha(drawn.pixel(x, y));
            const bool inside = area.contains(QPoint(x, y));
            solidOutside += alpha > 160 && !inside;
            faintInside += alpha < 96 && inside;
        }
    }
    EXPECT_EQ(solidOutside, 0);
    EXPECT_EQ(faintInside, 0);
    EXPECT_GT(area.boundingRect().width(), window.width() / 2);
}

std::vector<QPainterPath> manyDots()
{
    std::vector<QPainterPath> dots;
    for (int i = 0; i < 900; ++i) {
        QPainterPath dot;
        dot.addEllipse(QPointF(std::fmod(i * 37.3, 250.0) - 5, std::fmod(i * 23.9, 210.0) - 5), 1.2 + i % 4,
                       0.8 + i % 3);
        dots.push_back(dot);
    }
    return dots;
}

// Exactly the pixels the shapes fill, found plainly pixel by pixel: also for
// runs that begin, end or pass where a row's pixels are split into words, and
// for shapes enough to be shared out among the cores.
TEST(DrawnAreaTest, IsThePixelsTheShapesFill)
{
    std::vector<QPainterPath> few = sampleShapes();
    for (const double x : {61.0, 63.2, 64.0, 126.5, 190.0}) {
        QPainterPath bar;
        bar.addRect(QRectF(x, 8 + x / 8, 1.4 + x / 64, 5));
        few.push_back(bar);
    }
    std::vector<QPainterPath> many = few;
    for (QPainterPath& dot : manyDots())
        many.push_back(dot);

    for (const std::vector<QPainterPath>* shapes : {&few, &many}) {
        const QImage filled = painted(*shapes, false);
        const QRegion area = areaOf(*shapes);
        int wrong = 0;
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x)
                wrong += area.contains(QPoint(x, y)) != (qAlpha(filled.pixel(x, y)) > 0);
        EXPECT_EQ(wrong, 0) << shapes->size() << " shapes";
        EXPECT_FALSE(area.isEmpty());
    }
}

// An image counts where it is not clear, drawn stretched into its target,
// beside the shapes: the clear pixels of its box are left out.
TEST(DrawnAreaTest, HoldsWhatAnImageDrawsAndNotItsClearPixels)
{
    QImage ring(16, 16, QImage::Format_ARGB32);
    ring.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8); d >= 16 && d < 49)
                ring.setPixel(x, y, qRgba(0, 0, 0, 255));
    QPainterPath disc;
    disc.addEllipse(QRectF(20, 20, 30, 30));
    const QRectF target(100.4, 60.2, 32, 32);
    DrawnArea area;
    area.start(window);
    area.add(disc);
    area.add(ring, target);
    const QRegion found = area.region();

    QImage expected(window, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    QPainter painter(&expected);
    painter.drawImage(target, ring);
    painter.end();
    int wrong = 0;
    int drawn = 0;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            if (x < 90)
                continue;
            const bool paints = qAlpha(expected.pixel(x, y)) > 0;
            drawn += paints;
            wrong += found.contains(QPoint(x, y)) != paints;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(drawn, 300);
    EXPECT_FALSE(found.contains(target.center().toPoint())) << "the ring's clear middle";
    EXPECT_FALSE(found.contains(target.topLeft().toPoint() + QPoint(1, 1))) << "the box's clear corner";
    EXPECT_TRUE(found.contains(QPoint(35, 35)));
}

// The region read from the mask is a sound one: shapes taken together give
// what each gives on its own, joined.
TEST(DrawnAreaTest, ShapesTogetherGiveTheirAreasJoined)
{
    std::vector<QPainterPath> shapes = sampleShapes();
    // Overlapping and abutting ones besides.
    for (int i = 0; i < 12; ++i) {
        QPainterPath dot;
        dot.addEllipse(QPointF(30 + 13.5 * i, 110 + (i % 3) * 4), 6, 6);
        shapes.push_back(dot);
    }
    QRegion joined;
    for (const QPainterPath& shape : shapes)
        joined += areaOf({shape});
    const QRegion together = areaOf(shapes);
    EXPECT_TRUE((together ^ joined).isEmpty());
    EXPECT_FALSE(together.isEmpty());
    EXPECT_EQ(together.boundingRect(), joined.boundingRect());
}

// Kept buffers hold nothing of the area before: a smaller area found after a
// larger one is what it is found alone.
TEST(DrawnAreaTest, AnAreaFoundAfterAnotherIsItsOwn)
{
    const std::vector<QPainterPath> shapes = sampleShapes();
    DrawnArea area;
    area.start(window);
    for (const QPainterPath& shape : shapes)
        area.add(shape);
    const QRegion large = area.region();
    area.start(QSize(120, 120));
    area.add(shapes.front());
    const QRegion small = area.region();
    EXPECT_TRUE((small ^ areaOf({shapes.front()})).isEmpty());
    EXPECT_NE(small, large);
}

TEST(DrawnAreaTest, NoShapesOrEmptyOnesCoverNothing)
{
    EXPECT_TRUE(areaOf({}).isEmpty());
    EXPECT_TRUE(areaOf({QPainterPath()}).isEmpty());
    QPainterPath away;
    away.addRect(QRectF(500, 500, 20, 20));
    EXPECT_TRUE(areaOf({away}).isEmpty());
}
