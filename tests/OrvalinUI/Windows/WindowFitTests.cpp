/*
 * Checks the arithmetic that sizes a window to its content and keeps it on the visible screen,
 * using plain rectangles and no real window.
 */
#include "OrvalinUI/Windows/WindowFit.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFitTest, OpeningHeightLeavesEightyPointsOfTheVisibleHeight)
{
    struct Case {
        double ideal;
        double visibleHeight;
        double expected;
    };
    // On 700 visible points the limit is 700 - 80 = 620, below the ideal 640; at 720 the limit is
    // exactly 640, so the ideal fits.
    for (const Case& c : {Case{640, 700, 620}, Case{640, 1000, 640}, Case{640, 720, 640}, Case{900, 500, 420}})
        EXPECT_DOUBLE_EQ(WindowFit::openingHeight(c.ideal, QRectF(0, 30, 1440, c.visibleHeight)), c.expected)
            << c.ideal << " on " << c.visibleHeight;
}

TEST(WindowFitTest, GrownKeepsTheContentWithinItsBoundsAndTheWindowOnScreen)
{
    // The visible part of the screen runs from y 25 down to y 900; the
    // window's chrome is 30 high (500 frame, 470 content).
    const QRectF visible(0, 25, 1440, 875);
    struct Case {
        const char* name;
        QRectF frame;
        double change;
        double minimum;
        QRectF expected;
    };
    // The minimum applies to the content, so 200 gives a frame of 230. Growing by 1000 stops at
    // 875 - 40 = 835, and the top moves to 900 - 835 = 65. A minimum of 900 gives 930, putting the
    // top at -30.
    const Case cases[]{
        {"grows downwards, top kept", {100, 100, 600, 500}, 100, 200, {100, 100, 600, 600}},
        {"shrinks, top kept", {100, 100, 600, 500}, -100, 200, {100, 100, 600, 400}},
        {"never below the minimum", {100, 100, 600, 500}, -500, 200, {100, 100, 600, 230}},
        {"at most the visible height less 40, moved up to stay on screen",
         {100, 100, 600, 500}, 1000, 200, {100, 65, 600, 835}},
        {"a minimum taller than the screen wins and rests on the bottom",
         {100, 100, 600, 500}, 0, 900, {100, -30, 600, 930}},
        {"a top above the visible area comes down to it", {100, 0, 600, 500}, 0, 200, {100, 25, 600, 500}},
    };
    for (const Case& c : cases) {
        const QRectF result = WindowFit::grown(c.frame, c.frame.height() - 30, c.change, c.minimum, visible);
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

} // namespace
