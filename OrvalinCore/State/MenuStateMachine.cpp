/*
 * Decides which menu events are accepted, from the current state and the event together. A blocked
 * event is handled ahead of the switch, so it is accepted in every state. The only memory besides
 * the state is a pending open, set while closing and used up when the close animation ends.
 */
#include "OrvalinCore/State/MenuStateMachine.h"

#include <utility>

using EventCase = MenuStateMachine::Event::Case;
using StateCase = MenuState::Case;

MenuStateMachine::Event MenuStateMachine::Event::vanelSelected(const QUuid& vanelID)
{
    Event event(Case::vanelSelected);
    event.m_vanelID = vanelID;
    return event;
}

MenuStateMachine::Event MenuStateMachine::Event::executionFailed(const QString& message)
{
    Event event(Case::executionFailed);
    event.m_message = message;
    return event;
}

MenuStateMachine::Event MenuStateMachine::Event::blocked(MenuState::BlockReason reason)
{
    Event event(Case::blocked);
    event.m_blockReason = reason;
    return event;
}

// Closing still counts as visible, as do executing and error.
bool MenuStateMachine::isRingVisible() const
{
    const StateCase current = m_state.value();
    return current != StateCase::closed && current != StateCase::blocked;
}

// The constant true lets handle join a test and a move with &&: when the test fails, the move is
// skipped and false comes back with the state untouched.
bool MenuStateMachine::moveTo(MenuState state)
{
    m_state = std::move(state);
    return true;
}

bool MenuStateMachine::handle(const Event& event)
{
    const EventCase what = event.value();
    if (what == EventCase::blocked) {
        // Otherwise an open asked for before the block would outlast it and reopen the ring after
        // some later close.
        m_pendingOpen = false;
        return moveTo(MenuState::blocked(event.blockReason()));
    }
    switch (m_state.value()) {
    case StateCase::blocked:
        return what == EventCase::unblocked && moveTo(MenuState::closed());
    case StateCase::closed:
        return what == EventCase::openRequested && moveTo(MenuState::opening());
    case StateCase::opening:
        if (what == EventCase::openAnimationFinished)
            return moveTo(MenuState::open());
        return what == EventCase::cancelled && moveTo(MenuState::closing());
    case StateCase::open:
        if (what == EventCase::vanelSelected)
            return moveTo(MenuState::executing(event.vanelID()));
        return what == EventCase::cancelled && moveTo(MenuState::closing());
    case StateCase::executing:
        if (what == EventCase::executionFailed)
            return moveTo(MenuState::error(event.message()));
        if (what == EventCase::executionSucceeded)
            return moveTo(MenuState::closing());
        return what == EventCase::executionSucceededStayingOpen && moveTo(MenuState::open());
    case StateCase::error:
        if (what == EventCase::errorDismissed)
            return moveTo(MenuState::closing());
        return what == EventCase::openRequested && moveTo(MenuState::opening());
    case StateCase::closing:
        if (what == EventCase::openRequested) {
            m_pendingOpen = true;
            return true;
        }
        if (what == EventCase::closeAnimationFinished) {
            // Reads and clears the request together, so it counts once: closing, openRequested,
            // closeAnimationFinished gives opening, and the next close ends in closed.
            const bool reopen = std::exchange(m_pendingOpen, false);
            return moveTo(reopen ? MenuState::opening() : MenuState::closed());
        }
        return false;
    }
    return false;
}
