#pragma once

#include "Platform/KeySender.h"
#include "Platform/Wayland/VirtualKeymap.h"

class WaylandConnection;
struct zwp_virtual_keyboard_v1;

// Key presses through the compositor's virtual-keyboard protocol: they reach
// the window that has the keyboard focus, as the user's own keys would.
class WaylandKeySender final : public KeySender {
public:
    explicit WaylandKeySender(WaylandConnection& connection);
    ~WaylandKeySender() override;

    // False where the compositor offers no virtual keyboard.
    bool isAvailable() const { return m_keyboard != nullptr; }

    void pressKey(quint32 keysym, Modifier modifier) override;
    void typeCharacter(const QString& character) override;

private:
    void press(quint32 keysym, quint32 modifiers);
    void pressKeycode(quint32 evdevCode, quint32 modifiers, quint32 time);
    void sendKeymap();

    WaylandConnection& m_connection;
    zwp_virtual_keyboard_v1* m_keyboard = nullptr;
    VirtualKeymap m_keymap;
    // When our keyboard last pressed a key, in milliseconds.
    qint64 m_lastPress = 0;
};
