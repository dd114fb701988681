/*
 * Answers from whichever step the variant holds, with nothing when that step carries no such
 * value.
 */
#include "OrvalinCore/Models/Account/SignInStep.h"

std::optional<QString> SignInStep::sentTo() const
{
    if (const auto* step = std::get_if<Code>(&m_step))
        return step->sentTo;
    return std::nullopt;
}

std::optional<RecoveryCode> SignInStep::recoveryCode() const
{
    // Two of the steps carry a code, so both are tried.
    if (const auto* step = std::get_if<Recovery>(&m_step))
        return step->code;
    if (const auto* step = std::get_if<Protect>(&m_step))
        return step->code;
    return std::nullopt;
}
