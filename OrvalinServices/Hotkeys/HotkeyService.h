#pragma once

#include "Platform/HotKeys.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

// Hands out tokens for global hot keys and calls each key's handler when it is
// pressed. Ids count up from 1 and are never reused, a refused attempt
// spending one too. Main thread only.
class HotkeyService {
public:
    struct Token {
        quint32 id = 0;
        bool operator==(const Token&) const = default;
        auto operator<=>(const Token&) const = default;
    };
    struct Registration {
        std::optional<Token> token;
        std::optional<HotKeys::Refusal> refusal;
    };
    using Handler = std::function<void()>;
    using KeyIsDown = std::function<bool(quint32 keyCode)>;
    struct Split {
        std::vector<Token> now;
        std::vector<Token> later;
    };

    explicit HotkeyService(HotKeys& platform);
    ~HotkeyService();
    HotkeyService(const HotkeyService&) = delete;
    HotkeyService& operator=(const HotkeyService&) = delete;

    struct KeyRequest {
        quint32 keyCode = 0;
        quint32 modifiers = 0;
        Handler handler;
    };

    Registration registerKey(quint32 keyCode, quint32 modifiers, Handler handler);
    // Several keys in one request to the desktop, answered in order.
    std::vector<Registration> registerKeys(std::vector<KeyRequest> requests);
    // An id that is not registered does nothing.
    void unregister(Token token);
    void unregisterAll();
    // Keys that are up go at once; a key still held loses its handler but
    // stays registered until its release, so that the key-up does not reach
    // the window in front without its key-down.
    void release(const std::vector<Token>& tokens, const KeyIsDown& isDown);
    void finishPendingReleases();
    // Hands the keyboard back when a held hot key still holds it.
    void releaseKeyboard();
    bool isKeyDown(quint32 keyCode) const;
    // The desktop's own settings line that binds a key it refused as
    // `boundByTheDesktop`; empty where none is known.
    QString desktopBinding(quint32 keyCode, quint32 modifiers) const { return m_platform.desktopBinding(keyCode, modifiers); }

    // How the user triggers a key the desktop bound on its own terms, in its
    // words (empty: no key does); absent where the key itself is the trigger.
    std::optional<QString> desktopTrigger(Token token) const { return m_platform.desktopTrigger(token.id); }

    // The desktop's later answer for a registered key: bound or not.
    std::function<void(Token token, bool bound)> onBindingChanged;
    // The desktop can take keys now that it refused before.
    std::function<void()> onDesktopChanged;

    static Split splitForRelease(const std::vector<Token>& tokens, const std::map<quint32, quint32>& keyCodes,
                                 const KeyIsDown& isDown);

    bool isRegistered(Token token) const { return m_refs.count(token.id) > 0; }
    bool hasHandler(Token token) const { return m_handlers.count(token.id) > 0; }
    const std::set<quint32>& awaitingRelease() const { return m_awaitingRelease; }
    quint32 nextID() const { return m_nextID; }

private:
    void dispatch(quint32 id, bool pressed);
    void dropRegistration(quint32 id);
    Registration keep(quint32 id, const HotKeys::Registration& registered, KeyRequest request);

    HotKeys& m_platform;
    std::map<quint32, Handler> m_handlers;
    std::map<quint32, quint64> m_refs;
    std::map<quint32, quint32> m_keyCodes;
    std::set<quint32> m_awaitingRelease;
    quint32 m_nextID = 1;
};
