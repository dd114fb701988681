#pragma once

// Whether the desktop lets this process act on other applications' fields.
class AccessibilityTrust {
public:
    virtual ~AccessibilityTrust() = default;
    virtual bool isTrusted() = 0;
    // Asks for the trust where the desktop asks the user; the answer now.
    virtual bool requestTrust() = 0;
    virtual void openSettings() = 0;
    // Where the desktop asks the user itself: whether its question is open
    // now, and whether it asks at every start of the app, unable to keep the
    // answer.
    virtual bool isAsking() { return false; }
    virtual bool asksAtEveryStart() { return false; }
};
