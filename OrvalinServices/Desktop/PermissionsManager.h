#pragma once

#include "OrvalinCore/State/MenuState.h"

#include <optional>

class AccessibilityTrust;
class SecureInput;

// Whether this process may act on other apps, whether a password prompt has
// the keyboard, and so whether the flower is blocked and why.
class PermissionsManager {
public:
    using BlockReason = MenuState::BlockReason;

    PermissionsManager(bool canUseAccessibilityAPI, AccessibilityTrust& trust, SecureInput& secureInput);

    bool canUseAccessibilityAPI() const { return m_canUseAccessibilityAPI; }
    bool isAccessibilityTrusted() const;
    bool isSecureInputActive() const;
    bool requestAccessibility();
    void openAccessibilitySettings();
    // The desktop's own question about the trust is open now.
    bool isAskingForTrust() const;
    // The desktop asks at every start of the app: it cannot keep the answer.
    bool asksAtEveryStart() const;
    // Asked afresh on every call, so a grant given meanwhile is seen at once.
    std::optional<BlockReason> currentBlock() const;

private:
    static std::optional<BlockReason> forcedBlock();

    bool m_canUseAccessibilityAPI;
    AccessibilityTrust& m_trust;
    SecureInput& m_secureInput;
};
