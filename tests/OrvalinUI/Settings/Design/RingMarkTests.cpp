/*
 * Checks the flower's place in the mark in two steps: first the numbers from the static
 * flowerSquare, then the pixels of marks rendered at 200 by 200. The second test measures the
 * painted bounds against flowerSquare itself, so it relies on the first one to prove that the
 * square has the right size.
 */
#include "OrvalinUI/Settings/Design/RingMark.h"

#include "tests/Support/ViewRender.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const Bloom daisyBloom{FlowerKind::daisy, FlowerTint::orange};

// The most opaque pixel's alpha.
int markAlpha(const QImage& image)
{
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, qAlpha(image.pixel(x, y)));
    }
    return strongest;
}

TEST(RingMarkTest, TheFlowerTakesItsShareOfTheSquareInTheMiddle)
{
    // The expected sides are 0.7 of the diameter, or 0.82 when spread: 40 gives 28 and 32.8, 100
    // gives 70 and 82. Two diameters show that the flower scales with the mark instead of keeping
    // a fixed margin.
    const struct {
        double diameter;
        bool spread;
        double flower;
    } cases[] = {{40, false, 28}, {40, true, 32.8}, {100, false, 70}, {100, true, 82}};
    for (const auto& c : cases) {
        const QRectF flower = RingMark::flowerSquare(QRectF(0, 0, c.diameter, c.diameter), c.spread);
        EXPECT_NEAR(flower.width(), c.flower, 1e-9) << c.diameter << ' ' << c.spread;
        EXPECT_NEAR(flower.height(), c.flower, 1e-9);
        EXPECT_EQ(flower.center(), QPointF(c.diameter / 2, c.diameter / 2));
    }
    EXPECT_EQ(RingMark(40, false, false, daisyBloom).size(), QSize(40, 40));
}

// Drawn large so that the flower's edge is well inside the pixel grid. How
// much of its square the flower's own outline fills is the flower drawing's
// business; the mark decides the square.
TEST(RingMarkTest, DrawsTheFlowerInItsSquareOnlyAndFaintWhenDimmed)
{
    const struct {
        bool spread;
        const char* name;
    } cases[] = {{false, "ring-mark"}, {true, "ring-mark-spread"}};
    std::vector<QRect> drawn;
    for (const auto& c : cases) {
        RingMark mark(200, c.spread, false, daisyBloom);
        const QImage image = ViewRender::widget(mark, mark.size());
        ViewRender::savePng(image, QString::fromUtf8(c.name));
        const QRect bounds = ViewRender::coveredBounds(image, 8);
        const QRectF square = RingMark::flowerSquare(QRectF(0, 0, 200, 200), c.spread);
        EXPECT_TRUE(square.adjusted(-1, -1, 1, 1).contains(QRectF(bounds))) << c.name;
        EXPECT_GT(bounds.width(), square.width() * 0.8) << c.name;
        EXPECT_NEAR(QRectF(bounds).center().x(), 100, 2) << c.name;
        EXPECT_NEAR(QRectF(bounds).center().y(), 100, 2) << c.name;
        EXPECT_EQ(markAlpha(image), 255) << c.name;
        drawn.push_back(bounds);
    }
    // Dividing the two widths cancels the unknown part of the square that the outline fills, which
    // leaves 164 / 140, about 1.17. The order of the cases matters: drawn[0] is the plain mark and
    // drawn[1] the spread one.
    EXPECT_NEAR(double(drawn[1].width()) / drawn[0].width(), 0.82 / 0.7, 0.02);

    RingMark dimmed(200, false, true, daisyBloom);
    const QImage faint = ViewRender::widget(dimmed, dimmed.size());
    ViewRender::savePng(faint, QStringLiteral("ring-mark-dimmed"));
    // 0.35 * 255 is 89.25, so a strongest alpha from 88 to 91 passes.
    EXPECT_NEAR(markAlpha(faint), 0.35 * 255, 2);
}

} // namespace
