/*
 * Tests when a mouse press dismisses the panel. The fake click monitor delivers a press at a
 * screen point, but it takes effect only when the event queue is processed; that is when the
 * panel's frame, or its drawn area, is compared with the point. The tests use this gap to move the
 * panel or remove the monitors between a press and its handling. The rest check that installing
 * and removing can be repeated without harm.
 */
#include "OrvalinAppKit/Flower/DismissMonitors.h"
#include "Platform/Fakes/FakeClickMonitor.h"
#include "Platform/Fakes/FakeFloatingPanel.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace {

using ClickCall = FakeClickMonitor::Call;

// A press at a screen point and how many dismissals it makes.
struct PressCase {
    const char* name;
    QPointF where;
    int dismissals;
};

// The two fakes stand before monitors, which is built with them and so is destroyed before them.
struct DismissMonitorsTest : ::testing::Test {
    FakeClickMonitor clicks;
    FakeFloatingPanel panel;
    DismissMonitors monitors{clicks, panel};
    int dismissals = 0;

    void SetUp() override
    {
        // Covers 100 to 400 on both axes; the points in the tests are chosen against these edges.
        panel.currentFrame = QRectF(100, 100, 300, 300);
        monitors.onDismiss = [this] { ++dismissals; };
    }
    int clickAt(QPointF where)
    {
        // Counts only the dismissals of this press, so the rows of a table do not add up.
        const int before = dismissals;
        clicks.click(where);
        QCoreApplication::processEvents();
        return dismissals - before;
    }
    void expectDismissals(const std::vector<PressCase>& cases)
    {
        for (const PressCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(clickAt(c.where), c.dismissals);
        }
    }
};

TEST_F(DismissMonitorsTest, APressOutsideThePanelDismissesOnceAndOneInsideDoesNot)
{
    monitors.install();
    // The edges differ: a press exactly at (100, 100) is inside, but x = 400, which is 100 + 300,
    // is already outside.
    expectDismissals({
        {"inside", {250, 250}, 0},
        {"on the lower-left corner", {100, 100}, 0},
        {"just past the right edge", {400, 250}, 1},
        {"on another screen", {-900, 40}, 1},
    });
}

// Without compositing the panel is cut to what it draws: a press beside the
// drawing went to the window below, as one outside the frame does.
TEST_F(DismissMonitorsTest, OnACutPanelAPressBesideTheDrawingDismisses)
{
    panel.cutsToDrawnArea = true;
    // A disc-like area in the middle of the 300-point panel.
    panel.setDrawnArea(QRegion(100, 100, 100, 100, QRegion::Ellipse));
    monitors.install();
    // The point (250, 250) is 150 from each side of the frame, the centre of the disc. (110, 390)
    // is inside the frame but only 10 from two of its sides, so off the disc.
    expectDismissals({
        {"on the drawing", {250, 250}, 0},
        {"in the frame's corner, beside the drawing", {110, 390}, 1},
        {"outside the frame", {450, 250}, 1},
    });
}

TEST_F(DismissMonitorsTest, ThePanelsFrameIsReadWhenThePressIsHandled)
{
    monitors.install();
    clicks.click({500, 500});
    // The point (500, 500) was outside when pressed, but the moved frame covers 400 to 700 and
    // contains it by the time the press is handled.
    panel.currentFrame = QRectF(400, 400, 300, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(dismissals, 0);
}

TEST_F(DismissMonitorsTest, EachMonitorIsInstalledAndRemovedExactlyOnce)
{
    monitors.install();
    monitors.install();
    EXPECT_TRUE(monitors.isInstalled());
    monitors.remove();
    monitors.remove();
    EXPECT_FALSE(monitors.isInstalled());
    // The second install and the second remove must not reach the click monitor, so exactly one
    // call of each kind is recorded.
    EXPECT_EQ(clicks.calls, (std::vector<ClickCall>{ClickCall::installed, ClickCall::removed}));
    EXPECT_EQ(clickAt({900, 900}), 0);
}

TEST_F(DismissMonitorsTest, APressHandledAfterRemovalDismissesNothing)
{
    monitors.install();
    clicks.click({900, 900});
    // The press is already waiting in the queue; removal must cancel its effect too, not just stop
    // later presses.
    monitors.remove();
    QCoreApplication::processEvents();
    EXPECT_EQ(dismissals, 0);
}

TEST_F(DismissMonitorsTest, WithoutASystemMonitorNothingIsHeld)
{
    clicks.unavailable = true;
    monitors.install();
    EXPECT_FALSE(monitors.isInstalled());
    // As nothing was installed, removing must not ask the click monitor to remove anything, and
    // the record stays empty.
    monitors.remove();
    EXPECT_TRUE(clicks.calls.empty());
}

} // namespace
