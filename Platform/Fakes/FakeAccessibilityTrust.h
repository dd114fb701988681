#pragma once

#include "Platform/AccessibilityTrust.h"

// A trust a test grants or withholds; it counts requests and settings opened.
class FakeAccessibilityTrust final : public AccessibilityTrust {
public:
    bool trusted = true;
    int requests = 0;
    int settingsOpened = 0;

    bool isTrusted() override { return trusted; }
    bool requestTrust() override
    {
        ++requests;
        return trusted;
    }
    void openSettings() override { ++settingsOpened; }
};
