/*
 * Checks the keys of an open ring: arrows choose a highlight, Return runs the highlighted vanel
 * and a digit runs a slot directly. Each case opens the controller and then gives the view a ring
 * with vanels at chosen angles, so the expected slot follows from geometry stated here. Runs are
 * collected through onExecute, and a case ends by closing the ring or finishing the run, so that
 * the next one can open it again.
 */
#include "OrvalinAppKit/Flower/VanelHostingView.h"
#include "OrvalinAppKit/Flower/VanelPanelController.h"
#include "tests/OrvalinAppKit/Flower/FlowerDesk.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using State = MenuState::Case;

constexpr double pi = 3.14159265358979323846;
const QPointF centre(200, 200);
// A vanel lying on the ring's centre.
constexpr double onCentre = -1;

// The controller's ring keys over the flower's view, its ring laid out
// exactly as each case says.
struct RingKeyboardTest : ::testing::Test {
    // The desk and the view are declared before the controller because its initializer uses them;
    // in reverse order of destruction the controller also goes first.
    FlowerDesk desk;
    VanelHostingView view;
    VanelPanelController controller{desk.repository, desk.permissions, desk.gate, view, desk.environment()};
    std::vector<QString> runs;

    RingKeyboardTest()
    {
        controller.onExecute = [this](const Vanel& v) { runs.push_back(v.name); };
    }

    // Opens the ring with one vanel per angle, in this order, 100 points out.
    void openWith(const std::vector<double>& angles)
    {
        // Lets work still queued from the previous case finish before the ring opens again.
        desk.scheduler.runAll();
        runs.clear();
        controller.open();
        // A failed assertion leaves only this helper, before the ring is placed; the calling test
        // goes on.
        ASSERT_EQ(controller.machine().state().value(), State::open);
        view.placeRing(layout(angles), vanels(angles.size()));
    }
    static FlowerPlacement::RingLayout layout(const std::vector<double>& angles)
    {
        FlowerPlacement::RingLayout ring;
        ring.frame = QRectF(0, 0, 400, 400);
        ring.ringCenter = centre;
        ring.radius = 100;
        for (const double angle : angles) {
            RingArrangement::Placement p;
            // The marker -1 is no direction: it becomes angle 0 at distance 0. The exact
            // comparison works because the constant arrives unchanged, and no real angle used here
            // equals it.
            p.angle = angle == onCentre ? 0 : angle;
            p.middle = angle == onCentre ? 0 : 100;
            p.length = 40;
            ring.placements.push_back(p);
        }
        return ring;
    }
    std::vector<Vanel> vanels(size_t count) const
    {
        const Vanel model = desk.repository.ringVanels(desk.repository.defaultBoard()).front();
        std::vector<Vanel> made;
        for (size_t i = 0; i < count; ++i) {
            Vanel v = model;
            // The copies share one model, so each needs its own id. Names count from 0: "slot 3"
            // is the fourth vanel.
            v.id = QUuid::createUuid();
            v.name = QStringLiteral("slot %1").arg(i);
            made.push_back(v);
        }
        return made;
    }
    std::optional<int> highlighted() const { return view.model().highlightedSlot(); }
};

TEST_F(RingKeyboardTest, AnArrowHighlightsTheVanelLyingBestThatWayTheEarlierOneOnATie)
{
    // Angles run clockwise from the top, so pi / 2 is right and pi is down. In the cases a
    // positive dy means up.
    const std::vector<double> compass{0, pi / 2, pi, 3 * pi / 2};
    struct Case {
        const char* name;
        std::vector<double> angles;
        double dx, dy;
        int expected;
    };
    // At -pi / 4 and pi / 4 both vanels lie 45 degrees from up, so index 0 wins in either order. A
    // vanel on the centre can win too: with the other one below, up picks it and down picks index
    // 1.
    const std::vector<Case> cases{
        {"Up on a compass", compass, 0, 1, 0},
        {"Right on a compass", compass, 1, 0, 1},
        {"Down on a compass", compass, 0, -1, 2},
        {"Left on a compass", compass, -1, 0, 3},
        {"Up between up-left and up-right", {-pi / 4, pi / 4}, 0, 1, 0},
        {"Up between up-right and up-left", {pi / 4, -pi / 4}, 0, 1, 0},
        {"Up with a vanel on the centre and one below", {onCentre, pi}, 0, 1, 0},
        {"Down with a vanel on the centre and one below", {onCentre, pi}, 0, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWith(c.angles);
        controller.highlightTowards(c.dx, c.dy);
        EXPECT_EQ(highlighted(), c.expected);
        // The choice depends on the ring alone, not on the highlight before.
        controller.highlightTowards(c.dx, c.dy);
        EXPECT_EQ(highlighted(), c.expected);
        EXPECT_TRUE(runs.empty());
        controller.close();
    }
}

TEST_F(RingKeyboardTest, ReturnRunsTheHighlightedVanelAndADigitRunsItsSlotWhateverIsHighlighted)
{
    // Steps of 60 degrees put index 0 at the top and index 3 at pi, straight down, so Down and
    // Return run "slot 3".
    const std::vector<double> six{0, pi / 3, 2 * pi / 3, pi, 4 * pi / 3, 5 * pi / 3};
    struct Case {
        const char* name;
        std::function<void(VanelPanelController&)> keys;
        std::vector<QString> runs;
    };
    // Digit n is passed as index n - 1. The 6 runs index 5 although Up has highlighted index 0,
    // and the 9 asks for index 8, beyond the six vanels, and runs nothing.
    const std::vector<Case> cases{
        {"Return with nothing highlighted", [](VanelPanelController& c) { c.activateHighlighted(); }, {}},
        {"Down, then Return",
         [](VanelPanelController& c) {
             c.highlightTowards(0, -1);
             c.activateHighlighted();
         },
         {QStringLiteral("slot 3")}},
        {"Up, then the digit 6",
         [](VanelPanelController& c) {
             c.highlightTowards(0, 1);
             c.activateSlot(5);
         },
         {QStringLiteral("slot 5")}},
        {"the digit 1", [](VanelPanelController& c) { c.activateSlot(0); }, {QStringLiteral("slot 0")}},
        {"the digit 9 on a ring of six", [](VanelPanelController& c) { c.activateSlot(8); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openWith(six);
        c.keys(controller);
        EXPECT_EQ(runs, c.runs);
        // A case that ran a vanel ends through finishExecution, one that ran nothing through
        // close.
        if (runs.empty())
            controller.close();
        else
            controller.finishExecution(std::nullopt);
    }
}

TEST_F(RingKeyboardTest, TheRingKeysDoNothingWhileTheRingIsClosed)
{
    const std::vector<double> three{0, pi / 2, pi};
    openWith(three);
    controller.close();
    // Drains the queue so that the keys meet a closed ring, not one still closing.
    desk.scheduler.runAll();
    ASSERT_EQ(controller.machine().state().value(), State::closed);
    // Even with vanels still placed, a closed ring takes no keys.
    view.placeRing(layout(three), vanels(3));
    // On an open ring, up would move this highlight to index 0 and Return would then run a vanel.
    // A highlight still at 2 and no runs show that the keys were ignored.
    view.setHighlightedSlot(2);

    controller.highlightTowards(0, 1);
    controller.activateHighlighted();
    controller.activateSlot(0);
    EXPECT_EQ(highlighted(), 2);
    EXPECT_TRUE(runs.empty());
}

} // namespace
