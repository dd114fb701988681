#pragma once

#include "Platform/AccessibilityTrust.h"

class WaylandKeySender;

// On a wlroots desktop the app may type into other apps exactly when the
// compositor offers it a virtual keyboard; there is nothing to grant.
class WaylandAccessibilityTrust final : public AccessibilityTrust {
public:
    explicit WaylandAccessibilityTrust(const WaylandKeySender& keys) : m_keys(keys) {}

    bool isTrusted() override;
    bool requestTrust() override { return isTrusted(); }
    void openSettings() override {}

private:
    const WaylandKeySender& m_keys;
};
