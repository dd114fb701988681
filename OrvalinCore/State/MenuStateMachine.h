#pragma once

#include "OrvalinCore/State/MenuState.h"

#include <QString>
#include <QUuid>

// The one place the flower menu's state changes. The panel feeds it every step
// and acts (shows the ring, runs a vanel) only when the step is accepted.
class MenuStateMachine {
public:
    class Event {
    public:
        enum class Case {
            vanelSelected,
            executionFailed,
            blocked,
            openRequested,
            openAnimationFinished,
            cancelled,
            executionSucceeded,
            executionSucceededStayingOpen,
            closeAnimationFinished,
            errorDismissed,
            unblocked,
        };

        static Event vanelSelected(const QUuid& vanelID);
        static Event executionFailed(const QString& message);
        static Event blocked(MenuState::BlockReason reason);
        static Event openRequested() { return Event(Case::openRequested); }
        static Event openAnimationFinished() { return Event(Case::openAnimationFinished); }
        static Event cancelled() { return Event(Case::cancelled); }
        static Event executionSucceeded() { return Event(Case::executionSucceeded); }
        static Event executionSucceededStayingOpen() { return Event(Case::executionSucceededStayingOpen); }
        static Event closeAnimationFinished() { return Event(Case::closeAnimationFinished); }
        static Event errorDismissed() { return Event(Case::errorDismissed); }
        static Event unblocked() { return Event(Case::unblocked); }

        Case value() const { return m_case; }
        const QUuid& vanelID() const { return m_vanelID; }
        const QString& message() const { return m_message; }
        MenuState::BlockReason blockReason() const { return m_blockReason; }

    private:
        explicit Event(Case value) : m_case(value) {}

        Case m_case;
        QUuid m_vanelID;
        QString m_message;
        MenuState::BlockReason m_blockReason = MenuState::BlockReason::accessibilityDenied;
    };

    // Applies the event; true when it was accepted, false when it was ignored
    // and nothing changed.
    bool handle(const Event& event);

    const MenuState& state() const { return m_state; }
    // An open was asked for while closing: the ring reopens once closed.
    bool pendingOpen() const { return m_pendingOpen; }
    bool isRingVisible() const;

private:
    bool moveTo(MenuState state);

    MenuState m_state = MenuState::closed();
    bool m_pendingOpen = false;
};
