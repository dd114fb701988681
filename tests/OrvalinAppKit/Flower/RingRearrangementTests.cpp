/*
 * Plays mouse gestures into a ring rearrangement and checks what it takes over, shows and stores.
 * Each case builds a fresh store and fake surface, offers its events in order and collects from
 * the returned steps whether they were handled, any new order and whether it was stored.
 * Afterwards no vanel may still be dragged, and the store must hold the expected order and
 * clipboard slot. A separate test checks which Qt mouse events count as a phase.
 */
#include "OrvalinAppKit/Flower/RingRearrangement.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "tests/OrvalinAppKit/Flower/FakeRingSurface.h"
#include "tests/OrvalinCore/Repository/StoreFixtures.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace StoreFixtures;

namespace {

using Phase = RingRearrangement::Phase;

const QUuid rearrangedHome = idOf("home");

struct Event {
    Phase phase;
    QPointF point;
};

// The fake's slot i is centred on (100 i + 50, 50); the hub lies above.
QPointF onSlot(int slot, double dx = 0)
{
    // The shift dx moves the point sideways within a slot: onSlot(1, 30) is (180, 50), still
    // closer to slot 1 at 150 than to slot 2 at 250.
    return {100.0 * slot + 50 + dx, 50};
}

TEST(RingRearrangementTest, OnlyARealDragIsTakenOverAndItsReleaseStoresTheOrder)
{
    struct Case {
        const char* what;
        std::vector<Event> events;
        // One entry per event. The press is false in every case, because only later movement tells
        // a drag from a click.
        std::vector<bool> handled;
        // Holds an entry only for a step that changed the order, so dragging within the same slot
        // adds none.
        std::vector<std::vector<QString>> orders;
        // The clipboard vanel is absent here, as its place is kept in the settings and not among
        // the stored vanels.
        std::vector<QString> stored;
        std::optional<qint64> clipboardSlot;
    };
    const QPointF hub(150, -50);
    const QPointF offRings(150, 150);
    const std::vector<QString> unchanged = names({"a", "b", "c"});
    // The ring starts as a, b, c, Clipboard at indices 0 to 3. Moving 8 points is still a click,
    // while 30 is a drag. Taking a to index 2 shows b, a, c on the way and then b, c, a. Once a
    // drag is taken over, its release writes the clipboard vanel's index, 3 or 0, even if the
    // order is unchanged; otherwise the setting stays at 7.
    const Case cases[] = {
        {"a click", {{Phase::press, onSlot(0)}, {Phase::release, onSlot(0)}}, {false, false}, {}, unchanged, 7},
        {"a press that moves 8 points",
         {{Phase::press, onSlot(0)}, {Phase::drag, onSlot(0, 8)}, {Phase::release, onSlot(0, 8)}},
         {false, false, false},
         {},
         unchanged,
         7},
        {"a drag two places on",
         {{Phase::press, onSlot(0)}, {Phase::drag, onSlot(1)}, {Phase::drag, onSlot(2)}, {Phase::release, onSlot(2)}},
         {false, true, true, true},
         {names({"b", "a", "c", "Clipboard"}), names({"b", "c", "a", "Clipboard"})},
         names({"b", "c", "a"}),
         3},
        {"the clipboard vanel to the front",
         {{Phase::press, onSlot(3)}, {Phase::drag, onSlot(0)}, {Phase::release, onSlot(0)}},
         {false, true, true},
         {names({"Clipboard", "a", "b", "c"})},
         unchanged,
         0},
        {"a drag back onto its own slot", 
         {{Phase::press, onSlot(1)}, {Phase::drag, onSlot(1, 30)}, {Phase::release, onSlot(1, 30)}},
         {false, true, true},
         {},
         unchanged,
         3},
        {"a drag onto the hub and off the rings",
         {{Phase::press, onSlot(1)}, {Phase::drag, hub}, {Phase::drag, offRings}, {Phase::release, offRings}},
         {false, true, true, true},
         {},
         unchanged,
         3},
        {"a press on the hub", {{Phase::press, hub}, {Phase::drag, onSlot(2)}, {Phase::release, onSlot(2)}},
         {false, false, false}, {}, unchanged, 7},
        {"a press off the rings",
         {{Phase::press, offRings}, {Phase::drag, onSlot(2)}, {Phase::release, onSlot(2)}},
         {false, false, false},
         {},
         unchanged,
         7},
        {"a press beyond the last vanel",
         {{Phase::press, onSlot(4)}, {Phase::drag, onSlot(0)}, {Phase::release, onSlot(0)}},
         {false, false, false},
         {},
         unchanged,
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The slots 0, 2 and 5 have gaps, so that fresh numbering to 0, 1 and 2 can be seen after
        // a stored drag.
        StoredRepository s({board("home", 0, true)}, {vanel("a", rearrangedHome, 0), vanel("b", rearrangedHome, 2),
                                                      vanel("c", rearrangedHome, 5)});
        Settings settings = s->settings();
        // Lies beyond the four places shown, so a setting left alone differs from a written index.
        settings.clipboardVanelSlot = 7;
        s->update(settings);
        FakeRingSurface surface;
        surface.placed = s->ringVanels(s->defaultBoard());
        surface.placed.push_back(Vanel::clipboardOpener(rearrangedHome, 3, s.clock));
        // Taken before the first event, to show later that a gesture left alone writes no vanel.
        const std::vector<Vanel> onDisk = vanelsOnDisk(s.t.store);
        RingRearrangement arranging(*s.repository, surface);

        std::vector<bool> handled;
        std::vector<std::vector<QString>> orders;
        bool stored = false;
        for (const Event& e : c.events) {
            const RingRearrangement::Step step = arranging.offer(e.phase, e.point);
            handled.push_back(step.handled);
            if (step.order)
                orders.push_back(namesOf(*step.order));
            stored = stored || step.stored;
            if (e.phase == Phase::drag && step.handled) {
                // The index comes from the press, not from the current event: a press at x = 350
                // gives 3, the clipboard vanel. The dragged id must therefore stay the same while
                // the order changes around it.
                EXPECT_EQ(surface.draggingID, surface.placed[std::size_t(c.events.front().point.x() / 100)].id);
                EXPECT_EQ(surface.dragPoint, e.point);
            }
        }
        EXPECT_EQ(handled, c.handled);
        EXPECT_EQ(orders, c.orders);
        // The last event is the release, and a release that was handled must also have stored.
        EXPECT_EQ(stored, c.handled.back());
        EXPECT_FALSE(arranging.isArranging());
        EXPECT_FALSE(surface.draggingID);
        EXPECT_EQ(namesOf(s->ringVanels(s->defaultBoard())), c.stored);
        EXPECT_EQ(s->settings().clipboardVanelSlot, c.clipboardSlot);
        if (!stored) {
            EXPECT_EQ(vanelsOnDisk(s.t.store), onDisk);
        } else {
            // The store numbers the order afresh, without gaps.
            for (const Vanel& v : s->ringVanels(s->defaultBoard()))
                EXPECT_EQ(v.slot, std::find(c.stored.begin(), c.stored.end(), v.name) - c.stored.begin());
        }
    }
}

TEST(RingRearrangementTest, OnlyTheLeftButtonsEventsAreOffered)
{
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        std::optional<Phase> phase;
    };
    // In Qt a move has no button of its own, so the held buttons decide. A release is the reverse:
    // button names the one let go, which buttons no longer contains. A double click has its own
    // event type and starts no phase.
    const Case cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Phase::press},
        {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, Phase::drag},
        {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, Phase::release},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, std::nullopt},
        {QEvent::MouseMove, Qt::NoButton, Qt::NoButton, std::nullopt},
        {QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, std::nullopt},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, std::nullopt},
    };
    for (const Case& c : cases) {
        const QMouseEvent event(c.type, QPointF(10, 10), QPointF(10, 10), c.button, c.buttons, Qt::NoModifier);
        EXPECT_EQ(RingRearrangement::phaseOf(event), c.phase) << int(c.type) << " " << int(c.button);
    }
}

} // namespace
