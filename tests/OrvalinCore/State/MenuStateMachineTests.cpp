/*
 * Drives the menu state machine through its public events and checks the state, the pending-open
 * flag and the accepted result after each one. Expectations for the transitions sit in a table
 * with a row for each starting situation and a column for each event. Each cell builds a new
 * machine, replays the row's path to reach the start, then sends the one event under test. Smaller
 * tests reuse the same replay helper for ring visibility and for a block arriving during a pending
 * open.
 */
#include "OrvalinCore/State/MenuStateMachine.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Event = MenuStateMachine::Event;
using Reason = MenuState::BlockReason;

// Two different ids, so the selection that leads into executing is not the one sent from the event
// list. The open row expects chosenID, while the executing row already holds runningID when
// chosenID arrives and is ignored.
const QUuid runningID = QUuid::fromString(QStringLiteral("11111111-1111-4111-8111-111111111111"));
const QUuid chosenID = QUuid::fromString(QStringLiteral("22222222-2222-4222-8222-222222222222"));

// The eleven events, in the column order of the table below.
const std::array<Event, 11> events{
    Event::vanelSelected(chosenID),
    Event::executionFailed(QStringLiteral("Could not paste.")),
    Event::blocked(Reason::secureInputActive),
    Event::openRequested(),
    Event::openAnimationFinished(),
    Event::cancelled(),
    Event::executionSucceeded(),
    Event::executionSucceededStayingOpen(),
    Event::closeAnimationFinished(),
    Event::errorDismissed(),
    Event::unblocked(),
};

struct MenuOutcome {
    bool accepted;
    std::optional<MenuState> state; // absent when ignored: nothing changes
    // Read only when state is present. For an ignored event the flag is expected to keep its
    // earlier value instead.
    bool pendingOpen = false;
};

const MenuOutcome no{false, std::nullopt};

// An accepted event expects the flag to be false unless the cell passes true, so leaving out the
// argument is itself a check.
MenuOutcome to(MenuState state, bool pendingOpen = false)
{
    return {true, std::move(state), pendingOpen};
}

struct Row {
    const char* name;
    std::vector<Event> path; // from a new machine to the row's state
    // Matched to the events by position. A row with too few entries still compiles, and the
    // missing ones read as ignored events.
    std::array<MenuOutcome, 11> outcomes;
};

// A rejected step is reported but does not stop the replay, so later failures for the same row may
// just follow from it. An empty path gives a new machine.
MenuStateMachine machineAfter(const std::vector<Event>& path)
{
    MenuStateMachine machine;
    for (const Event& event : path)
        EXPECT_TRUE(machine.handle(event));
    return machine;
}

TEST(MenuStateMachineTest, EveryStateAgainstEveryEvent)
{
    const auto open = Event::openRequested();
    const auto shown = Event::openAnimationFinished();
    const auto cancel = Event::cancelled();
    const auto run = Event::vanelSelected(runningID);
    // The blocked row starts with accessibilityDenied, so a second block must be accepted and
    // replace the reason.
    const MenuState blockedBySecureInput = MenuState::blocked(Reason::secureInputActive);
    // Columns: vanelSelected, executionFailed, blocked, openRequested,
    // openAnimationFinished, cancelled, executionSucceeded,
    // executionSucceededStayingOpen, closeAnimationFinished, errorDismissed, unblocked.
    const Row rows[] = {
        {"closed", {},
         {no, no, to(blockedBySecureInput), to(MenuState::opening()), no, no, no, no, no, no, no}},
        {"opening", {open},
         {no, no, to(blockedBySecureInput), no, to(MenuState::open()), to(MenuState::closing()), no,
          no, no, no, no}},
        {"open", {open, shown},
         {to(MenuState::executing(chosenID)), no, to(blockedBySecureInput), no, no,
          to(MenuState::closing()), no, no, no, no, no}},
        {"executing", {open, shown, run},
         {no, to(MenuState::error(QStringLiteral("Could not paste."))), to(blockedBySecureInput), no,
          no, no, to(MenuState::closing()), to(MenuState::open()), no, no, no}},
        {"error", {open, shown, run, Event::executionFailed(QStringLiteral("Boom"))},
         {no, no, to(blockedBySecureInput), to(MenuState::opening()), no, no, no, no, no,
          to(MenuState::closing()), no}},
        {"closing", {open, cancel},
         {no, no, to(blockedBySecureInput), to(MenuState::closing(), true), no, no, no, no,
          to(MenuState::closed()), no, no}},
        {"closing, open pending", {open, cancel, open},
         {no, no, to(blockedBySecureInput), to(MenuState::closing(), true), no, no, no, no,
          to(MenuState::opening()), no, no}},
        {"blocked", {Event::blocked(Reason::accessibilityDenied)},
         {no, no, to(blockedBySecureInput), no, no, no, no, no, no, no, to(MenuState::closed())}},
    };
    for (const Row& row : rows) {
        for (size_t column = 0; column < events.size(); ++column) {
            SCOPED_TRACE(::testing::Message() << row.name << ", event " << column);
            MenuStateMachine machine = machineAfter(row.path);
            // Must be taken before handle(), as ignored events are compared with it.
            const MenuState before = machine.state();
            const bool pendingBefore = machine.pendingOpen();
            const MenuOutcome& expected = row.outcomes[column];
            EXPECT_EQ(machine.handle(events[column]), expected.accepted);
            EXPECT_TRUE(machine.state() == expected.state.value_or(before));
            // With an open pending, openAnimationFinished is ignored and the flag must stay true,
            // whereas closeAnimationFinished must lead to opening and clear it.
            EXPECT_EQ(machine.pendingOpen(), expected.state ? expected.pendingOpen : pendingBefore);
        }
    }
}

TEST(MenuStateMachineTest, ShowsTheRingInEveryStateButClosedAndBlocked)
{
    struct Case {
        std::vector<Event> path;
        bool visible;
    };
    const Case cases[] = {
        {{}, false},
        {{Event::openRequested()}, true},
        {{Event::openRequested(), Event::openAnimationFinished()}, true},
        {{Event::openRequested(), Event::openAnimationFinished(), Event::vanelSelected(runningID)}, true},
        {{Event::openRequested(), Event::openAnimationFinished(), Event::vanelSelected(runningID),
          Event::executionFailed(QStringLiteral("x"))},
         true},
        {{Event::openRequested(), Event::cancelled()}, true},
        {{Event::blocked(Reason::secureInputActive)}, false},
    };
    for (const Case& c : cases) {
        // The path length is not unique: both the open and the closing case trace as 2.
        SCOPED_TRACE(c.path.size());
        EXPECT_EQ(machineAfter(c.path).isRingVisible(), c.visible);
    }
}

TEST(MenuStateMachineTest, BlockingDropsAPendingOpen)
{
    MenuStateMachine machine = machineAfter(
        {Event::openRequested(), Event::cancelled(), Event::openRequested()});
    // Stops here if no open is pending, since the later check for false would then prove nothing.
    ASSERT_TRUE(machine.pendingOpen());
    EXPECT_TRUE(machine.handle(Event::blocked(Reason::accessibilityDenied)));
    EXPECT_FALSE(machine.pendingOpen());
    // Ending in closed rather than opening shows that the dropped request does not come back after
    // the block lifts.
    EXPECT_TRUE(machine.handle(Event::unblocked()));
    EXPECT_TRUE(machine.state() == MenuState::closed());
}

TEST(MenuStateTest, BlockMessages)
{
    EXPECT_EQ(MenuState::message(Reason::accessibilityDenied),
              QStringLiteral("Orvalin needs Accessibility access to read your selection."));
    EXPECT_EQ(MenuState::message(Reason::secureInputActive),
              QStringLiteral("Paused while a password field is active."));
}

} // namespace
