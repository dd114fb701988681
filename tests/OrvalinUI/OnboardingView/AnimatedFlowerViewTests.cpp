/*
 * Checks the easing curve and the flower view that moves from one look to another along it. The
 * tests never wait for real time: they set the animation's clock by hand, render the view at that
 * moment, and compare the picture with still renderings of the looks. The pixel helpers turn those
 * comparisons into counts and largest differences, so that small rounding is tolerated while a
 * wrong look is not.
 */
#include "OrvalinUI/OnboardingView/AnimatedFlowerView.h"
#include "OrvalinUI/Widgets/EaseInOut.h"
#include "tests/Support/ViewRender.h"

#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Pictures compared with each other are rendered at this size, since the helpers walk both with
// one set of bounds. It gives 22500 pixels, against which the thresholds of 1000 and 2000 are to
// be read.
const QSize side(150, 150);
const Bloom oldLook{FlowerKind::rose, FlowerTint::red};
const Bloom newLook{FlowerKind::sunflower, FlowerTint::blue};

QImage still(const Bloom& bloom)
{
    // A fresh view that has never moved serves as the reference for how a look is drawn at rest.
    FlowerView view(bloom);
    return ViewRender::widget(view, side);
}

QImage drawn(AnimatedFlowerView& view)
{
    return ViewRender::widget(view, side);
}

int channelGap(QRgb a, QRgb b)
{
    // The widest of the four channel differences decides: (10, 20, 30, 255) against (10, 60, 25,
    // 255) gives 40. Alpha counts like a colour, so a see-through pixel differs from an opaque one
    // of the same colour.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// The largest difference of any channel of any pixel.
int largestGap(const QImage& a, const QImage& b)
{
    int gap = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            gap = std::max(gap, channelGap(a.pixel(x, y), b.pixel(x, y)));
    return gap;
}

int pixelsApart(const QImage& a, const QImage& b, int byMoreThan)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += channelGap(a.pixel(x, y), b.pixel(x, y)) > byMoreThan ? 1 : 0;
    return count;
}

bool within(int value, int a, int b, int slack)
{
    // The two ends may come in either order, as a channel can rise or fall between looks. With
    // ends 200 and 103 and a slack of 2, values from 101 to 202 pass.
    return value >= std::min(a, b) - slack && value <= std::max(a, b) + slack;
}

// Every channel of every pixel lies between the two pictures' own.
int pixelsOutside(const QImage& mixed, const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < mixed.height(); ++y)
        for (int x = 0; x < mixed.width(); ++x) {
            const QRgb m = mixed.pixel(x, y), p = a.pixel(x, y), q = b.pixel(x, y);
            // All four channels must fit at once; the slack of 2 allows for rounding in the blend.
            const bool between = within(qRed(m), qRed(p), qRed(q), 2) && within(qGreen(m), qGreen(p), qGreen(q), 2)
                && within(qBlue(m), qBlue(p), qBlue(q), 2) && within(qAlpha(m), qAlpha(p), qAlpha(q), 2);
            count += between ? 0 : 1;
        }
    return count;
}

TEST(EaseInOutTest, StartsAndEndsSlowlyAndIsHalfWayAtHalfTime)
{
    EXPECT_DOUBLE_EQ(EaseInOut::value(0), 0);
    EXPECT_DOUBLE_EQ(EaseInOut::value(1), 1);
    EXPECT_NEAR(EaseInOut::value(0.5), 0.5, 1e-3);
    EXPECT_LT(EaseInOut::value(0.1), 0.05);
    EXPECT_GT(EaseInOut::value(0.9), 0.95);
    // The curve is symmetric about its middle: the value at 0.1 and the value at 0.9 add up to 1.
    for (double t : {0.1, 0.25, 0.4})
        EXPECT_NEAR(EaseInOut::value(t) + EaseInOut::value(1 - t), 1, 1e-3) << t;
    EXPECT_EQ(EaseInOut::milliseconds(0.25), 250);
    // A negative duration becomes 0 instead of reaching the animation, which takes no negative
    // time.
    EXPECT_EQ(EaseInOut::milliseconds(-1), 0);
}

TEST(AnimatedFlowerViewTest, MovesFromTheOldLookThroughABlendToTheNew)
{
    AnimatedFlowerView view(oldLook);
    // Rendered once before the move, so that the view already has its size and has drawn the old
    // look.
    drawn(view);
    view.animateTo(newLook, 0.25);
    QVariantAnimation& animation = view.animation();
    EXPECT_EQ(animation.duration(), 250);
    // The view names its target look as soon as the move begins, not when it ends.
    EXPECT_EQ(view.bloom(), newLook);

    animation.setCurrentTime(0);
    const QImage start = drawn(view);
    // 50 of 250 ms would be exactly 0.2 on a straight line, so a value below that shows the slow
    // start.
    animation.setCurrentTime(50);
    EXPECT_LT(view.progress(), 0.2) << "eased in, not linear";
    animation.setCurrentTime(125);
    EXPECT_NEAR(view.progress(), 0.5, 0.01);
    const QImage middle = drawn(view);
    // Reaching the full duration stops a Qt animation, so no event loop is needed to finish the
    // move.
    animation.setCurrentTime(250);
    EXPECT_FALSE(view.isAnimating());
    const QImage end = drawn(view);
    ViewRender::savePng(start, QStringLiteral("flower-move-0"));
    ViewRender::savePng(middle, QStringLiteral("flower-move-50"));
    ViewRender::savePng(end, QStringLiteral("flower-move-100"));

    const QImage before = still(oldLook), after = still(newLook);
    ASSERT_GT(pixelsApart(before, after, 40), 2000) << "the two looks must differ for the test to mean anything";
    EXPECT_LE(largestGap(start, before), 1);
    EXPECT_LE(largestGap(end, after), 1);
    // No pixel of the middle picture may leave the range between the two looks, which rules out a
    // dip towards transparent or a flash of another colour.
    EXPECT_EQ(pixelsOutside(middle, before, after), 0);
    // Being in between is not enough, since either look alone would pass that check; the middle
    // must also differ clearly from both.
    EXPECT_GT(pixelsApart(middle, before, 20), 1000);
    EXPECT_GT(pixelsApart(middle, after, 20), 1000);
}

TEST(AnimatedFlowerViewTest, TheBlendStaysOpaqueWhereBothLooksAre)
{
    const QImage before = still(oldLook), after = still(newLook);
    // Painting one half-transparent picture over the other would leave an alpha of about 191 (0.5
    // + 0.5 × 0.5 of 255) where both are opaque. The crossfade has to keep it at 254 or more.
    const QImage mixed = AnimatedFlowerView::crossfade(before, after, 0.5);
    int bothOpaque = 0;
    for (int y = 0; y < mixed.height(); ++y)
        for (int x = 0; x < mixed.width(); ++x) {
            if (qAlpha(before.pixel(x, y)) < 255 || qAlpha(after.pixel(x, y)) < 255)
                continue;
            ++bothOpaque;
            EXPECT_GE(qAlpha(mixed.pixel(x, y)), 254) << x << "," << y;
        }
    // Without this count the loop would pass even if the two looks shared no opaque pixel.
    EXPECT_GT(bothOpaque, 1000);
}

TEST(AnimatedFlowerViewTest, AMoveInTheMiddleOfAnotherSetsOutFromWhatIsShown)
{
    AnimatedFlowerView view(oldLook);
    drawn(view);
    view.animateTo(newLook, 0.25);
    view.animation().setCurrentTime(125);
    const QImage halfway = drawn(view);

    const Bloom third{FlowerKind::tulip, FlowerTint::green};
    view.animateTo(third, 0.25);
    view.animation().setCurrentTime(0);
    // The first frame of the second move must match the blend that was on screen, not either of
    // the two looks it was mixed from; otherwise the flower would jump.
    EXPECT_LE(largestGap(drawn(view), halfway), 1);
    view.animation().setCurrentTime(250);
    EXPECT_LE(largestGap(drawn(view), still(third)), 1);
}

TEST(AnimatedFlowerViewTest, WithoutADurationTheLookSwitchesAtOnce)
{
    for (double seconds : {0.0, -1.0}) {
        AnimatedFlowerView view(oldLook);
        drawn(view);
        // Stopped halfway on purpose: the switch below has a running animation to end and a
        // blended picture to replace.
        view.animateTo(newLook, 0.25);
        view.animation().setCurrentTime(125);
        // A switch also ends a move under way.
        view.animateTo(newLook, seconds);
        EXPECT_FALSE(view.isAnimating()) << seconds;
        EXPECT_EQ(view.animation().state(), QAbstractAnimation::Stopped) << seconds;
        EXPECT_LE(largestGap(drawn(view), still(newLook)), 1) << seconds;
    }
}

} // namespace
