#include "OrvalinUI/Ring/UprightShadows.h"

#include <gtest/gtest.h>

namespace {

UprightShadows::Key keyOf(int i)
{
    QPainterPath shape;
    shape.addRect(0, 0, 10 + i, 10);
    return {shape, qRgba(0, 0, 0, 56), 10, 1};
}

UprightShadows::Shadow megabyte()
{
    // 512 by 512 pixels of four bytes.
    QImage image(512, 512, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    return {image, QRect(-2, -2, 512, 512)};
}

} // namespace

// Bounded in bytes; what was used last stays, what was used longest ago goes.
TEST(UprightShadowsTest, KeepsTheMostRecentlyUsedWithinItsBytes)
{
    UprightShadows shadows;
    for (int i = 0; i < 4; ++i)
        shadows.keep(keyOf(i), megabyte());
    ASSERT_TRUE(shadows.find(keyOf(0)));
    shadows.keep(keyOf(4), megabyte());

    EXPECT_LE(shadows.keptBytes(), UprightShadows::byteLimit);
    EXPECT_TRUE(shadows.find(keyOf(0))) << "the one just used went";
    EXPECT_FALSE(shadows.find(keyOf(1))) << "the one used longest ago stayed";
    EXPECT_TRUE(shadows.find(keyOf(4)));
    EXPECT_EQ(shadows.find(keyOf(4))->area, QRect(-2, -2, 512, 512));
}

// Two threads that missed the same shadow at once keep it once.
TEST(UprightShadowsTest, KeepsAShadowOnce)
{
    UprightShadows shadows;
    shadows.keep(keyOf(0), megabyte());
    shadows.keep(keyOf(0), megabyte());
    EXPECT_EQ(shadows.keptBytes(), megabyte().image.sizeInBytes());
}
