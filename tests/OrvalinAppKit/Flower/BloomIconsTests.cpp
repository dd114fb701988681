/*
 * Tests the flower icon by rendering it to an image and reading single pixels. They cover its size
 * and scale, the clear corners around the drawing, the one-colour form, and sides too small to
 * give an image.
 */
#include "OrvalinAppKit/Flower/BloomIcons.h"
#include "tests/Support/ViewRender.h"

#include <gtest/gtest.h>

namespace {

bool isClear(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) == 0;
}

TEST(BloomIconsTest, DrawsTheFlowerAtTwiceThePixelsOnAClearSquare)
{
    const auto image = BloomIcons::render(Bloom::default_, 18, false);
    ASSERT_TRUE(image);
    // A side of 18 at a device pixel ratio of 2 gives 36 pixels, so 35 is the last index and (18,
    // 18) is the middle.
    EXPECT_EQ(image->size(), QSize(36, 36));
    EXPECT_EQ(image->devicePixelRatio(), 2.0);
    EXPECT_TRUE(isClear(*image, 0, 0));
    EXPECT_TRUE(isClear(*image, 35, 35));
    EXPECT_FALSE(isClear(*image, 18, 18));
    ViewRender::savePng(*image, QStringLiteral("tray-icon"));

    // The same flower in one colour: every drawn pixel is black.
    const auto monochrome = BloomIcons::render(Bloom::default_, 18, true);
    ASSERT_TRUE(monochrome);
    bool drewSomething = false;
    for (int y = 0; y < monochrome->height(); ++y) {
        for (int x = 0; x < monochrome->width(); ++x) {
            const QRgb pixel = monochrome->pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            drewSomething = true;
            // None of the channels can be negative, so a sum of 0 means that all three are 0.
            ASSERT_EQ(qRed(pixel) + qGreen(pixel) + qBlue(pixel), 0) << x << "," << y;
        }
    }
    // Without this a wholly clear image would pass, as the loop skips clear pixels.
    EXPECT_TRUE(drewSomething);
    EXPECT_NE(*image, *monochrome);
}

TEST(BloomIconsTest, DrawsNothingForASideWithNoPixels)
{
    // 0.2 is positive but comes to only 0.4 pixels at twice the scale, less than one whole pixel.
    for (const double side : {0.0, -4.0, 0.2})
        EXPECT_EQ(BloomIcons::render(Bloom::default_, side, false), std::nullopt) << side;
}

} // namespace
