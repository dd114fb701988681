#pragma once

#include <QString>

#include <functional>

// Synthetic key presses, as if typed on the keyboard. Keys are named by their
// X keysyms; modifiers the user holds down are kept out of every press.
class KeySender {
public:
    enum class Modifier { none, control, shift, controlShift };

    virtual ~KeySender() = default;
    virtual void pressKey(quint32 keysym, Modifier modifier) = 0;
    // One user-perceived character, which may hold several code points.
    virtual void typeCharacter(const QString& character) = 0;
    // Calls `then` once the keys sent so far have reached the desktop, or
    // one of them could not; a sender that hands keys over at once knows
    // that already.
    virtual void whenDelivered(std::function<void(bool delivered)> then) { then(true); }
};
