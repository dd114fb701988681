/*
 * Builds the states that carry a detail. Each factory fills the one field its case uses and leaves
 * the others at their defaults, so equality between states of the same case depends on that detail
 * alone.
 */
#include "OrvalinCore/State/MenuState.h"

MenuState MenuState::executing(const QUuid& vanelID)
{
    MenuState state(Case::executing);
    state.m_vanelID = vanelID;
    return state;
}

MenuState MenuState::error(const QString& message)
{
    MenuState state(Case::error);
    state.m_errorMessage = message;
    return state;
}

MenuState MenuState::blocked(BlockReason reason)
{
    MenuState state(Case::blocked);
    state.m_blockReason = reason;
    return state;
}

QString MenuState::message(BlockReason reason)
{
    switch (reason) {
    case BlockReason::accessibilityDenied:
        return QStringLiteral("Orvalin needs Accessibility access to read your selection.");
    case BlockReason::secureInputActive:
        return QStringLiteral("Paused while a password field is active.");
    }
    // Reached only by a value outside the enum, since both reasons return above.
    return {};
}
