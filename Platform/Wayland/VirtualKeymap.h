#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

// The keymap of our virtual keyboard: one key per keysym we have pressed, so
// that any character can be typed whatever the user's own layout holds. A
// keysym not yet on it is added, and the keymap must then be sent again.
class VirtualKeymap {
public:
    // Keys the keymap can hold before it starts afresh.
    static constexpr int capacity = 240;

    struct Key {
        // The evdev code the virtual keyboard sends: the keymap's keycode minus 8.
        quint32 evdevCode = 0;
        // Whether the keymap changed to make room for it.
        bool keymapChanged = false;
    };

    // Starts with the keys of shortcuts and plain text, so that a shortcut
    // never comes right after a change of keymap: some toolkits (GTK 3) match
    // their shortcuts against the keymap they had before.
    VirtualKeymap();

    Key keyFor(quint32 keysym);
    // A key that types nothing and starts no shortcut.
    static constexpr quint32 idleEvdevCode = 1;
    // The keymap in the XKB text form the protocol carries.
    QByteArray text() const;

    // The modifier bits of a keymap whose modifiers are the standard eight.
    static constexpr quint32 shiftMask = 1u << 0;
    static constexpr quint32 controlMask = 1u << 2;

private:
    void startAfresh();

    std::vector<quint32> m_keysyms;
};
