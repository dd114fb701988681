/*
 * Paints glass shapes into small images and judges them by their pixels: translucent fill, shadow,
 * rim and the orange ring of a highlight. The tests share one canvas and one default shape, so the
 * fixed pixel positions they read follow from that geometry.
 */
#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/Ring/GlassMetrics.h"
#include "OrvalinUI/Ring/GlassPainter.h"
#include "tests/Support/ViewRender.h"

#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

const QSize canvas(160, 100);
// Covers x from 30 to 130 and y from 30 to 70, leaving 30 pixels around it for the shadow and
// putting its middle at (80, 50).
const QRectF shape(30, 30, 100, 40);

QImage glass(bool highlighted, const QRectF& rect = shape)
{
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(236, 236, 236));
    return ViewRender::painting(canvas, [&](QPainter& painter) {
        QPainterPath outline;
        outline.addRoundedRect(rect, 12, 12);
        GlassPainter::paint(painter, outline, highlighted, palette);
    });
}

bool isOrangeish(QRgb pixel)
{
    const QColor colour = QColor::fromRgba(pixel);
    // Faint pixels are left out by the alpha limit, and grey ones by asking for red well above
    // green and green above blue.
    return colour.alpha() > 150 && colour.red() > colour.green() + 40 && colour.green() > colour.blue();
}

int orangePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += isOrangeish(image.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

TEST(GlassPainterTest, IsATranslucentFillWithAShadowBelowIt)
{
    const QImage plain = glass(false);
    ViewRender::savePng(plain, QStringLiteral("glass-plain"));

    const QColor inside = QColor::fromRgba(plain.pixel(80, 50));
    EXPECT_GT(inside.alpha(), 140) << "the fill";
    EXPECT_LT(inside.alpha(), 255) << "but not opaque: the desktop shows through";

    // The shadow falls below the shape, more than above it, and fades with distance.
    const int below = qAlpha(plain.pixel(80, 73));
    // Row 27 lies 3 above the top edge at 30, as row 73 lies 3 below the bottom edge at 70, so the
    // two compare at equal distance.
    const int above = qAlpha(plain.pixel(80, 27));
    EXPECT_GT(below, above);
    EXPECT_GT(below, 0);
    // The row read is 75 plus the reach, which is on the 100-high canvas as long as the reach
    // stays below 25.
    EXPECT_EQ(qAlpha(plain.pixel(80, 70 + int(GlassMetrics::shadowReach) + 5)), 0);

    // The rim is brighter at the top than at the bottom.
    const QColor top = QColor::fromRgba(plain.pixel(80, 30));
    const QColor bottom = QColor::fromRgba(plain.pixel(80, 69));
    EXPECT_GT(top.lightness(), bottom.lightness());
}

TEST(GlassPainterTest, HighlightAddsTheOrangeRingAndNothingElse)
{
    const QImage plain = glass(false);
    const QImage ringed = glass(true);
    ViewRender::savePng(ringed, QStringLiteral("glass-highlighted"));

    EXPECT_EQ(orangePixels(plain), 0);
    EXPECT_GT(orangePixels(ringed), 200);
    // The ring sits on the outline: the middle of the surface is untouched.
    EXPECT_EQ(ringed.pixel(80, 50), plain.pixel(80, 50));
    // Equal bounds mean the ring stays within what the shadow already covers.
    EXPECT_EQ(ViewRender::coveredBounds(ringed), ViewRender::coveredBounds(plain));
}

TEST(GlassPainterTest, AnEmptyOutlineDrawsNothing)
{
    // Highlighted on purpose: neither shadow, fill nor ring may appear when one side is zero.
    EXPECT_EQ(ViewRender::coveredPixels(glass(true, QRectF(30, 30, 0, 40))), 0);
    EXPECT_EQ(ViewRender::coveredPixels(glass(true, QRectF(30, 30, 100, 0))), 0);
}

TEST(GlassPainterTest, ACircleIsCutToTheSmallerSide)
{
    QPalette palette;
    const QImage image = ViewRender::painting(canvas, [&](QPainter& painter) {
        GlassPainter::paintCircle(painter, QRectF(40, 20, 80, 60), true, palette);
    });
    ViewRender::savePng(image, QStringLiteral("glass-circle"));
    // 60 across, centred on (80, 50); the shadow spreads beyond but the orange does not.
    EXPECT_TRUE(isOrangeish(image.pixel(80, 20)) || isOrangeish(image.pixel(80, 21)));
    // The circle spans x from 50 to 110, so 45 is inside the given rectangle but outside the
    // circle.
    EXPECT_FALSE(isOrangeish(image.pixel(45, 50)));
    EXPECT_TRUE(isOrangeish(image.pixel(50, 50)) || isOrangeish(image.pixel(51, 50)));
}

} // namespace
