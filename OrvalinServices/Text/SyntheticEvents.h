/*
 * Names the keys the text services press and hands every press straight to the KeySender, adding
 * only the modifier. It keeps no state of its own, so presses reach the sender in the order of the
 * calls.
 */
#pragma once

#include "Platform/KeySender.h"

// The key presses the text services send: single keys, Ctrl shortcuts and
// typed characters.
class SyntheticEvents {
public:
    // X keysyms.
    static constexpr quint32 keyC = 0x0063;
    static constexpr quint32 keyV = 0x0076;
    static constexpr quint32 keyReturn = 0xff0d;
    static constexpr quint32 keyInsert = 0xff63;

    explicit SyntheticEvents(KeySender& keys) : m_keys(keys) {}

    void postKey(quint32 key) { m_keys.pressKey(key, KeySender::Modifier::none); }
    void postControlKey(quint32 key) { m_keys.pressKey(key, KeySender::Modifier::control); }
    void postKey(quint32 key, KeySender::Modifier modifier) { m_keys.pressKey(key, modifier); }
    void postCharacter(const QString& character) { m_keys.typeCharacter(character); }
    void whenDelivered(std::function<void(bool)> then) { m_keys.whenDelivered(std::move(then)); }

private:
    // Held by reference, not owned: the sender must outlive this object.
    KeySender& m_keys;
};
