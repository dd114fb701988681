/*
 * Puts the panel controller through its nested rings (a group's members, the clipboard history)
 * and through the edits made on a ring: hiding, duplicating, dragging and rearranging. A test
 * fills the repository, calls the controller as a click or a drag would, and compares what the
 * surface was given with what the repository then holds. The tests move time on themselves,
 * through the scheduler for delayed steps and through the clock for the pause after a drag, so a
 * step back has to be advanced through before its result can be checked.
 */
#include "tests/OrvalinAppKit/Flower/PanelControllerFixture.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"
#include "tests/Support/ReadOnlyFolder.h"

#include <gtest/gtest.h>

using namespace PanelControllerFixture;

namespace {

using CheckOutcome = OwnerCheck::Outcome;
using Phase = RingRearrangement::Phase;

// The collapse into a group's vanel: 0.6 of the animation duration.
constexpr auto collapsing = std::chrono::milliseconds(96);

// Adds a clipboard history and short ways to fill the default board and open a group. The
// parameterised fixtures further down build on it too.
struct PanelRingTest : VanelPanelControllerTest {
    // The callback set in SetUp captures this object, not the list, so a change made here in
    // mid-test is what the controller gets the next time it asks.
    QStringList history;

    void SetUp() override
    {
        VanelPanelControllerTest::SetUp();
        controller->clipboardHistory = [this] { return history; };
    }
    // Stores the vanel and hands back the repository's own copy, so that later comparisons are
    // with what was stored. The name also settles the id: tests find the vanel again through
    // `StoreFixtures::idOf(name)`.
    Vanel add(const char* name, qint64 slot, StoreFixtures::VanelOptions options = {})
    {
        Vanel v = StoreFixtures::vanel(name, repository.defaultBoard().id, slot, options);
        repository.upsert(v, false);
        return *repository.vanel(v.id);
    }
    // The slots of the members count within the group: "Fix" and "Tighten" take 0 and 1 there,
    // whatever stands in those slots on the board itself. The group is in slot 5 of the board.
    Vanel writingGroup()
    {
        const Vanel group = add("Writing", 5, {.isGroup = true});
        add("Fix", 0, {.groupID = group.id});
        add("Tighten", 1, {.groupID = group.id});
        return group;
    }
    std::vector<Vanel> outerRing() const { return repository.ringVanels(repository.defaultBoard()); }
    std::vector<QString> placedNames() const { return StoreFixtures::namesOf(surface.placed); }
    // The ring must be open already. Selecting the group only starts the collapse; the members are
    // on the surface once its 96 ms have been advanced through.
    void openGroup(const Vanel& group)
    {
        controller->select(group, false);
        scheduler.advance(collapsing);
    }
};

// Each close steps back one level: the peek card, the group ring, the ring.
TEST_F(PanelRingTest, EachStepBackLeavesExactlyOneLevel)
{
    // Without this setting the click on a member further down would run it, and there would be no
    // peek card to step back from.
    change([](Settings& s) { s.clickPeeks = true; });
    const Vanel group = writingGroup();
    controller->open();
    openGroup(group);
    ASSERT_TRUE(controller->isInnerRingOpen());
    EXPECT_EQ(placedNames(), StoreFixtures::names({"Fix", "Tighten"}));
    EXPECT_EQ(surface.openGroup, group);
    controller->select(surface.placed.front(), false);
    ASSERT_TRUE(surface.peek);

    // What must hold after one more call of `close()`: whether the peek card and the inner ring
    // are still there, and the state of the machine.
    struct Step {
        const char* what;
        bool peek;
        bool inner;
        State state;
    };
    const Step steps[] = {
        {"the peek card goes", false, true, State::open},
        {"the group ring goes", false, false, State::open},
        {"the ring closes", false, false, State::closing},
    };
    // The rows depend on each other: each pass starts from the level the one before it left, so
    // their order is the order of the steps back.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        controller->close();
        scheduler.advance(collapsing);
        scheduler.advance(std::chrono::milliseconds(0));
        EXPECT_EQ(surface.peek.has_value(), step.peek);
        EXPECT_EQ(controller->isInnerRingOpen(), step.inner);
        // In the last row 96 ms have passed and the state is still closing, so the fade of the
        // whole flower takes longer than the collapse of a group.
        EXPECT_EQ(state(), step.state);
    }
    EXPECT_EQ(surface.openGroup, std::nullopt);
    EXPECT_TRUE(runs.empty());
}

// A ring that closes from a group ring is closed: a step back while it fades
// must not lay the outer ring out again.
TEST_F(PanelRingTest, ARunFromAGroupRingClosesTheWholeFlower)
{
    const Vanel group = writingGroup();
    controller->open();
    openGroup(group);
    controller->select(surface.placed.front(), false);
    // With peeking left off, the one click runs the member at once.
    EXPECT_EQ(runs, std::vector<QString>{QStringLiteral("Fix")});
    controller->finishExecution(std::nullopt);
    EXPECT_FALSE(controller->isInnerRingOpen());
    EXPECT_EQ(surface.openGroup, std::nullopt);
    // Counted after the run has ended, so any layout made by the summon or by work still scheduled
    // shows up as a difference.
    const int layouts = surface.layouts;
    controller->summon();
    scheduler.runAll();
    EXPECT_EQ(surface.layouts, layouts);
    EXPECT_EQ(state(), State::closed);
    EXPECT_TRUE(surface.placed.empty());
}

// The swap of the rings comes at the end of the collapse, not at its start. At 95 ms nothing is
// placed and the group still counts as open; the 96th millisecond clears the group, places the
// outer ring and gives the panel that ring's frame.
TEST_F(PanelRingTest, TheGroupRingLeftOnStepBackGrowsTheOuterRingBack)
{
    const Vanel group = writingGroup();
    controller->open();
    openGroup(group);
    controller->close();
    scheduler.advance(collapsing - std::chrono::milliseconds(1));
    EXPECT_TRUE(surface.placed.empty());
    EXPECT_EQ(surface.openGroup, group);
    scheduler.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(surface.openGroup, std::nullopt);
    EXPECT_EQ(surface.placed, outerRing());
    EXPECT_EQ(panel.currentFrame, surface.layout.frame);
    EXPECT_TRUE(surface.open);
}

// The history is looked at when the opener is chosen, not only when the ring is laid out, so an
// opener that is still drawn can lead to nothing.
TEST_F(PanelRingTest, TheClipboardOpenerOpensTheHistoryOnlyWhileItHoldsText)
{
    change([](Settings& s) { s.clipboardHistoryEnabled = true; });
    history = {QStringLiteral("newest"), QStringLiteral("older")};
    controller->open();
    // The opener stands last on the ring, after the stored vanels.
    ASSERT_EQ(surface.placed.back().id, Vanel::clipboardOpenerID);
    const Vanel opener = surface.placed.back();

    // Emptied behind the back of the ring shown: the opener stays where it was drawn, and choosing
    // it must leave the outer ring up.
    history.clear();
    controller->select(opener, false);
    EXPECT_FALSE(controller->isInnerRingOpen());
    EXPECT_EQ(surface.placed.back().id, Vanel::clipboardOpenerID);

    history = {QStringLiteral("newest"), QStringLiteral("older")};
    controller->select(opener, false);
    EXPECT_TRUE(controller->isInnerRingOpen());
    EXPECT_EQ(placedNames(), StoreFixtures::names({"newest", "older"}));
    EXPECT_EQ(surface.boardName, QStringLiteral("Clipboard"));
    // Opening the history counts as moving to another ring, not as running the opener.
    EXPECT_TRUE(runs.empty());

    // An entry of the ring runs like any vanel.
    controller->select(surface.placed.front(), false);
    EXPECT_EQ(runs, std::vector<QString>{QStringLiteral("newest")});
}

// One row of the hiding test: which ring is shown, which vanels are hidden one after the other,
// and whether the group's ring is still open afterwards.
struct HideCase {
    const char* what;
    bool inGroup;
    std::vector<const char*> hidden;
    bool inner;
};

// Needs a type of its own because TEST_P takes its parameter from the fixture; the helpers come
// from PanelRingTest.
struct PanelRingHideTest : PanelRingTest, ::testing::WithParamInterface<HideCase> {};

TEST_P(PanelRingHideTest, HidingTakesTheVanelOffTheRingShownAndStepsBackWhenItWasTheLast)
{
    const HideCase& c = GetParam();
    const Vanel group = writingGroup();
    controller->open();
    if (c.inGroup)
        openGroup(group);
    // Hiding the second member happens on a ring that has already lost the first, which is how
    // "TheLastMember" empties the group and forces the step back.
    for (const char* name : c.hidden)
        controller->hide(*repository.vanel(StoreFixtures::idOf(name)));
    scheduler.runAll();
    // A hidden vanel stays in the repository with `isEnabled` cleared, so it can still be looked
    // up by its id.
    for (const char* name : c.hidden)
        EXPECT_FALSE(repository.vanel(StoreFixtures::idOf(name))->isEnabled) << name;
    EXPECT_EQ(controller->isInnerRingOpen(), c.inner);
    EXPECT_EQ(state(), State::open);
    // The ring expected depends on where the hiding ended: the members that are left while the
    // group is open, otherwise the outer ring.
    const std::vector<Vanel> shown = c.inner ? repository.vanelsInGroup(group.id) : outerRing();
    EXPECT_EQ(surface.placed, shown);
}

// The row's `what` becomes part of the test's name, and GoogleTest takes only letters, digits and
// underscores there, hence the names without spaces.
INSTANTIATE_TEST_SUITE_P(Rings, PanelRingHideTest,
                         ::testing::Values(HideCase{"OneOfTwoMembers", true, {"Fix"}, true},
                                           HideCase{"TheLastMember", true, {"Fix", "Tighten"}, false},
                                           HideCase{"AVanelOfTheOuterRing", false, {"Writing"}, false}),
                         [](const auto& param) { return std::string(param.param.what); });

// The opener is on the ring but is no stored vanel. Hiding it leaves the board's vanels as they
// were and costs one more layout, after which it is there again.
TEST_F(PanelRingTest, HidingTheOnlyVanelLeftClosesTheFlowerAndTheOpenerWritesNothing)
{
    change([](Settings& s) { s.clipboardHistoryEnabled = true; });
    history = {QStringLiteral("copied")};
    controller->open();
    const Vanel opener = surface.placed.back();
    const std::vector<Vanel> before = repository.allVanelsIn(repository.defaultBoard().id);
    const int layouts = surface.layouts;
    controller->hide(opener);
    EXPECT_EQ(repository.allVanelsIn(repository.defaultBoard().id), before);
    EXPECT_EQ(surface.placed.back().id, Vanel::clipboardOpenerID);
    EXPECT_EQ(surface.layouts, layouts + 1);

    // Cleared before the hiding starts, so that no opener is left to keep the ring from being
    // empty.
    history.clear();
    // `outerRing()` returns its own vector, so the loop runs over the vanels as they were before
    // the first was hidden.
    for (const Vanel& v : outerRing())
        controller->hide(v);
    EXPECT_TRUE(outerRing().empty());
    EXPECT_EQ(state(), State::closing);
}

// Both edits are asked for before either is answered, and each waits for an answer of its own. The
// answers go to the requests in the order they were made: the failed one drops the duplicate, the
// passed one lets the hiding through.
TEST_F(PanelRingTest, HidingAndDuplicatingAskTheOwnerWhileChangesAreLocked)
{
    change([](Settings& s) {
        s.requireBiometricsForSettings = true;
        s.lockAfter = LockDelay::immediately;
        s.lockCoverage = {false, true, false};
    });
    controller->open();
    const Vanel first = firstVanel();
    const std::size_t count = repository.allVanelsIn(first.boardID).size();

    controller->duplicate(first);
    controller->hide(first);
    EXPECT_EQ(ownerCheck.reasons, QStringList({QStringLiteral("change your prompts"),
                                               QStringLiteral("change your prompts")}));
    // Nothing may be written while the question is still open, so the count is checked before the
    // first answer as well as after it.
    EXPECT_EQ(repository.allVanelsIn(first.boardID).size(), count);
    ASSERT_TRUE(ownerCheck.finish(CheckOutcome::failed));
    EXPECT_EQ(repository.allVanelsIn(first.boardID).size(), count);
    ASSERT_TRUE(ownerCheck.finish(CheckOutcome::passed));
    EXPECT_FALSE(repository.vanel(first.id)->isEnabled);
    EXPECT_EQ(state(), State::open);
}

// The default board starts with five vanels, so the first duplicate makes six on the open ring and
// the second makes seven in the repository. The second is made while the flower is closed and must
// neither place anything nor resize the panel.
TEST_F(PanelRingTest, ADuplicateJoinsTheOpenRingAndAClosedOneStaysClosed)
{
    controller->open();
    const Vanel first = firstVanel();
    controller->duplicate(first);
    EXPECT_EQ(surface.placed, outerRing());
    EXPECT_EQ(surface.placed.size(), 6u);

    controller->close();
    scheduler.advance(closing);
    const QRectF closed = panel.currentFrame;
    controller->duplicate(first);
    EXPECT_EQ(outerRing().size(), 7u);
    EXPECT_EQ(panel.currentFrame, closed);
    EXPECT_TRUE(surface.placed.empty());
}

// `open` says whether the ring is summoned before the drag, and `locked` whether the button may be
// moved at all.
struct ButtonDragCase {
    const char* what;
    bool locked;
    bool open;
};

struct PanelButtonDragTest : PanelRingTest, ::testing::WithParamInterface<ButtonDragCase> {};

TEST_P(PanelButtonDragTest, DraggingTheButtonMovesTheFlowerUnlessItIsLocked)
{
    const ButtonDragCase& c = GetParam();
    change([&](Settings& s) { s.buttonLocked = c.locked; });
    // Away from the button, so that a ring opened at the pointer can be told from one that has
    // followed the button.
    screens.pointer = QPointF(600, 400);
    if (c.open)
        controller->summon();
    const QPointF start = controller->buttonScreenPoint();
    const QRectF startFrame = panel.currentFrame;
    const ButtonAnchor startAnchor = repository.settings().buttonAnchor;
    // Grabbed 10 points left of and below its centre.
    controller->beginButtonDrag(start - QPointF(10, 10));
    // The button keeps its distance from the pointer that grabbed it: grabbed 10 short of its
    // centre both ways and dropped at (690, 440), it stands at (700, 450).
    controller->dragButtonTo(QPointF(690, 440));
    controller->endButtonDrag();
    if (c.locked) {
        EXPECT_EQ(controller->buttonScreenPoint(), start);
        EXPECT_EQ(panel.currentFrame, startFrame);
        EXPECT_EQ(repository.settings().buttonAnchor, startAnchor);
        // The ring stays around the summoning pointer.
        EXPECT_EQ(surface.layout.screenCenter, screens.pointer);
        return;
    }
    EXPECT_EQ(controller->buttonScreenPoint(), QPointF(700, 450));
    EXPECT_DOUBLE_EQ(repository.settings().buttonAnchor.normalizedX, 700.0 / 1440);
    if (c.open) {
        // The ring was summoned at (600, 400); dragging the button takes it along to the button's
        // new place.
        EXPECT_EQ(surface.layout.screenCenter, QPointF(700, 450));
        EXPECT_EQ(panel.currentFrame, surface.layout.frame);
        EXPECT_EQ(surface.placed, outerRing());
    } else {
        EXPECT_EQ(panel.currentFrame, closedFrame());
    }
}

INSTANTIATE_TEST_SUITE_P(Flower, PanelButtonDragTest,
                         ::testing::Values(ButtonDragCase{"Closed", false, false}, ButtonDragCase{"Open", false, true},
                                           ButtonDragCase{"Locked", true, true}),
                         [](const auto& param) { return std::string(param.param.what); });

// Dropping one vanel on another swaps their stored slots. "Far" is in slot 9 but sixth on the
// ring, at index 5, so taking the ring position for the slot would store 5 instead of 9.
TEST_F(PanelRingTest, ADraggedVanelTakesTheStoredSlotOfTheOneItIsDroppedOn)
{
    // Slots with a gap: the ring position of the last vanel is not its slot.
    add("Far", 9);
    controller->open();
    const std::vector<Vanel> ring = surface.placed;
    ASSERT_EQ(ring.back().name, QStringLiteral("Far"));
    const Vanel dragged = ring[1];

    struct Case {
        const char* what;
        QPointF drop;
        std::optional<int> highlighted;
        qint64 draggedSlot;
    };
    // The surface here has its vanels 100 points apart with the first at x = 50, so the last of
    // six is at 100 * 5 + 50 = 550. The point above the hub hits none of them, and the drop
    // changes no slot.
    const Case cases[] = {
        {"over the hub", QPointF(150, -50), std::nullopt, dragged.slot},
        {"on the last vanel", QPointF(100.0 * double(ring.size() - 1) + 50, 50), int(ring.size() - 1), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        controller->beginVanelDrag(dragged);
        EXPECT_EQ(surface.draggingID, dragged.id);
        // The drag starts at the vanel's own place, index 1, so at 100 * 1 + 50.
        EXPECT_EQ(surface.dragPoint, QPointF(150, 50));
        controller->vanelDragMoved(c.drop);
        EXPECT_EQ(surface.highlighted, c.highlighted);
        controller->endVanelDrag();
        EXPECT_FALSE(surface.draggingID);
        EXPECT_FALSE(surface.highlighted);
        EXPECT_EQ(repository.vanel(dragged.id)->slot, c.draggedSlot);
        EXPECT_EQ(surface.placed, outerRing());
        // The tap that ends a drag is not a click.
        controller->select(firstVanel(), false);
        EXPECT_TRUE(runs.empty());
        // One millisecond past the 250 during which a tap after a drag is ignored.
        clock.advance(std::chrono::milliseconds(251));
    }
    // The other half of the swap: "Far" now has the slot the dragged vanel came from.
    EXPECT_EQ(repository.vanel(StoreFixtures::idOf("Far"))->slot, dragged.slot);
}

// `arrangeOnRing` returns whether it used the event. With the flower closed or a group's ring open
// it uses none of the three and the order stays. On the open outer ring the press is passed on, so
// that it can still become a click, and the drag and release are used.
TEST_F(PanelRingTest, RearrangingWorksOnlyOnTheOpenOuterRing)
{
    const Vanel group = writingGroup();
    // Presses on the first vanel at (50, 50), drags to the third at (250, 50) and releases there,
    // collecting the three answers.
    const auto dragFirstToThird = [this] {
        std::vector<bool> handled;
        for (const auto& [phase, point] : {std::pair{Phase::press, QPointF(50, 50)}, {Phase::drag, QPointF(250, 50)},
                                           {Phase::release, QPointF(250, 50)}})
            handled.push_back(controller->arrangeOnRing(phase, point));
        return handled;
    };
    const std::vector<Vanel> before = outerRing();

    EXPECT_EQ(dragFirstToThird(), std::vector<bool>(3, false));
    controller->open();
    openGroup(group);
    EXPECT_EQ(dragFirstToThird(), std::vector<bool>(3, false));
    EXPECT_EQ(outerRing(), before);

    controller->close();
    scheduler.runAll();
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the
    // commas inside the braces.
    EXPECT_EQ(dragFirstToThird(), (std::vector<bool>{false, true, true}));
    const std::vector<Vanel> after = outerRing();
    // The vanel is inserted at its new place and the others move up: A, B, C becomes B, C and then
    // A. A swap would have put C first.
    EXPECT_EQ(after[2].id, before[0].id);
    EXPECT_EQ(after[0].id, before[1].id);
    EXPECT_EQ(surface.placed, after);
    // The release ended a drag and the clock has not moved since, so this tap is ignored.
    controller->select(after[0], false);
    EXPECT_TRUE(runs.empty());
}

} // namespace

// A Wayland desktop tells no program where the pointer is over other windows:
// the summoned ring then opens around the button, not at a stale point.
TEST_F(PanelRingTest, ASummonWhereThePointerIsUnknownOpensAtTheButton)
{
    // Where the ring stands when summoned with the pointer on the button
    // (moved in from the screen's edge as far as it needs).
    screens.pointer = controller->buttonScreenPoint();
    controller->summon();
    // Read from a real opening and not worked out here, because the ring may have been moved in
    // from the edge.
    const QPointF atTheButton = surface.layout.screenCenter;
    controller->summon();
    scheduler.runAll();

    screens.pointer = QPointF(600, 400);
    // The pointer still reads (600, 400), and only this flag says not to believe it. Once it is
    // set back, the same point is used.
    screens.pointerKnown = false;
    controller->summon();
    EXPECT_EQ(surface.layout.screenCenter, atTheButton);
    controller->summon();
    scheduler.runAll();
    screens.pointerKnown = true;
    controller->summon();
    EXPECT_EQ(surface.layout.screenCenter, QPointF(600, 400));
}

// The edit stays in memory, as the repository keeps it, and the user hears
// why it did not reach the disk; once the folder takes writes again, nothing
// more is said.
TEST_F(PanelRingTest, ARingEditTheStoreCannotWriteIsToldToTheUser)
{
    if (!ReadOnlyFolder::holds())
        GTEST_SKIP() << "this file system lets root write into a read-only folder";
    // The pointer to a member function lets one body check both edits, which share a signature.
    struct Case {
        const char* what;
        void (VanelPanelController::*edit)(const Vanel&);
    };
    const Case cases[] = {{"hide", &VanelPanelController::hide}, {"duplicate", &VanelPanelController::duplicate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList told;
        // Set again in each pass, because `told` is a new list each time.
        controller->onWriteFailed = [&](const QString& reason) { told << reason; };
        controller->open();
        {
            // The folder is read-only until the end of this block; the second edit, after it, can
            // be written.
            ReadOnlyFolder readOnly(t.folder.path());
            ((*controller).*c.edit)(firstVanel());
        }
        EXPECT_EQ(told, QStringList{message(StoreFileError::notWritten)});
        told.clear();
        ((*controller).*c.edit)(firstVanel());
        EXPECT_EQ(told, QStringList());
        controller->close();
        // The flower has to be fully closed before the next pass, since opening it during the fade
        // would only queue the opening.
        scheduler.advance(closing);
    }
}
