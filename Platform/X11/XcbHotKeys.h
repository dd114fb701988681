#pragma once

#include "Platform/HotKeys.h"
#include "Platform/X11/XcbConnection.h"

#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

struct _XCBKeySymbols;

// Hot keys as passive key grabs on the root window, through a connection of
// our own. Every key is grabbed once per state of Caps Lock and Num Lock, so
// that it works whichever lock is on; a grab another client holds is refused
// at once, not later through an error handler.
class XcbHotKeys final : public HotKeys {
public:
    XcbHotKeys();
    ~XcbHotKeys() override;
    XcbHotKeys(const XcbHotKeys&) = delete;
    XcbHotKeys& operator=(const XcbHotKeys&) = delete;

    Registration registerHotKey(quint32 keysym, quint32 modifiers, quint32 id) override;
    std::vector<Registration> registerHotKeys(const std::vector<Request>& requests) override;
    void unregisterHotKey(quint64 ref) override;
    bool isKeyDown(quint32 keysym) override;
    void releaseKeyboard() override;
    // While a key of ours is held down, the server gives this connection the
    // whole keyboard: the grab another client probing for one then meets is
    // our own.
    bool holdsKeyboard() const { return m_heldKeycode.has_value(); }

private:
    struct Grab {
        quint32 id = 0;
        quint16 modifiers = 0;
        std::vector<quint8> keycodes;
    };

    std::vector<quint8> keycodesOf(quint32 keysym) const;
    std::vector<quint16> lockVariants() const;
    void ungrab(const Grab& grab);
    void handle(const std::vector<xcb_generic_event_t*>& events);
    // Sends the grabs of every variant of the key, to be checked later.
    std::vector<xcb_void_cookie_t> sendGrabs(const Grab& grab);
    std::optional<Refusal> checkGrabs(const std::vector<xcb_void_cookie_t>& cookies);
    Registration keep(Grab grab, std::optional<Refusal> refusal);
    const Grab* grabFor(quint8 keycode, quint16 state, bool pressed) const;
    void readLockMasks();
    // After the keyboard extension told of a new map.
    void readKeyboardMap();

    std::unique_ptr<XcbConnection> m_x;
    _XCBKeySymbols* m_symbols = nullptr;
    // The keycodes of each keysym looked up since the keyboard map last changed.
    mutable std::unordered_map<quint32, std::vector<quint8>> m_keycodes;
    quint16 m_numLockMask = 0;
    std::map<quint64, Grab> m_grabs;
    quint64 m_nextRef = 1;
    std::optional<quint8> m_heldKeycode;
    // The server sends a held key's repeats as presses alone.
    bool m_detectsRepeats = false;
    // The keyboard extension's event code, where the server has it.
    std::optional<uint8_t> m_xkbEvent;
    struct Release {
        quint8 keycode = 0;
        quint32 time = 0;
    };
    std::optional<Release> m_lastRelease;
};
