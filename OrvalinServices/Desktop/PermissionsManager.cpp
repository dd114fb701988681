/*
 * Combines the accessibility trust and the secure-input state into one reason for being blocked,
 * or none. Where the accessibility API is not used, trust counts as given and is never asked for.
 * An environment variable can force a reason.
 */
#include "OrvalinServices/Desktop/PermissionsManager.h"

#include "Platform/AccessibilityTrust.h"
#include "Platform/SecureInput.h"

#include <QByteArray>
#include <QtGlobal>

PermissionsManager::PermissionsManager(bool canUseAccessibilityAPI, AccessibilityTrust& trust,
                                       SecureInput& secureInput)
    : m_canUseAccessibilityAPI(canUseAccessibilityAPI), m_trust(trust), m_secureInput(secureInput)
{
}

bool PermissionsManager::isAccessibilityTrusted() const
{
    // Without the API there is nothing to be denied, so currentBlock can still report secure input
    // but not missing trust.
    return !m_canUseAccessibilityAPI || m_trust.isTrusted();
}

bool PermissionsManager::isSecureInputActive() const
{
    return m_secureInput.isActive();
}

bool PermissionsManager::requestAccessibility()
{
    return !m_canUseAccessibilityAPI || m_trust.requestTrust();
}

void PermissionsManager::openAccessibilitySettings()
{
    m_trust.openSettings();
}

bool PermissionsManager::isAskingForTrust() const
{
    return m_canUseAccessibilityAPI && m_trust.isAsking();
}

bool PermissionsManager::asksAtEveryStart() const
{
    return m_canUseAccessibilityAPI && m_trust.asksAtEveryStart();
}

// The order decides which reason is shown: with trust missing and a password prompt open, the
// answer is accessibilityDenied.
std::optional<PermissionsManager::BlockReason> PermissionsManager::currentBlock() const
{
    if (const auto forced = forcedBlock())
        return forced;
    if (!isAccessibilityTrusted())
        return BlockReason::accessibilityDenied;
    if (isSecureInputActive())
        return BlockReason::secureInputActive;
    return std::nullopt;
}

std::optional<PermissionsManager::BlockReason> PermissionsManager::forcedBlock()
{
    // Matched exactly; an unset variable or another value forces nothing and the real checks
    // follow.
    const QByteArray forced = qgetenv("ORVALIN_FORCE_BLOCKED");
    if (forced == "accessibility")
        return BlockReason::accessibilityDenied;
    if (forced == "secure")
        return BlockReason::secureInputActive;
    return std::nullopt;
}
