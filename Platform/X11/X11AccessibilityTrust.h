#pragma once

#include "Platform/AccessibilityTrust.h"

// X11 asks no grant of a program that sends keys to others: what it needs is
// the XTest extension on the server, so that is the trust.
class X11AccessibilityTrust final : public AccessibilityTrust {
public:
    bool isTrusted() override;
    bool requestTrust() override { return isTrusted(); }
    // No desktop setting turns XTest on, so there is no page to open.
    void openSettings() override {}
};
