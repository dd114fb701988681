/*
 * Drives the flower's controller with taps and clicks at panel points and checks what each leads
 * to: a vanel run, a ring closed, a card hidden, a menu opened or nothing. The points are computed
 * from the view's model after the ring is open, so they follow its real layout and not fixed
 * numbers. Callbacks set on the controller collect what it asked for, and the state machine tells
 * where it ended up. Closing takes scheduled time, so tests that open the ring repeatedly first
 * let the scheduler run out.
 */
#include "OrvalinAppKit/Flower/VanelHostingView.h"
#include "OrvalinAppKit/Flower/VanelPanelController.h"
#include "tests/OrvalinAppKit/Flower/FlowerDesk.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace std::chrono_literals;
using State = MenuState::Case;

// The controller over the real flower view: taps are routed against the
// wedges and radius of the ring as the view's model holds it.
struct FlowerRoutingTest : ::testing::Test {
    // The desk comes first because the controller is built from its parts, and the view before the
    // controller for the same reason.
    FlowerDesk desk;
    VanelHostingView view;
    VanelPanelController controller{desk.repository, desk.permissions, desk.gate, view, desk.environment()};
    std::vector<QString> runs;
    std::vector<Vanel> executed;
    std::vector<QPoint> menus;

    FlowerRoutingTest()
    {
        // Only records the run and never reports it finished, so the controller stays in the
        // executing state until a test calls finishExecution.
        controller.onExecute = [this](const Vanel& v) {
            runs.push_back(v.name);
            executed.push_back(v);
        };
    }
    State state() const { return controller.machine().state().value(); }
    const std::vector<RingModel::Placed>& placed() const { return view.model().placed(); }
    // A panel point at `distance` from the ring's centre in the direction of
    // the placed vanel, turned by `turn` radians.
    QPointF towards(size_t index, double distance, double turn = 0) const
    {
        // Angle 0 points straight up and angles grow clockwise. The cosine is negated because
        // panel y grows downward: a quarter turn gives (1, 0), to the right, and angle 0 gives (0,
        // -1), up.
        const double a = placed().at(index).angle + turn;
        return view.model().ringCenter() + QPointF(std::sin(a), -std::cos(a)) * distance;
    }
    // The distance that separates a tap choosing a vanel from one closing the ring: one vanel
    // diameter beyond the circle on which the vanels stand.
    double outerReach() const { return view.model().ringRadius() + view.model().vanelDiameter(); }
};

TEST_F(FlowerRoutingTest, ABackgroundTapChoosesTheVanelOfItsWedgeOrClosesBeyondTheRing)
{
    enum class Outcome { runs, closes, nothing };
    struct Case {
        const char* name;
        std::function<QPointF(const FlowerRoutingTest&)> point;
        Outcome outcome;
        size_t vanel = 0;
    };
    // The points are functions because the ring has no layout until it is opened inside the loop.
    // The turn of 0.25 radians leaves the vanel's own shape but stays in its wedge. Two points
    // inside and two points outside the outer reach pin the limit from both sides. Index 3 needs a
    // ring of at least four vanels, which the desk's store has to supply.
    const std::vector<Case> cases{
        {"on a vanel", [](const FlowerRoutingTest& t) { return t.placed().at(2).point; }, Outcome::runs, 2},
        {"in a wedge between two vanels' shapes",
         [](const FlowerRoutingTest& t) { return t.towards(1, t.view.model().ringRadius(), 0.25); }, Outcome::runs, 1},
        {"beyond the ring within one vanel diameter",
         [](const FlowerRoutingTest& t) { return t.towards(3, t.outerReach() - 2); }, Outcome::runs, 3},
        {"clearly beyond the ring", [](const FlowerRoutingTest& t) { return t.towards(3, t.outerReach() + 2); },
         Outcome::closes},
        {"on the button's dead zone",
         [](const FlowerRoutingTest& t) { return t.view.model().ringCenter() + QPointF(3, 3); }, Outcome::nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets the closing of the previous case finish, so that open() starts from a closed
        // flower.
        desk.scheduler.runAll();
        runs.clear();
        controller.open();
        ASSERT_EQ(state(), State::open);
        // A copy, since the tap may change the model's list before the expected name is read from
        // it.
        const std::vector<RingModel::Placed> shown = placed();
        const QPointF point = c.point(*this);

        controller.backgroundTapped(point);
        switch (c.outcome) {
        case Outcome::runs:
            EXPECT_EQ(runs, std::vector<QString>{shown.at(c.vanel).vanel.name});
            EXPECT_EQ(state(), State::executing);
            // Ends the run by hand; otherwise the next case would find the flower still executing.
            controller.finishExecution(std::nullopt);
            break;
        case Outcome::closes:
            EXPECT_TRUE(runs.empty());
            EXPECT_EQ(state(), State::closing);
            break;
        case Outcome::nothing:
            EXPECT_TRUE(runs.empty());
            EXPECT_EQ(state(), State::open);
            controller.close();
            break;
        }
    }
}

TEST_F(FlowerRoutingTest, ATapWhileThePeekCardShowsOnlyHidesTheCard)
{
    Settings s = desk.repository.settings();
    // With this setting, selecting a vanel shows its peek card instead of running it.
    s.clickPeeks = true;
    desk.repository.update(s);
    controller.open();
    const RingModel::Placed first = placed().front();
    controller.select(first.vanel, false);
    ASSERT_EQ(view.model().peekVanel(), first.vanel);

    // Without the card the first point would run the vanel and the second, 40 points past the
    // outer reach, would close the ring. With it, both taps are used up by hiding the card.
    for (const QPointF& point : {first.point, towards(0, outerReach() + 40)}) {
        controller.backgroundTapped(point);
        EXPECT_EQ(view.model().peekVanel(), std::nullopt);
        EXPECT_EQ(state(), State::open);
        EXPECT_TRUE(runs.empty());
        // Brings the card back, for the second point and then for the copy below.
        controller.select(first.vanel, false);
    }

    // Copy on the card runs the vanel as a copy to the clipboard, leaving
    // the stored one as it was.
    ASSERT_NE(first.vanel.actionType.rawValue(), QStringLiteral("copy_to_clipboard"));
    controller.peekCopy(first.vanel);
    ASSERT_EQ(executed.size(), 1u);
    EXPECT_EQ(executed.front().id, first.vanel.id);
    EXPECT_EQ(executed.front().actionType.rawValue(), QStringLiteral("copy_to_clipboard"));
    EXPECT_EQ(view.model().peekVanel(), std::nullopt);
    // Read from the repository again, because the executed vanel is a changed copy with the same
    // id.
    EXPECT_EQ(desk.repository.vanel(first.vanel.id)->actionType, first.vanel.actionType);
}

TEST_F(FlowerRoutingTest, ARightClickOnTheHubOpensTheAppsMenuAndAnywhereElseIsPassedOn)
{
    struct Case {
        const char* name;
        bool opened;
        QPointF offset;
        bool menuSet;
        bool handled;
    };
    const double radius = desk.repository.settings().buttonDiameter / 2;
    // Offsets are from the button's centre in panel points. Half a point inside the rim counts as
    // the button and one point outside doesn't; (-3, 4) is 5 points from the hub's centre. Without
    // a menu callback even the hub's click counts as not handled, so that it can be passed on.
    const std::vector<Case> cases{
        {"the closed button's centre", false, {0, 0}, true, true},
        {"the closed button's rim", false, {radius - 0.5, 0}, true, true},
        {"just off the closed button", false, {0, radius + 1}, true, false},
        {"the open ring's hub", true, {-3, 4}, true, true},
        {"a vanel of the open ring", true, {0, -(radius + 60)}, true, false},
        {"the hub without a menu", true, {0, 0}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        desk.scheduler.runAll();
        menus.clear();
        if (c.opened)
            controller.open();
        // Cleared for each case, or the callback of an earlier one would make the case without a
        // menu pass as handled.
        controller.onButtonMenu = nullptr;
        if (c.menuSet)
            controller.onButtonMenu = [this](const QPoint& where) { menus.push_back(where); };
        const QPoint where(640, 320);
        // buttonPoint is read after opening, as the button may have another place in the open
        // panel. The second argument is handed to the menu unchanged.
        EXPECT_EQ(controller.rightMouseDown(view.model().buttonPoint() + c.offset, where), c.handled);
        EXPECT_EQ(menus, c.handled ? std::vector<QPoint>{where} : std::vector<QPoint>{});
        controller.close();
    }
}

TEST_F(FlowerRoutingTest, TheCentreButtonTogglesTheRing)
{
    controller.centreTapped();
    EXPECT_EQ(state(), State::open);
    controller.centreTapped();
    EXPECT_EQ(state(), State::closing);
    // The last tap is to find a closed flower, so the closing has to run out first.
    desk.scheduler.runAll();
    controller.centreTapped();
    EXPECT_EQ(state(), State::open);
}

TEST_F(FlowerRoutingTest, EditClosesTheRingBeforeTheEditorOpensAndTheBlockedPillOpensTheSettings)
{
    std::vector<QString> edited;
    // The state is checked inside the callback, because only there does it show that closing began
    // before the edit request went out.
    controller.onRequestEdit = [&](const Vanel& v) {
        EXPECT_EQ(controller.machine().state().value(), State::closing);
        edited.push_back(v.name);
    };
    controller.open();
    // Copied before editVanel closes the ring, which may empty the list it came from.
    const Vanel vanel = placed().at(1).vanel;
    controller.editVanel(vanel);
    EXPECT_EQ(edited, std::vector<QString>{vanel.name});
    EXPECT_TRUE(runs.empty());

    controller.blockedTapped();
    EXPECT_EQ(desk.trust.settingsOpened, 1);
}

} // namespace
