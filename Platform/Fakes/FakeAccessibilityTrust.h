#pragma once

#include "Platform/AccessibilityTrust.h"

// A trust a test grants or withholds; it counts requests and settings opened.
class FakeAccessibilityTrust final : public AccessibilityTrust {
public:
    bool trusted = true;
    int requests = 0;
    int settingsOpened = 0;
    // As a desktop that asks the user itself: its question is open, and it
    // asks at every start.
    bool asking = false;
    bool everyStart = false;

    bool isTrusted() override { return trusted; }
    bool requestTrust() override
    {
        ++requests;
        return trusted;
    }
    void openSettings() override { ++settingsOpened; }
    bool isAsking() override { return asking; }
    bool asksAtEveryStart() override { return everyStart; }
};
