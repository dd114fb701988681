#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

// Keys that reach this program whichever window has the keyboard focus. A key
// is an X keysym; modifiers are the bits of `Modifier`. Presses and releases
// of a registered key come back through `onEvent` with the id it was
// registered under.
class HotKeys {
public:
    enum Modifier : quint32 { shift = 1, control = 4, alt = 8 };

    // Why the desktop refused a key. `boundByTheDesktop`: the desktop lets no
    // program take a shortcut; its own settings bind it to a command.
    enum class Refusal { noDisplay, keyNotOnKeyboard, heldByAnotherProgram, boundByTheDesktop };

    // A reference to unregister with, or the refusal.
    struct Registration {
        quint64 ref = 0;
        std::optional<Refusal> refusal;
    };

    struct Request {
        quint32 keysym = 0;
        quint32 modifiers = 0;
        quint32 id = 0;
    };

    virtual ~HotKeys() = default;

    virtual Registration registerHotKey(quint32 keysym, quint32 modifiers, quint32 id) = 0;
    // Several keys at once, answered in order; a desktop that can answer
    // them together need not wait for each in turn.
    virtual std::vector<Registration> registerHotKeys(const std::vector<Request>& requests)
    {
        std::vector<Registration> registrations;
        registrations.reserve(requests.size());
        for (const Request& request : requests)
            registrations.push_back(registerHotKey(request.keysym, request.modifiers, request.id));
        return registrations;
    }
    // An unknown reference does nothing.
    virtual void unregisterHotKey(quint64 ref) = 0;
    // Whether the key is held down on the keyboard now.
    virtual bool isKeyDown(quint32 keysym) = 0;
    // A held hot key keeps the whole keyboard for this program until it is
    // released; this hands the keyboard back at once, so that keys sent now
    // reach the focused window instead.
    virtual void releaseKeyboard() = 0;
    // For a key refused as `boundByTheDesktop`: the line of the desktop's own
    // settings that binds it to the summon command; empty where none is known.
    virtual QString desktopBinding(quint32 keysym, quint32 modifiers) const
    {
        (void)keysym;
        (void)modifiers;
        return {};
    }

    // For a key the desktop bound on its own terms (a portal, where the user
    // may choose another key): how the user triggers it, in the desktop's
    // words, empty when no key does; absent where the key registered is the
    // key, or the desktop has not answered yet.
    virtual std::optional<QString> desktopTrigger(quint32 id) const
    {
        (void)id;
        return std::nullopt;
    }

    std::function<void(quint32 id, bool pressed)> onEvent;
    // A desktop that answers later (a portal asks the user) tells here whether
    // a key it accepted at first is bound after all, and again whenever the
    // user changes it in the desktop's settings (read desktopTrigger then).
    std::function<void(quint32 id, bool bound)> onBindingChanged;
    // The desktop can take keys now that it refused before (its portal
    // answered late): a refused key may be registered again.
    std::function<void()> onDesktopChanged;
};
