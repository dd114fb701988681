/*
 * Checks the arithmetic that turns a stored anchor into a point on screen and back, and that fits
 * the closed button, the blocked pill and the open ring into a screen. Most tests run a table of
 * cases against one placement object, replacing the fake screens between cases. Two coordinate
 * systems meet here: on screens y grows upward, inside a panel it grows downward, and toPanel
 * converts between them. Expected values are written as sums where that shows how they come about.
 */
#include "OrvalinAppKit/Flower/FlowerPlacement.h"
#include "Platform/Fakes/FakeScreens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// With y growing upward, (0, 0) is this screen's lower left corner and y = 900 its top edge.
const ScreenFrame laptop{QStringLiteral("eDP-1"), QRectF(0, 0, 1440, 900)};
// To the right of the laptop, its top above the laptop's.
const ScreenFrame monitor{QStringLiteral("HDMI-1"), QRectF(1440, -180, 1920, 1080)};
constexpr double button = 46;
// Half the button and 2 points.
constexpr double margin = 25;

// The placement is built on the fake screens before they have frames, so it must look them up at
// each call; the cases rely on this when they swap frames later. GoogleTest makes a new fixture
// for each test, so changed screens don't leak into the next one.
struct FlowerPlacementTest : ::testing::Test {
    FakeScreens screens;
    FlowerPlacement placement{screens};

    void SetUp() override { screens.frames = {laptop, monitor}; }
};

TEST_F(FlowerPlacementTest, AnAnchorResolvesOnItsScreenOrTheMainOneAndStaysWhollyVisible)
{
    struct Case {
        const char* name;
        std::vector<ScreenFrame> frames;
        std::optional<size_t> mainIndex;
        ButtonAnchor anchor;
        QPointF expected;
    };
    // An anchor is a fraction of its screen, added to the screen's origin: 0.25 and 0.75 on the
    // monitor give 1440 + 480 = 1920 and -180 + 810 = 630. When the named screen is gone the same
    // fractions apply to the main one, hence 360 and 675 on the laptop. The result is then held 25
    // points inside each edge. On the 30 point wide screen the limits cross, 25 from the left and
    // 5 from the right, and the left one wins.
    const Case cases[] = {
        {"the default anchor", {laptop, monitor}, 0, ButtonAnchor::default_, {0.92 * 1440, 450}},
        {"on the second screen", {laptop, monitor}, 0, {QStringLiteral("HDMI-1"), 0.25, 0.75}, {1920, 630}},
        {"second screen unplugged", {laptop}, 0, {QStringLiteral("HDMI-1"), 0.25, 0.75}, {360, 675}},
        {"main screen is the second", {laptop, monitor}, 1, {QStringLiteral("gone"), 0.5, 0.5}, {2400, 360}},
        {"no main screen: the first", {monitor, laptop}, std::nullopt, ButtonAnchor::default_, {1440 + 0.92 * 1920, 360}},
        {"lower left corner", {laptop}, 0, {QString(), 0, 0}, {margin, margin}},
        {"upper right corner", {laptop}, 0, {QString(), 1, 1}, {1440 - margin, 900 - margin}},
        {"beyond the right edge", {laptop}, 0, {QString(), 1.7, 0.5}, {1440 - margin, 450}},
        {"a screen narrower than the button", {{QStringLiteral("thin"), QRectF(0, 0, 30, 900)}}, 0,
         {QString(), 0.5, 0.5}, {margin, 450}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens.frames = c.frames;
        screens.mainIndex = c.mainIndex;
        const QPointF p = placement.resolveAnchor(c.anchor, button, {0, 0});
        EXPECT_NEAR(p.x(), c.expected.x(), 1e-9);
        EXPECT_NEAR(p.y(), c.expected.y(), 1e-9);
    }
}

// The third argument is where the button is now, and it chooses the screen. From the monitor, x =
// 1500 already fits and only y is raised to -155; from a point on no screen the laptop is used,
// and both coordinates move. Without any screen the point comes back unchanged.
TEST_F(FlowerPlacementTest, APointOffEveryScreenIsClampedOntoTheButtonsScreenElseTheMainOne)
{
    // Left of the monitor's bottom, below the laptop: on neither.
    EXPECT_EQ(placement.clampToScreen({1500, -500}, button, {2000, 0}), QPointF(1500, -180 + margin));
    EXPECT_EQ(placement.clampToScreen({1500, -500}, button, {-50, -50}), QPointF(1440 - margin, margin));
    screens.frames.clear();
    EXPECT_EQ(placement.clampToScreen({1500, -500}, button, {0, 0}), QPointF(1500, -500));
}

TEST_F(FlowerPlacementTest, ThePersistedAnchorIsRelativeToTheScreenHoldingTheButton)
{
    struct Case {
        const char* name;
        std::vector<ScreenFrame> frames;
        QPointF buttonPoint;
        ButtonAnchor expected;
    };
    // The reverse of resolving: the distance from the screen's origin divided by its size, such as
    // (0 + 180) / 1080 on the monitor. Nothing is clamped here, so a point 144 to the left of the
    // laptop gives -144 / 1440 = -0.1. A zero size is replaced by 1 to avoid dividing by zero,
    // which leaves the plain offsets 50 and 30.
    const Case cases[] = {
        {"on the laptop", {laptop, monitor}, {360, 225}, {QStringLiteral("eDP-1"), 0.25, 0.25}},
        {"on the monitor", {laptop, monitor}, {1440 + 960, 0}, {QStringLiteral("HDMI-1"), 0.5, 180.0 / 1080}},
        {"off every screen: the main one", {laptop, monitor}, {-144, 450}, {QStringLiteral("eDP-1"), -0.1, 0.5}},
        {"a screen without size divides by 1", {{QStringLiteral("Z"), QRectF(100, 100, 0, 0)}}, {150, 130},
         {QStringLiteral("Z"), 50, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screens.frames = c.frames;
        const ButtonAnchor anchor = placement.anchorFor(c.buttonPoint);
        EXPECT_EQ(anchor.screenID, c.expected.screenID);
        EXPECT_NEAR(anchor.normalizedX, c.expected.normalizedX, 1e-9);
        EXPECT_NEAR(anchor.normalizedY, c.expected.normalizedY, 1e-9);
    }
}

TEST_F(FlowerPlacementTest, APersistedAnchorResolvesToTheSamePlace)
{
    // These points lie within the clamping limits, the last one exactly on them; a point nearer to
    // an edge would be moved and not come back. The tolerance allows for rounding in the division
    // and multiplication.
    for (const QPointF p : {QPointF(700, 300), QPointF(3000, 800), QPointF(1440 + margin, -180 + margin)}) {
        const QPointF back = placement.resolveAnchor(placement.anchorFor(p), button, {0, 0});
        EXPECT_NEAR(back.x(), p.x(), 1e-6);
        EXPECT_NEAR(back.y(), p.y(), 1e-6);
    }
}

TEST_F(FlowerPlacementTest, TheBlockedPillPanelIsCentredOnTheButtonUnlessThatCrossesAnEdge)
{
    // The panel is 430 wide and 46 + 86 = 132 high.
    struct Case {
        const char* name;
        QPointF buttonPoint;
        QRectF frame;
        double pillY;
    };
    // Centred, the frame starts at 720 - 215 = 505 and 450 - 66 = 384. The pill's middle is 23 +
    // 22 = 45 below the button's. With the button at y = 30 the frame is pushed up from -36 to 0,
    // which puts the button 132 - 30 = 102 down the panel; a pill at 147 would fall outside, so it
    // goes above, at 57.
    const Case cases[] = {
        {"mid screen: pill below the button", {720, 450}, {505, 384, 430, 132}, 66 + 23 + 22},
        {"100 points from the right edge", {1340, 450}, {1010, 384, 430, 132}, 66 + 45},
        {"near the left edge", {30, 450}, {0, 384, 430, 132}, 66 + 45},
        {"near the bottom: pill above the button", {720, 30}, {505, 0, 430, 132}, 102 - 45},
        {"near the top", {720, 880}, {505, 768, 430, 132}, 20 + 45},
        {"on the monitor, at its bottom", {2000, -170}, {1785, -180, 430, 132}, 122 - 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pill = placement.blockedPill(c.buttonPoint, button);
        EXPECT_EQ(pill.frame, c.frame);
        EXPECT_DOUBLE_EQ(pill.pillY, c.pillY);
        // The button keeps its place on screen.
        EXPECT_EQ(pill.buttonPoint, FlowerPlacement::toPanel(c.buttonPoint, pill.frame));
        EXPECT_EQ(pill.buttonPoint.x() + pill.frame.x(), c.buttonPoint.x());
    }
}

TEST_F(FlowerPlacementTest, TheClosedPanelIsASquareAroundTheButton)
{
    // The side is the button's 46 plus 20 on each side, so the button's centre is 43 from each
    // edge.
    EXPECT_EQ(FlowerPlacement::closedFrame({100, 200}, button), QRectF(57, 157, 86, 86));
    EXPECT_EQ(FlowerPlacement::toPanel({100, 200}, QRectF(57, 157, 86, 86)), QPointF(43, 43));
    // Panel y grows downward: a point near the frame's top is near 0.
    EXPECT_EQ(FlowerPlacement::toPanel({60, 240}, QRectF(57, 157, 86, 86)), QPointF(3, 3));
}

// Gives each label no size, so that the ring's extent comes from the vanels' circles alone.
RadialSize noLabel(const QString&)
{
    return {0, 0};
}

TEST_F(FlowerPlacementTest, TheOpenRingIsLaidOutAroundItsCentreAndInsideItsScreen)
{
    const RadialGeometry geometry{58, 12, 92, 190};
    struct Case {
        const char* name;
        QPointF center;
        QPointF buttonPoint;
        QRectF screen;
        bool moved;
    };
    // The button stands elsewhere in all cases, so a ring laid out around the button instead of
    // the given centre would fail. The last two centres are 10 points from an edge, too close for
    // a ring to fit without moving.
    const Case cases[] = {
        {"mid laptop", {720, 450}, {1300, 450}, laptop.frame, false},
        {"summoned on the monitor", {2400, 400}, {1300, 450}, monitor.frame, false},
        {"at the laptop's left edge", {10, 450}, {1300, 450}, laptop.frame, true},
        {"in the monitor's top corner", {3350, 890}, {1300, 450}, monitor.frame, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ring = placement.openRing(geometry, 7, c.center, c.buttonPoint, button, 58, noLabel);
        EXPECT_EQ(ring.screenCenter != c.center, c.moved);
        // The panel is a square centred on the ring; the button is drawn there.
        EXPECT_DOUBLE_EQ(ring.frame.width(), ring.frame.height());
        EXPECT_EQ(ring.frame.center(), ring.screenCenter);
        EXPECT_EQ(ring.ringCenter, QPointF(ring.frame.width() / 2, ring.frame.height() / 2));
        ASSERT_EQ(ring.slotPoints.size(), 7u);
        ASSERT_EQ(ring.placements.size(), 7u);
        for (size_t i = 0; i < ring.slotPoints.size(); ++i) {
            // The slots are measured from the centre after any move, not from the one asked for.
            const QPointF offset = ring.slotPoints[i] - ring.screenCenter;
            EXPECT_NEAR(std::hypot(offset.x(), offset.y()), ring.placements[i].middle, 1e-9);
            // Every vanel lies wholly on the ring's screen.
            EXPECT_TRUE(c.screen.adjusted(-1e-6, -1e-6, 1e-6, 1e-6)
                            .contains(QRectF(ring.slotPoints[i] - QPointF(29, 29), QSizeF(58, 58))));
        }
        // The first vanel stands straight above the centre.
        EXPECT_NEAR(ring.slotPoints[0].x(), ring.screenCenter.x(), 1e-9);
        // Greater y is higher, since slot points are in screen coordinates.
        EXPECT_GT(ring.slotPoints[0].y(), ring.screenCenter.y());
    }
}

} // namespace
