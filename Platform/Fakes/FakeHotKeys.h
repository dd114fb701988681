#pragma once

#include "Platform/HotKeys.h"

#include <map>
#include <set>
#include <vector>

// Keeps the live registrations and every call in order; a test refuses keys
// through `refused`, holds keys down through `keysDown` and presses through
// `press` and `release`.
class FakeHotKeys final : public HotKeys {
public:
    struct Key {
        quint32 keysym = 0;
        quint32 modifiers = 0;
        quint32 id = 0;
        bool operator==(const Key&) const = default;
    };
    enum class Call { registered, unregistered, keyboardReleased };
    struct Step {
        Call call;
        Key key;
        bool operator==(const Step&) const = default;
    };

    std::map<quint64, Key> live;
    std::vector<Step> steps;
    // Keys (keysym, modifiers) another program holds.
    std::set<std::pair<quint32, quint32>> refused;
    std::set<quint32> keysDown;
    // A desktop that binds every key with modifiers itself, and the line of
    // its settings that it is told to bind one with.
    bool desktopBindsShortcuts = false;
    QString bindingLine;

    Registration registerHotKey(quint32 keysym, quint32 modifiers, quint32 id) override
    {
        const Key key{keysym, modifiers, id};
        if (refused.count({keysym, modifiers}))
            return {0, Refusal::heldByAnotherProgram};
        if (desktopBindsShortcuts && modifiers != 0)
            return {0, Refusal::boundByTheDesktop};
        const quint64 ref = m_nextRef++;
        live[ref] = key;
        steps.push_back({Call::registered, key});
        return {ref, std::nullopt};
    }
    QString desktopBinding(quint32, quint32) const override { return bindingLine; }
    void unregisterHotKey(quint64 ref) override
    {
        const auto it = live.find(ref);
        if (it == live.end())
            return;
        steps.push_back({Call::unregistered, it->second});
        live.erase(it);
    }
    bool isKeyDown(quint32 keysym) override { return keysDown.count(keysym) > 0; }
    void releaseKeyboard() override { steps.push_back({Call::keyboardReleased, {}}); }

    // The id of the live registration of that key, 0 when there is none.
    quint32 idOf(quint32 keysym, quint32 modifiers = 0) const
    {
        for (const auto& [ref, key] : live) {
            if (key.keysym == keysym && key.modifiers == modifiers)
                return key.id;
        }
        return 0;
    }
    // Delivers an event as the desktop would: only for a live key.
    void press(quint32 keysym, quint32 modifiers = 0) { deliver(keysym, modifiers, true); }
    void release(quint32 keysym, quint32 modifiers = 0) { deliver(keysym, modifiers, false); }

private:
    void deliver(quint32 keysym, quint32 modifiers, bool pressed)
    {
        const quint32 id = idOf(keysym, modifiers);
        if (id != 0 && onEvent)
            onEvent(id, pressed);
    }

    quint64 m_nextRef = 1;
};
