/*
 * Presses keys and types characters by faking key events through the XTest extension. Each keysym
 * is looked up in a fresh copy of the keyboard map; one reachable plainly or with Shift is pressed
 * where it is, and another is first put onto an empty keycode. m_mapped lists the borrowed
 * keycodes with the least recently used in front. They are emptied again once none has been used
 * for restoreAfterQuiet, or on destruction.
 */
#include "Platform/X11/XTestKeySender.h"

#include "Platform/X11/X11Display.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <memory>

// A snapshot of the server's keycode table. syms owns the array Xlib allocated and can be null, so
// callers test it before they use at or isEmpty.
struct XTestKeySender::KeyboardMap {
    int minKeycode = 0;
    int maxKeycode = 0;
    int perKeycode = 0;
    std::unique_ptr<KeySym, int (*)(void*)> syms{nullptr, XFree};

    static KeyboardMap current(Display* display)
    {
        KeyboardMap map;
        XDisplayKeycodes(display, &map.minKeycode, &map.maxKeycode);
        map.syms.reset(XGetKeyboardMapping(display, static_cast<KeyCode>(map.minKeycode),
                                           map.maxKeycode - map.minKeycode + 1, &map.perKeycode));
        return map;
    }

    KeySym at(int keycode, int level) const
    {
        // Each keycode has perKeycode entries in a row: with minKeycode 8 and perKeycode 7, level
        // 1 of keycode 10 is entry (10 - 8) * 7 + 1 = 15.
        return syms.get()[(keycode - minKeycode) * perKeycode + level];
    }
    bool isEmpty(int keycode) const
    {
        for (int level = 0; level < perKeycode; ++level) {
            if (at(keycode, level) != NoSymbol)
                return false;
        }
        return true;
    }
};

namespace {

constexpr std::chrono::milliseconds restoreAfterQuiet{5000};

void setKeycode(Display* display, unsigned keycode, int perKeycode, KeySym keysym)
{
    // The first two levels both get the keysym, so Shift does not change what the key gives.
    // Passing NoSymbol empties the keycode.
    std::vector<KeySym> syms(static_cast<size_t>(std::max(perKeycode, 2)), NoSymbol);
    syms[0] = keysym;
    syms[1] = keysym;
    XChangeKeyboardMapping(display, static_cast<int>(keycode), static_cast<int>(syms.size()),
                           syms.data(), 1);
}

} // namespace

XTestKeySender::XTestKeySender()
{
    m_restoreTimer.setSingleShot(true);
    m_restoreTimer.setInterval(restoreAfterQuiet);
    connect(&m_restoreTimer, &QTimer::timeout, this, [this] { restoreSpareKeycodes(); });
}

XTestKeySender::~XTestKeySender()
{
    // The server's keyboard map outlives this client, so borrowed keycodes would otherwise stay
    // changed.
    restoreSpareKeycodes();
}

std::optional<quint32> XTestKeySender::keysymFor(char32_t codePoint)
{
    switch (codePoint) {
    case U'\n':
    case U'\r':
        return XK_Return;
    case U'\t':
        return XK_Tab;
    case U'\b':
        return XK_BackSpace;
    case 0x1b:
        return XK_Escape;
    default:
        break;
    }
    // Control characters not handled above have no keysym here, and typeCharacter passes over
    // them.
    if (codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0) || codePoint > 0x10ffff)
        return std::nullopt;
    // Latin-1 keysyms equal their code points; the rest use the Unicode range.
    if (codePoint <= 0xff)
        return codePoint;
    // U+20AC, for example, becomes 0x010020ac, while U+00E9 has already been returned as 0xe9.
    return 0x01000000u | codePoint;
}

void XTestKeySender::pressKey(quint32 keysym, Modifier modifier)
{
    if (const auto stroke = strokeFor(keysym))
        press(*stroke, modifier);
}

void XTestKeySender::typeCharacter(const QString& character)
{
    // toUcs4 joins surrogate pairs, so a character beyond U+FFFF is one keysym, while a letter
    // followed by a combining mark is typed as two.
    for (const char32_t codePoint : character.toUcs4()) {
        const auto keysym = keysymFor(codePoint);
        if (!keysym)
            continue;
        if (const auto stroke = strokeFor(*keysym))
            press(*stroke, Modifier::none);
    }
}

std::optional<XTestKeySender::Stroke> XTestKeySender::strokeFor(quint32 keysym)
{
    Display* display = X11Display::shared().display();
    if (!display)
        return std::nullopt;
    const KeyboardMap map = KeyboardMap::current(display);
    if (auto stroke = findInMap(map, keysym)) {
        auto mapped = std::find_if(m_mapped.begin(), m_mapped.end(),
                                   [&](const auto& entry) { return entry.first == stroke->keycode; });
        if (mapped != m_mapped.end()) {
            // The entry just used moves to the back: using A in [A, B, C] gives [B, C, A], which
            // makes B the next to be given up.
            std::rotate(mapped, mapped + 1, m_mapped.end());
            m_restoreTimer.start();
        }
        return stroke;
    }
    return mapOntoSpareKeycode(map, keysym);
}

std::optional<XTestKeySender::Stroke> XTestKeySender::findInMap(const KeyboardMap& map, quint32 keysym)
{
    if (!map.syms || map.perKeycode < 1)
        return std::nullopt;
    for (int keycode = map.minKeycode; keycode <= map.maxKeycode; ++keycode) {
        // Every keycode is tried without Shift before any is tried with it. Higher levels, such as
        // those behind AltGr, are not searched, since press holds only Control and Shift; a keysym
        // found only there goes onto a spare keycode.
        if (map.at(keycode, 0) == keysym)
            return Stroke{static_cast<unsigned>(keycode), false};
    }
    if (map.perKeycode < 2)
        return std::nullopt;
    for (int keycode = map.minKeycode; keycode <= map.maxKeycode; ++keycode) {
        if (map.at(keycode, 1) == keysym)
            return Stroke{static_cast<unsigned>(keycode), true};
    }
    return std::nullopt;
}

std::optional<XTestKeySender::Stroke> XTestKeySender::mapOntoSpareKeycode(const KeyboardMap& map,
                                                                          quint32 keysym)
{
    if (!map.syms)
        return std::nullopt;
    unsigned keycode = 0;
    // Counting down keeps clear of the low keycodes that real keys use.
    for (int candidate = map.maxKeycode; candidate >= map.minKeycode && keycode == 0; --candidate) {
        if (map.isEmpty(candidate))
            keycode = static_cast<unsigned>(candidate);
    }
    // With no empty keycode left, the borrowed one unused for longest takes the new keysym. Zero
    // can stand for none because X keycodes start at 8.
    if (keycode == 0 && !m_mapped.empty()) {
        keycode = m_mapped.front().first;
        m_mapped.erase(m_mapped.begin());
    }
    if (keycode == 0)
        return std::nullopt;
    Display* display = X11Display::shared().display();
    setKeycode(display, keycode, map.perKeycode, keysym);
    // Waits until the server has applied the new mapping, before press sends the keycode.
    XSync(display, False);
    m_mapped.emplace_back(keycode, keysym);
    m_restoreTimer.start();
    return Stroke{keycode, false};
}

void XTestKeySender::releaseHeldModifiers()
{
    Display* display = X11Display::shared().display();
    char keys[32] = {};
    XQueryKeymap(display, keys);
    XModifierKeymap* modifiers = XGetModifierMapping(display);
    if (!modifiers)
        return;
    for (int index = 0; index < 8 * modifiers->max_keypermod; ++index) {
        const KeyCode keycode = modifiers->modifiermap[index];
        // keys holds one bit per keycode: keycode 50 is bit 2 of byte 6. A zero keycode marks an
        // unused slot in the modifier table.
        if (keycode != 0 && (keys[keycode / 8] & (1 << (keycode % 8))))
            XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    }
    XFreeModifiermap(modifiers);
}

void XTestKeySender::press(const Stroke& stroke, Modifier modifier)
{
    const bool withControl = modifier == Modifier::control || modifier == Modifier::controlShift;
    const bool withShift = stroke.shifted || modifier == Modifier::shift || modifier == Modifier::controlShift;
    Display* display = X11Display::shared().display();
    // A modifier the user still holds (say from the summon key) would turn the
    // keys into shortcuts, so it is let go first and not pressed again: a key
    // pressed back after the user let go would stay down.
    releaseHeldModifiers();
    const auto fake = [display](unsigned keysym, bool down) {
        // XKeysymToKeycode gives 0 for a keysym that is on no key; that modifier is then left out.
        if (const KeyCode code = XKeysymToKeycode(display, keysym))
            XTestFakeKeyEvent(display, code, down, CurrentTime);
    };
    if (withControl)
        fake(XK_Control_L, true);
    if (withShift)
        fake(XK_Shift_L, true);
    XTestFakeKeyEvent(display, stroke.keycode, True, CurrentTime);
    XTestFakeKeyEvent(display, stroke.keycode, False, CurrentTime);
    // Modifiers are let go in the reverse of the order they were pressed, so Shift is held within
    // Control.
    if (withShift)
        fake(XK_Shift_L, false);
    if (withControl)
        fake(XK_Control_L, false);
    XSync(display, False);
}

void XTestKeySender::restoreSpareKeycodes()
{
    m_restoreTimer.stop();
    Display* display = X11Display::shared().display();
    if (!display || m_mapped.empty())
        return;
    // The map may have changed since the keysyms were placed, so the comparison below needs a new
    // snapshot.
    const KeyboardMap map = KeyboardMap::current(display);
    for (const auto& [keycode, keysym] : m_mapped) {
        // Leave a keycode alone that someone else has mapped since.
        if (map.syms && map.at(static_cast<int>(keycode), 0) == keysym)
            setKeycode(display, keycode, map.perKeycode, NoSymbol);
    }
    m_mapped.clear();
    XSync(display, False);
}
