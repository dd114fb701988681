#pragma once

#include "Platform/AccessibilityTrust.h"
#include "Platform/Portal/RemoteDesktopKeyboard.h"

// On a desktop whose portal types for us, the app may type into other apps
// once the user agreed to the remote desktop session; asking for the trust
// asks the desktop again (the user may have said no before).
class PortalKeyboardTrust final : public AccessibilityTrust {
public:
    explicit PortalKeyboardTrust(RemoteDesktopKeyboard& keyboard) : m_keyboard(keyboard) {}

    bool isTrusted() override { return m_keyboard.state() == RemoteDesktopKeyboard::State::started; }
    bool requestTrust() override
    {
        m_keyboard.start();
        return isTrusted();
    }
    // The desktop's question is the only place to grant it.
    void openSettings() override { m_keyboard.start(); }
    bool isAsking() override { return m_keyboard.state() == RemoteDesktopKeyboard::State::asking; }
    bool asksAtEveryStart() override { return !m_keyboard.remembersAnswer(); }

private:
    RemoteDesktopKeyboard& m_keyboard;
};
