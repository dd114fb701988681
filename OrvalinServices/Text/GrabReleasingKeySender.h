#pragma once

#include "Platform/KeySender.h"

#include <functional>

// Sends keys through another sender, but first lets go of every key grab of
// ours that would catch them: a held Return that picked a vanel keeps the
// keyboard for this program until it is released, and the sent text and its
// Return would reach our grabs instead of the target app.
class GrabReleasingKeySender final : public KeySender {
public:
    GrabReleasingKeySender(KeySender& keys, std::function<void()> releaseGrabs)
        : m_keys(keys)
        , m_releaseGrabs(std::move(releaseGrabs))
    {
    }

    void pressKey(quint32 keysym, Modifier modifier) override
    {
        m_releaseGrabs();
        m_keys.pressKey(keysym, modifier);
    }
    void typeCharacter(const QString& character) override
    {
        m_releaseGrabs();
        m_keys.typeCharacter(character);
    }
    void whenDelivered(std::function<void(bool)> then) override { m_keys.whenDelivered(std::move(then)); }

private:
    KeySender& m_keys;
    std::function<void()> m_releaseGrabs;
};
