#include "OrvalinUI/AppIcon/AppIconCache.h"
#include "OrvalinUI/AppIcon/AppIconMark.h"
#include "OrvalinUI/AppIcon/DockIconView.h"
#include "tests/Support/ViewRender.h"

#include <QApplication>
#include <QIcon>

#include <gtest/gtest.h>

namespace {

TEST(DockIconViewTest, PlateCornerFlowerAndShadowFollowTheSide)
{
    struct Case {
        double side;
        double plate;
        double corner;
        double flower;
        double shadowRadius;
        double shadowOffset;
    };
    const Case cases[] = {
        {1024, 824, 185.4, 708.64, 20.48, 12.288},
        {512, 412, 92.7, 354.32, 10.24, 6.144},
        {64, 51.5, 11.5875, 44.29, 1.28, 0.768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        const DockIconView::Geometry shape = DockIconView::geometry(c.side);
        EXPECT_NEAR(shape.plate.width(), c.plate, 1e-9);
        EXPECT_NEAR(shape.plate.height(), c.plate, 1e-9);
        EXPECT_NEAR(shape.cornerRadius, c.corner, 1e-9);
        EXPECT_NEAR(shape.flower.width(), c.flower, 1e-9);
        EXPECT_NEAR(shape.shadowRadius, c.shadowRadius, 1e-9);
        EXPECT_NEAR(shape.shadowOffsetY, c.shadowOffset, 1e-9);
        // Plate and flower are centred in the square.
        EXPECT_EQ(shape.plate.center(), QPointF(c.side / 2, c.side / 2));
        EXPECT_EQ(shape.flower.center(), QPointF(c.side / 2, c.side / 2));
    }
}

TEST(DockIconViewTest, DrawsTheFlowerOnALightPlate)
{
    const Bloom bloom{FlowerKind::daisy, FlowerTint::graphite};
    const QImage icon = DockIconView::render(bloom.showcase(), 256);
    ViewRender::savePng(icon, QStringLiteral("dock-icon"));

    ASSERT_EQ(icon.size(), QSize(256, 256));
    const DockIconView::Geometry shape = DockIconView::geometry(256);
    // The plate's corner region inside the rounding is light and opaque.
    const QColor plateNearEdge = icon.pixelColor(128, int(shape.plate.top()) + 3);
    EXPECT_EQ(plateNearEdge.alpha(), 255);
    EXPECT_GT(plateNearEdge.lightness(), 220);
    // The square's very corner lies outside the rounded plate and its shadow.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_LT(qAlpha(icon.pixel(int(shape.plate.left()) + 2, int(shape.plate.top()) + 2)), 255);
    // The flower differs from the bare plate at the centre.
    EXPECT_LT(icon.pixelColor(128, 128).lightness(), 220);
}

TEST(AppIconCacheTest, DrawsOncePerBloom)
{
    AppIconCache cache;
    const Bloom daisy{FlowerKind::daisy, FlowerTint::graphite};
    Bloom other = daisy.showcase();
    ASSERT_NE(other, daisy);

    const QImage first = cache.icon(daisy);
    ASSERT_EQ(first.size(), QSize(AppIconCache::side, AppIconCache::side));
    // A second reading with the same bloom hands back the very same drawing.
    EXPECT_EQ(cache.icon(daisy).cacheKey(), first.cacheKey());

    const QImage changed = cache.icon(other);
    EXPECT_NE(changed.cacheKey(), first.cacheKey());
    EXPECT_NE(changed, first);
    EXPECT_EQ(cache.icon(other).cacheKey(), changed.cacheKey());
    // Back to the first bloom: drawn again, and the same picture as before.
    EXPECT_EQ(cache.icon(daisy), first);
}

TEST(AppIconMarkTest, ShowsTheAppsCurrentIconAtItsSize)
{
    const QIcon before = QApplication::windowIcon();
    AppIconMark mark(48);
    EXPECT_EQ(mark.size(), QSize(48, 48));

    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(DockIconView::render(Bloom::default_, 256))));
    const QImage drawn = ViewRender::widget(mark, QSize(48, 48));
    QApplication::setWindowIcon(before);

    ViewRender::savePng(drawn, QStringLiteral("app-icon-mark"));
    const QRect bounds = ViewRender::coveredBounds(drawn, 200);
    // The plate fills about 80% of the square, centred.
    EXPECT_NEAR(bounds.width(), 48 * DockIconView::plate, 3);
    EXPECT_NEAR(bounds.center().x(), 24, 2);
}

} // namespace
