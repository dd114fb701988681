/*
 * Follows the panel controller through a flower's life: closed, opening, open, executing, then
 * closing or an error, with a blocked state for password fields. The tests call the controller and
 * move the fake scheduler on, then read what reached the surface, the panel, the click monitor and
 * the list of visibility changes. The order of the steps matters throughout: delays must be
 * advanced through before the next state is reached, and an opening asked for during the fade
 * waits for its end. Later tests cover several screens, full-screen apps, the snapshot file and a
 * window system that answers late.
 */
#include "OrvalinAppKit/Flower/RuntimeSnapshot.h"
#include "tests/OrvalinAppKit/Flower/PanelControllerFixture.h"

#include <QCoreApplication>

#include <algorithm>

#include <gtest/gtest.h>

using namespace PanelControllerFixture;

namespace {

// The default anchor is 0.92 of the way across the 1440-point main screen, so x = 1324.8, and
// halfway up its 900 points. The closed panel is 86 points square with the button in its middle,
// at 43.
TEST_F(VanelPanelControllerTest, StartsClosedAtTheDefaultAnchorOnTheMainScreen)
{
    EXPECT_EQ(state(), State::closed);
    EXPECT_NEAR(controller->buttonScreenPoint().x(), 0.92 * 1440, 1e-9);
    EXPECT_NEAR(controller->buttonScreenPoint().y(), 450, 1e-9);
    EXPECT_EQ(panel.currentFrame, closedFrame());
    EXPECT_EQ(surface.panelSize, QSizeF(86, 86));
    EXPECT_EQ(surface.buttonPoint, QPointF(43, 43));
    EXPECT_TRUE(panel.onScreen);
    EXPECT_DOUBLE_EQ(panel.alpha, repository.settings().opacity);
}

// The full round with nothing going wrong. The panel takes the ring's frame on opening and goes
// back to the button's frame only when the closing time is over.
TEST_F(VanelPanelControllerTest, OpenChooseRunAndCloseGoThroughTheMachine)
{
    controller->open();
    EXPECT_EQ(state(), State::open);
    EXPECT_TRUE(surface.open);
    EXPECT_TRUE(surface.hasSelection);
    // The default board is shown without a name.
    EXPECT_EQ(surface.boardName, std::nullopt);
    EXPECT_EQ(surface.placed.size(), repository.ringVanels(repository.defaultBoard()).size());
    EXPECT_EQ(panel.currentFrame, surface.layout.frame);
    EXPECT_TRUE(controller->areDismissMonitorsInstalled());
    EXPECT_EQ(visibility, std::vector<bool>{true});

    const Vanel chosen = firstVanel();
    controller->select(chosen, false);
    EXPECT_EQ(state(), State::executing);
    EXPECT_EQ(surface.executing, chosen.id);
    EXPECT_EQ(runs, std::vector<QString>{chosen.name});
    // The monitors go as soon as a vanel runs, so a click elsewhere during the run cannot dismiss
    // the ring.
    EXPECT_FALSE(controller->areDismissMonitorsInstalled());

    controller->finishExecution(std::nullopt);
    EXPECT_EQ(state(), State::closing);
    EXPECT_FALSE(surface.open);
    EXPECT_EQ(visibility, (std::vector<bool>{true, false}));
    scheduler.advance(closing);
    EXPECT_EQ(state(), State::closed);
    EXPECT_EQ(panel.currentFrame, closedFrame());
    EXPECT_TRUE(surface.placed.empty());
    // One installation and one removal in the whole round: closing after a run must not remove the
    // monitors a second time.
    EXPECT_EQ(clicks.calls, (std::vector<FakeClickMonitor::Call>{FakeClickMonitor::Call::installed,
                                                                 FakeClickMonitor::Call::removed}));
}

// A second opening is ignored both while the ring is open and while a vanel runs; in the second
// case it must not pull the machine out of executing.
TEST_F(VanelPanelControllerTest, OpeningWhileOpenOrRunningLaysNothingOutAgain)
{
    controller->open();
    controller->open();
    EXPECT_EQ(surface.layouts, 1);
    controller->select(firstVanel(), false);
    controller->open();
    EXPECT_EQ(surface.layouts, 1);
    EXPECT_EQ(state(), State::executing);
}

// An opening asked for during the fade is remembered and carried out when the fade ends. Advancing
// by the closing time alone is enough to arrive at an open ring.
TEST_F(VanelPanelControllerTest, AnOpenQueuedWhileClosingEndsOpenAfterTheCloseAnimation)
{
    controller->open();
    controller->close();
    ASSERT_EQ(state(), State::closing);
    controller->open();
    EXPECT_TRUE(controller->machine().pendingOpen());
    scheduler.advance(closing);
    EXPECT_EQ(state(), State::open);
    EXPECT_TRUE(surface.open);
    EXPECT_FALSE(surface.placed.empty());
    EXPECT_EQ(panel.currentFrame, surface.layout.frame);
    EXPECT_TRUE(controller->areDismissMonitorsInstalled());
    EXPECT_EQ(visibility.back(), true);
}

// An opening that finds no vanels goes to closing, not straight to closed, so the closing time has
// to pass before the flower is at rest. The surface is not told to open and the selection is not
// looked at.
TEST_F(VanelPanelControllerTest, AnEmptyBoardCancelsTheOpeningAndALaterOpenWorks)
{
    const Board app = repository.createApp(QStringLiteral("org.example.Empty"), QStringLiteral("Empty"));
    // Makes the app's board stand alone, so that having no vanels of its own leaves the ring
    // empty.
    repository.setShowsOnlyItsVanels(true, app.id);
    activeBundleID = QStringLiteral("org.example.Empty");
    controller->open();
    EXPECT_EQ(state(), State::closing);
    EXPECT_FALSE(surface.everOpened);
    EXPECT_EQ(selectionPeeks, 0);
    scheduler.advance(closing);
    EXPECT_EQ(state(), State::closed);

    // With no active app the default board is used again, and it has vanels.
    activeBundleID.reset();
    controller->open();
    EXPECT_EQ(state(), State::open);
    EXPECT_TRUE(surface.open);
}

// The same empty ring twice, first without a reason and then with one. Only the second shows the
// pill, and the panel is then sized to hold it until the pill has gone.
TEST_F(VanelPanelControllerTest, AnEmptyRingWithAReasonSaysItInThePill)
{
    const Board app = repository.createApp(QStringLiteral("org.example.Empty"), QStringLiteral("Empty"));
    repository.setShowsOnlyItsVanels(true, app.id);
    activeBundleID = QStringLiteral("org.example.Empty");
    controller->open();
    scheduler.advance(closing);
    EXPECT_FALSE(surface.pillShown) << "an empty board of the user's own is no fault";

    controller->emptyRingReason = [] { return std::optional(QStringLiteral("Your vanels could not be read.")); };
    controller->open();
    EXPECT_FALSE(surface.everOpened);
    scheduler.advance(closing);
    EXPECT_EQ(state(), State::closed);
    EXPECT_TRUE(surface.pillShown);
    EXPECT_EQ(surface.pillMessage, QStringLiteral("Your vanels could not be read."));
    EXPECT_EQ(panel.currentFrame.size(), surface.panelSize) << "the panel holds the pill";
    // The pill goes after six seconds, but the panel shrinks back to the button only 200 ms later.
    scheduler.advance(6s);
    EXPECT_FALSE(surface.pillShown);
    scheduler.advance(200ms);
    EXPECT_EQ(panel.currentFrame, closedFrame());
}

// The block is noticed before anything else is done: no ring, no look at the selection and no
// monitors, just the pill and the blocked state.
TEST_F(VanelPanelControllerTest, SecureInputShowsThePillAndNeverTheRing)
{
    secureInput.active = true;
    controller->open();
    EXPECT_EQ(state(), State::blocked);
    EXPECT_FALSE(surface.everOpened);
    EXPECT_EQ(selectionPeeks, 0);
    EXPECT_TRUE(surface.blocked);
    EXPECT_TRUE(surface.pillShown);
    EXPECT_EQ(surface.pillMessage, QStringLiteral("Paused while a password field is active."));
    // The panel is as wide as the pill, 430, and high enough for the pill's 46 points and the
    // button's 86 together, 132 in all.
    EXPECT_EQ(panel.currentFrame.size(), QSizeF(430, 46 + 86));
    EXPECT_EQ(surface.panelSize, QSizeF(430, 46 + 86));
    EXPECT_FALSE(controller->areDismissMonitorsInstalled());

    scheduler.advance(5999ms);
    EXPECT_TRUE(surface.pillShown);
    scheduler.advance(1ms);
    EXPECT_FALSE(surface.pillShown);
    // The pill is already marked as gone, and the panel keeps its width for another 200 ms before
    // it returns to the button.
    EXPECT_EQ(panel.currentFrame.width(), 430);
    scheduler.advance(200ms);
    EXPECT_EQ(panel.currentFrame, closedFrame());

    // Once the password field is gone the flower opens again.
    secureInput.active = false;
    controller->open();
    EXPECT_EQ(state(), State::open);
    EXPECT_FALSE(surface.blocked);
}

// Missing accessibility permission, unlike secure input, neither stops the ring nor brings up the
// pill.
TEST_F(VanelPanelControllerTest, AccessibilityBeingDeniedDoesNotBlockOpening)
{
    trust.trusted = false;
    controller->open();
    EXPECT_EQ(state(), State::open);
    EXPECT_FALSE(surface.pillShown);
}

// The ring stays up to carry the message. When the three seconds are over the message is cleared
// and the ordinary closing starts, which takes its own time.
TEST_F(VanelPanelControllerTest, AFailedRunShowsItsMessageForThreeSecondsThenHides)
{
    controller->open();
    controller->select(firstVanel(), false);
    controller->finishExecution(QStringLiteral("Nothing to insert."));
    EXPECT_EQ(state(), State::error);
    EXPECT_EQ(surface.errorMessage, QStringLiteral("Nothing to insert."));
    EXPECT_TRUE(surface.open);
    scheduler.advance(2999ms);
    EXPECT_TRUE(surface.open);
    scheduler.advance(1ms);
    EXPECT_EQ(surface.errorMessage, std::nullopt);
    EXPECT_FALSE(surface.open);
    scheduler.advance(closing);
    EXPECT_EQ(state(), State::closed);
}

// Opening during the error puts the machine back to open while the three-second timeout may still
// be due. When that moment comes it must not close a ring the user has taken up again.
TEST_F(VanelPanelControllerTest, AnOpenDuringTheErrorKeepsTheRingWhenTheMessageTimesOut)
{
    controller->open();
    controller->select(firstVanel(), false);
    controller->finishExecution(QStringLiteral("The app went away."));
    controller->open();
    ASSERT_EQ(state(), State::open);
    scheduler.advance(3000ms);
    EXPECT_EQ(state(), State::open);
    EXPECT_TRUE(surface.open);
    EXPECT_TRUE(controller->areDismissMonitorsInstalled());
}

// With this setting a run that succeeds goes back to open instead of closing. The dismiss
// monitors, removed for the run, have to be installed again, and the next vanel can be chosen
// without another opening.
TEST_F(VanelPanelControllerTest, ASuccessfulRunKeepsTheRingOpenWhenAsked)
{
    change([](Settings& s) { s.keepsFlowerOpen = true; });
    controller->open();
    controller->select(firstVanel(), false);
    controller->finishExecution(std::nullopt);
    EXPECT_EQ(state(), State::open);
    EXPECT_TRUE(surface.open);
    EXPECT_EQ(surface.executing, std::nullopt);
    EXPECT_TRUE(controller->areDismissMonitorsInstalled());
    controller->select(firstVanel(), false);
    EXPECT_EQ(runs.size(), 2u);
}

// What changed in the store or the settings while the ring is shown changes
// the ring in place: it stays open, and the vanel highlighted stays
// highlighted where it now stands. A ring left with nothing closes.
TEST_F(VanelPanelControllerTest, AReloadChangesTheShownRingInPlaceAndKeepsItsHighlight)
{
    controller->open();
    const std::vector<Vanel> before = surface.placed;
    // Index 2 is highlighted and index 0 taken away, so the ring needs at least three vanels.
    ASSERT_GE(before.size(), 3u);
    surface.highlighted = 2;
    Vanel gone = before[0];
    gone.isEnabled = false;
    repository.upsert(gone, true);

    controller->reloadSettings();
    EXPECT_EQ(state(), State::open);
    EXPECT_TRUE(surface.open);
    // Still the single entry from the opening: a change in place is not reported as a new opening.
    EXPECT_EQ(visibility, std::vector<bool>{true});
    ASSERT_EQ(surface.placed.size(), before.size() - 1);
    EXPECT_EQ(surface.placed.front().id, before[1].id);
    EXPECT_EQ(surface.highlighted, 1) << "the same vanel, one place on";

    // While a vanel runs the ring stays as it is drawn, running.
    controller->select(before[1], false);
    controller->reloadSettings();
    EXPECT_EQ(state(), State::executing);
    EXPECT_EQ(surface.executing, before[1].id);
    // The reload must not wipe an error either: state and message stay until the timeout.
    controller->finishExecution(QStringLiteral("It failed."));
    controller->reloadSettings();
    EXPECT_EQ(state(), State::error);
    EXPECT_EQ(surface.errorMessage, QStringLiteral("It failed."));
    // The error's three seconds and the fade after them, so that the next opening starts from
    // closed.
    scheduler.advance(3000ms + closing);

    controller->open();
    // Takes a copy of each vanel, since only the upsert may change what is stored.
    for (Vanel v : repository.ringVanels(repository.defaultBoard())) {
        v.isEnabled = false;
        repository.upsert(v, true);
    }
    controller->reloadSettings();
    EXPECT_EQ(state(), State::closing);
    EXPECT_FALSE(surface.open);
}

// A first click on a vanel that works with text shows its card and runs nothing; opening an
// address or launching an app runs at once. A click that comes from the card itself runs the
// vanel, as the last row shows with the same type as the first.
TEST_F(VanelPanelControllerTest, WithClickPeeksTheFirstClickPeeksAtTextVanelsOnly)
{
    change([](Settings& s) { s.clickPeeks = true; });
    struct Case {
        const char* type;
        // Passed on as the second argument of `select`: whether the click came from the peek card.
        bool peeked;
        bool peeks;
    };
    const Case cases[] = {
        {"insert_template", false, true}, {"replace_selection", false, true}, {"copy_to_clipboard", false, true},
        {"ai_transform", false, true},    {"open_url", false, false},         {"launch_app", false, false},
        {"insert_template", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.peeked ? " from the card" : ""));
        runs.clear();
        surface.peek.reset();
        // The pass before leaves the ring open if it peeked and closing if it ran. In the first
        // case this call does nothing; in the second it queues an opening, which the advance below
        // brings about.
        controller->open();
        scheduler.advance(closing);
        ASSERT_EQ(state(), State::open);
        controller->select(vanelOfType(c.type), c.peeked);
        EXPECT_EQ(surface.peek.has_value(), c.peeks);
        EXPECT_EQ(runs.size(), c.peeks ? 0u : 1u);
        EXPECT_EQ(state(), c.peeks ? State::open : State::executing);
        // A vanel that ran has to be finished, or the machine would still be executing when the
        // next pass tries to open.
        if (!c.peeks)
            controller->finishExecution(std::nullopt);
    }
}

// While a card is up, the first close takes away only the card; it needs a second one to start
// closing the ring.
TEST_F(VanelPanelControllerTest, CloseFirstDropsThePeekCardOnly)
{
    change([](Settings& s) { s.clickPeeks = true; });
    controller->open();
    controller->select(firstVanel(), false);
    ASSERT_TRUE(surface.peek);
    controller->close();
    EXPECT_FALSE(surface.peek);
    EXPECT_EQ(state(), State::open);
    controller->close();
    EXPECT_EQ(state(), State::closing);
}

// Two separate guards hold a tap back: the time since the last drag ended, and a drag that is
// still going on.
TEST_F(VanelPanelControllerTest, ATapRightAfterADragOrDuringAVanelDragRunsNothing)
{
    controller->open();
    controller->finishButtonDrag();
    // Exactly 250 ms after the drag the tap is still ignored, so the limit belongs to the pause.
    clock.advance(250ms);
    controller->select(firstVanel(), false);
    EXPECT_TRUE(runs.empty());
    surface.dragging = true;
    // At 251 ms the pause is over, so the next tap is held back by the surface's drag alone. Once
    // that ends, the same tap at the same time runs the vanel.
    clock.advance(1ms);
    controller->select(firstVanel(), false);
    EXPECT_TRUE(runs.empty());
    surface.dragging = false;
    controller->select(firstVanel(), false);
    EXPECT_EQ(runs.size(), 1u);
}

// The monitor reports clicks anywhere on the screen, so the controller has to compare the point
// with the panel's frame.
TEST_F(VanelPanelControllerTest, AClickOutsideThePanelClosesTheRingAndOneInsideDoesNot)
{
    controller->open();
    clicks.click(panel.currentFrame.center());
    // Events are processed before each check, so that a close put off to the event loop would have
    // happened by then, for the inside click as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(state(), State::open);
    clicks.click(panel.currentFrame.topLeft() - QPointF(5, 5));
    QCoreApplication::processEvents();
    EXPECT_EQ(state(), State::closing);
}

// `summon()` opens at the pointer, here on the second screen, and closes a ring that is already
// open. `open()` ignores the pointer, which is still at (2400, 500), and uses the button.
TEST_F(VanelPanelControllerTest, SummoningCentresTheRingOnThePointerAndAClickOnTheButton)
{
    screens.pointer = QPointF(2400, 500);
    controller->summon();
    EXPECT_EQ(surface.layout.screenCenter, screens.pointer);
    controller->summon();
    EXPECT_EQ(state(), State::closing);
    scheduler.advance(closing);

    controller->moveButton({700, 450});
    controller->open();
    EXPECT_EQ(surface.layout.screenCenter, QPointF(700, 450));
}

// Compares how the vanels are arranged and leaves out frames and centres, because a ring laid out
// ahead may stand somewhere else than the one shown. Differing counts end the comparison before
// the loop could read past the shorter list.
void expectSamePlacements(const FlowerPlacement::RingLayout& ahead, const FlowerPlacement::RingLayout& shown)
{
    ASSERT_EQ(ahead.placements.size(), shown.placements.size());
    for (size_t i = 0; i < shown.placements.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(ahead.placements[i].angle, shown.placements[i].angle);
        EXPECT_DOUBLE_EQ(ahead.placements[i].length, shown.placements[i].length);
        EXPECT_EQ(ahead.placements[i].siblings, shown.placements[i].siblings);
        EXPECT_EQ(ahead.placements[i].ring, shown.placements[i].ring);
    }
}

// What is prepared while the flower is closed is what a click on the button
// and a summon away from the screen's edges then show.
TEST_F(VanelPanelControllerTest, TheRingIsLaidOutAheadAtTheButtonAndWhereItHasRoomAllRound)
{
    controller->prepareRing();
    // The first is the ring around the button where it stands, the second one with room on all
    // sides.
    ASSERT_EQ(surface.prepared.size(), 2u);
    // A copy, because the surface's list is cleared below.
    const std::vector<FlowerPlacement::RingLayout> ahead = surface.prepared;

    controller->open();
    EXPECT_EQ(surface.preparedVanels.size(), surface.placed.size());
    expectSamePlacements(ahead[0], surface.layout);
    surface.prepared.clear();
    controller->prepareRing();
    EXPECT_TRUE(surface.prepared.empty()) << "nothing is prepared while the ring shows";
    controller->close();
    scheduler.advance(closing);

    // The middle of the screen is far enough from its edges for the full arrangement, the one
    // prepared second.
    screens.pointer = laptop.frame.center();
    controller->summon();
    expectSamePlacements(ahead[1], surface.layout);
}

// The anchor is kept as a screen and a share of its size, not as a point. On the second screen,
// which starts at x = 1440, the button is 480 points in, a quarter of the width.
TEST_F(VanelPanelControllerTest, ADraggedButtonIsSavedAndFollowsItsScreenBeingUnplugged)
{
    controller->moveButton({1440 + 480, 270});
    controller->finishButtonDrag();
    const ButtonAnchor saved = repository.settings().buttonAnchor;
    EXPECT_EQ(saved.screenID, QStringLiteral("HDMI-1"));
    EXPECT_DOUBLE_EQ(saved.normalizedX, 0.25);
    EXPECT_DOUBLE_EQ(saved.normalizedY, 0.25);

    screens.plugged({laptop});
    // The saved shares are applied to the screen that is left: 0.25 * 1440 = 360 and 0.25 * 900 =
    // 225.
    EXPECT_EQ(controller->buttonScreenPoint(), QPointF(360, 225));
    EXPECT_EQ(panel.currentFrame, closedFrame());

    screens.plugged({laptop, monitor});
    // The anchor still names the unplugged screen, so the button returns to its old place when
    // that screen is back.
    EXPECT_EQ(controller->buttonScreenPoint(), QPointF(1440 + 480, 270));
}

// Whether the panel is on screen depends on three things: the presence setting, a full-screen app
// in front, and whether a ring or pill needs showing. An open ring or a pill wins over the other
// two, and the panel leaves again when it is done.
TEST_F(VanelPanelControllerTest, TheFloatingButtonFollowsPresenceAndFullScreenApps)
{
    change([](Settings& s) { s.presence.floatingButton = false; });
    controller->reloadSettings();
    EXPECT_FALSE(panel.onScreen);
    // With no button to open around, the ring opens on screen at the pointer
    // and leaves the screen with it when it closes.
    screens.pointer = QPointF(2400, 500);
    controller->open();
    EXPECT_EQ(state(), State::open);
    EXPECT_TRUE(panel.onScreen);
    EXPECT_EQ(surface.layout.screenCenter, screens.pointer);
    EXPECT_EQ(panel.currentFrame, surface.layout.frame);
    // A change of the front app's full-screen state leaves it open.
    screenWindows.frontChanged();
    EXPECT_EQ(state(), State::open);
    EXPECT_TRUE(panel.onScreen);
    controller->close();
    scheduler.advance(closing);
    EXPECT_FALSE(panel.onScreen);
    // Secure input: its pill shows where the ring would have opened.
    screens.pointer = QPointF(700, 450);
    secureInput.active = true;
    controller->summon();
    EXPECT_TRUE(surface.pillShown);
    EXPECT_TRUE(panel.onScreen);
    EXPECT_TRUE(panel.currentFrame.contains(screens.pointer));
    // Six seconds for the pill and 200 ms until the panel lets go of its frame; only then does it
    // leave the screen.
    scheduler.advance(6200ms);
    EXPECT_FALSE(panel.onScreen);
    secureInput.active = false;

    change([](Settings& s) { s.presence.floatingButton = true; });
    controller->reloadSettings();
    EXPECT_TRUE(panel.onScreen);

    // A full-screen app in front hides the closed button, not an open ring.
    const quint64 window = 77;
    // The window's id ties the front app to the entry below, whose frame covers the whole 1440 by
    // 900 screen.
    frontApp.front = RunningApp{QStringLiteral("Player"), QStringLiteral("Player"), 42, window};
    screenWindows.screenFrames = {QRectF(0, 0, 1440, 900)};
    screenWindows.windows[window] = {QRectF(0, 0, 1440, 900), true};
    // The entries above are only data until this call has the front window looked at again.
    screenWindows.frontChanged();
    ASSERT_TRUE(fullScreen.isFrontmostFullScreen());
    EXPECT_FALSE(panel.onScreen);
    controller->open();
    EXPECT_TRUE(panel.onScreen);
    controller->close();
    scheduler.advance(closing);
    EXPECT_FALSE(panel.onScreen);
}

// The snapshot is written when the button moves as well as when the ring opens. Closed, it gives
// the button's place as the ring's centre, with radius and count 0, so a reader can tell that no
// ring is shown.
TEST_F(VanelPanelControllerTest, EachPlacementIsWrittenToTheRuntimeSnapshot)
{
    TemporaryFolder folder;
    controller->runtimeStore = JSONFileStore(folder.path());
    controller->moveButton({700, 450});
    auto snapshot = controller->runtimeStore->load<RuntimeSnapshot>(RuntimeSnapshot::fileName);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->buttonX, 700);
    EXPECT_EQ(snapshot->ringX, 700);
    EXPECT_EQ(snapshot->radius, 0);
    EXPECT_EQ(snapshot->count, 0);
    EXPECT_EQ(snapshot->mainScreenHeight, 900);

    controller->open();
    snapshot = controller->runtimeStore->load<RuntimeSnapshot>(RuntimeSnapshot::fileName);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->radius, surface.layout.radius);
    EXPECT_GT(snapshot->radius, 0);
    // Checked before `back()` is used on both lists.
    ASSERT_EQ(snapshot->vanelSlots.size(), surface.layout.slotPoints.size());
    EXPECT_EQ(snapshot->count, static_cast<int>(surface.placed.size()));
    EXPECT_EQ(snapshot->vanelSlots.back().x, surface.layout.slotPoints.back().x());
    EXPECT_EQ(snapshot->vanelSlots.back().y, surface.layout.slotPoints.back().y());
}

// A busy window manager gives the panel its new size and shape late; until
// then a press on an outer vanel, or on the button after the ring closed,
// reaches the window below. The ring takes no choice, keys or outside presses
// and is told to nobody before that; the closed flower is told once the
// panel is back to the button.
TEST_F(VanelPanelControllerTest, TheRingCountsAsOpenOrClosedOnlyOnceThePanelShowsSo)
{
    TemporaryFolder folder;
    controller->runtimeStore = JSONFileStore(folder.path());
    // From here the panel takes its new frame at once but reports it as taken in only when the
    // test calls `takeIn()`.
    panel.takesInLater = true;
    // Nothing written yet reads as no ring.
    const auto radius = [&] {
        const auto snapshot = controller->runtimeStore->load<RuntimeSnapshot>(RuntimeSnapshot::fileName);
        return snapshot ? snapshot->radius : 0;
    };

    controller->open();
    EXPECT_EQ(panel.currentFrame, surface.layout.frame);
    EXPECT_TRUE(surface.open) << "the opening is drawn meanwhile";
    EXPECT_EQ(state(), State::opening);
    EXPECT_TRUE(visibility.empty());
    EXPECT_FALSE(controller->areDismissMonitorsInstalled());
    EXPECT_EQ(radius(), 0);
    // The ring is drawn but not yet open, so the choice is dropped and not kept for later: the run
    // list holds one entry after the second click.
    controller->select(firstVanel(), false);
    EXPECT_TRUE(runs.empty());

    panel.takeIn();
    EXPECT_EQ(state(), State::open);
    EXPECT_EQ(visibility, std::vector<bool>{true});
    EXPECT_TRUE(controller->areDismissMonitorsInstalled());
    // Kept for the checks after the closing, when the surface's layout may no longer be the open
    // ring's.
    const double openRadius = surface.layout.radius;
    EXPECT_EQ(radius(), openRadius);
    controller->select(firstVanel(), false);
    EXPECT_EQ(runs, std::vector<QString>{firstVanel().name});

    controller->finishExecution(std::nullopt);
    scheduler.advance(closing);
    EXPECT_EQ(state(), State::closed);
    // The machine is closed, yet the file still describes the ring, because the panel has not yet
    // confirmed its smaller frame.
    EXPECT_EQ(radius(), openRadius);
    panel.takeIn();
    EXPECT_EQ(radius(), 0);
}

// Closed before the window system caught up, the ring stays closed when it does.
TEST_F(VanelPanelControllerTest, ARingClosedBeforeThePanelShowsIsNeverToldOpen)
{
    TemporaryFolder folder;
    controller->runtimeStore = JSONFileStore(folder.path());
    panel.takesInLater = true;
    controller->summon();
    // The second summon arrives while the ring is still opening and turns it to closing.
    controller->summon();
    EXPECT_EQ(state(), State::closing);
    // The late confirmation belongs to an opening that was given up; it must not bring the machine
    // back to open or install the monitors.
    panel.takeIn();
    EXPECT_EQ(state(), State::closing);
    EXPECT_FALSE(controller->areDismissMonitorsInstalled());
    // Counts only reports of an open ring, so a report that it is closed would be allowed.
    EXPECT_EQ(std::count(visibility.begin(), visibility.end(), true), 0);
    scheduler.advance(closing);
    EXPECT_EQ(state(), State::closed);
    const auto snapshot = controller->runtimeStore->load<RuntimeSnapshot>(RuntimeSnapshot::fileName);
    // Either nothing has been written or what was written shows no ring; both tell a reader the
    // same.
    EXPECT_TRUE(!snapshot || snapshot->radius == 0);
}

} // namespace
