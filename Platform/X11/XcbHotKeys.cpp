#include "Platform/X11/XcbHotKeys.h"

#include "Platform/X11/XcbConnection.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
// The header names a field `explicit`, which C++ keeps for itself.
#define explicit explicitField
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <cstdlib>

namespace {

constexpr quint32 numLockKeysym = 0xff7f;
// Shift, Lock, Control and Mod1 to Mod5: the bits a key event's state shares
// with a grab's modifiers; pointer buttons are left out.
constexpr quint16 keyboardModifiers = 0xff;
constexpr uint8_t badAccess = 10;

// Asks the server to send a held key's repeats as presses alone, with no
// release between them; whether it does. A client that speaks the keyboard
// extension is told of a new keyboard map by the extension's events only:
// they are asked for too.
bool detectRepeats(xcb_connection_t* c)
{
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(c, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return false;
    xcb_xkb_use_extension_reply_t* use =
        xcb_xkb_use_extension_reply(c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool usable = use && use->supported;
    std::free(use);
    if (!usable)
        return false;
    constexpr uint16_t mapChanges = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
    constexpr uint16_t mapParts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS
                                  | XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS
                                  | XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_KEY_BEHAVIORS
                                  | XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
    xcb_xkb_select_events(c, XCB_XKB_ID_USE_CORE_KBD, mapChanges, 0, mapChanges, mapParts, mapParts, nullptr);
    constexpr uint32_t detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_xkb_per_client_flags_reply_t* flags = xcb_xkb_per_client_flags_reply(
        c, xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD, detectable, detectable, 0, 0, 0), nullptr);
    const bool detects = flags && (flags->value & detectable);
    std::free(flags);
    return detects;
}

} // namespace

XcbHotKeys::XcbHotKeys()
    : m_x(std::make_unique<XcbConnection>())
{
    if (!m_x->connection())
        return;
    m_symbols = xcb_key_symbols_alloc(m_x->connection());
    m_detectsRepeats = detectRepeats(m_x->connection());
    if (const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(m_x->connection(), &xcb_xkb_id);
        xkb && xkb->present)
        m_xkbEvent = xkb->first_event;
    readLockMasks();
    m_x->onEvents = [this](const std::vector<xcb_generic_event_t*>& events) { handle(events); };
}

XcbHotKeys::~XcbHotKeys()
{
    for (const auto& [ref, grab] : m_grabs)
        ungrab(grab);
    if (m_x->connection())
        xcb_flush(m_x->connection());
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
}

void XcbHotKeys::readKeyboardMap()
{
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
    m_symbols = xcb_key_symbols_alloc(m_x->connection());
    m_keycodes.clear();
    readLockMasks();
}

void XcbHotKeys::readLockMasks()
{
    m_numLockMask = 0;
    xcb_connection_t* c = m_x->connection();
    const std::vector<quint8> numLock = keycodesOf(numLockKeysym);
    xcb_get_modifier_mapping_reply_t* mapping =
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    if (!mapping)
        return;
    const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping);
    const int perModifier = mapping->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = codes[modifier * perModifier + i];
            if (code != 0 && std::find(numLock.begin(), numLock.end(), code) != numLock.end())
                m_numLockMask = static_cast<quint16>(1u << modifier);
        }
    }
    std::free(mapping);
}

// Looking a keysym up walks the whole keyboard map; the ring's keys are
// grabbed at every opening, so the answers are kept until the map changes.
std::vector<quint8> XcbHotKeys::keycodesOf(quint32 keysym) const
{
    if (const auto kept = m_keycodes.find(keysym); kept != m_keycodes.end())
        return kept->second;
    std::vector<quint8> keycodes;
    if (!m_symbols)
        return keycodes;
    xcb_keycode_t* found = xcb_key_symbols_get_keycode(m_symbols, keysym);
    for (xcb_keycode_t* code = found; code && *code != XCB_NO_SYMBOL; ++code) {
        if (std::find(keycodes.begin(), keycodes.end(), *code) == keycodes.end())
            keycodes.push_back(*code);
    }
    std::free(found);
    m_keycodes.emplace(keysym, keycodes);
    return keycodes;
}

std::vector<quint16> XcbHotKeys::lockVariants() const
{
    std::vector<quint16> variants{0, XCB_MOD_MASK_LOCK};
    if (m_numLockMask != 0) {
        variants.push_back(m_numLockMask);
        variants.push_back(static_cast<quint16>(XCB_MOD_MASK_LOCK | m_numLockMask));
    }
    return variants;
}

HotKeys::Registration XcbHotKeys::registerHotKey(quint32 keysym, quint32 modifiers, quint32 id)
{
    return registerHotKeys({{keysym, modifiers, id}}).front();
}

// Every grab is sent before any answer is read, so the keys of the ring's
// navigation cost one wait on the server instead of one each.
std::vector<HotKeys::Registration> XcbHotKeys::registerHotKeys(const std::vector<Request>& requests)
{
    std::vector<Registration> registrations(requests.size());
    if (!m_x->connection()) {
        for (Registration& registration : registrations)
            registration.refusal = Refusal::noDisplay;
        return registrations;
    }
    std::vector<Grab> grabs;
    std::vector<std::vector<xcb_void_cookie_t>> sent;
    for (const Request& request : requests) {
        grabs.push_back({request.id, static_cast<quint16>(request.modifiers & keyboardModifiers),
                         keycodesOf(request.keysym)});
        sent.push_back(sendGrabs(grabs.back()));
    }
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const std::optional<Refusal> refusal =
            grabs[i].keycodes.empty() ? std::optional(Refusal::keyNotOnKeyboard) : checkGrabs(sent[i]);
        registrations[i] = keep(std::move(grabs[i]), refusal);
    }
    m_x->scheduleDrain();
    return registrations;
}

std::vector<xcb_void_cookie_t> XcbHotKeys::sendGrabs(const Grab& grab)
{
    // Checked requests: each error comes back with its own request, so a key
    // another client holds is known before registering returns.
    std::vector<xcb_void_cookie_t> cookies;
    for (const quint8 keycode : grab.keycodes) {
        for (const quint16 variant : lockVariants()) {
            cookies.push_back(xcb_grab_key_checked(m_x->connection(), 1, m_x->root(), grab.modifiers | variant,
                                                   keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        }
    }
    return cookies;
}

std::optional<HotKeys::Refusal> XcbHotKeys::checkGrabs(const std::vector<xcb_void_cookie_t>& cookies)
{
    std::optional<Refusal> refusal;
    for (const xcb_void_cookie_t cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(m_x->connection(), cookie)) {
            if (!refusal)
                refusal = error->error_code == badAccess ? Refusal::heldByAnotherProgram : Refusal::noDisplay;
            std::free(error);
        }
    }
    return refusal;
}

HotKeys::Registration XcbHotKeys::keep(Grab grab, std::optional<Refusal> refusal)
{
    if (refusal) {
        // The variants that did succeed would catch the key half the time.
        ungrab(grab);
        xcb_flush(m_x->connection());
        return {0, refusal};
    }
    const quint64 ref = m_nextRef++;
    m_grabs.emplace(ref, std::move(grab));
    return {ref, std::nullopt};
}

void XcbHotKeys::unregisterHotKey(quint64 ref)
{
    const auto it = m_grabs.find(ref);
    if (it == m_grabs.end())
        return;
    ungrab(it->second);
    m_grabs.erase(it);
    xcb_flush(m_x->connection());
}

void XcbHotKeys::ungrab(const Grab& grab)
{
    for (const quint8 keycode : grab.keycodes) {
        for (const quint16 variant : lockVariants())
            xcb_ungrab_key(m_x->connection(), keycode, m_x->root(), grab.modifiers | variant);
    }
}

bool XcbHotKeys::isKeyDown(quint32 keysym)
{
    xcb_connection_t* c = m_x->connection();
    if (!c)
        return false;
    xcb_query_keymap_reply_t* keymap = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr);
    m_x->scheduleDrain();
    if (!keymap)
        return false;
    bool down = false;
    for (const quint8 keycode : keycodesOf(keysym))
        down = down || (keymap->keys[keycode / 8] & (1u << (keycode % 8))) != 0;
    std::free(keymap);
    return down;
}

void XcbHotKeys::releaseKeyboard()
{
    xcb_connection_t* c = m_x->connection();
    if (!c)
        return;
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    m_heldKeycode.reset();
    // A round trip, so that the server has let go before keys from another
    // connection arrive.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    m_x->scheduleDrain();
}

const XcbHotKeys::Grab* XcbHotKeys::grabFor(quint8 keycode, quint16 state, bool pressed) const
{
    const quint16 held = state & keyboardModifiers & ~(XCB_MOD_MASK_LOCK | m_numLockMask);
    const Grab* sameKey = nullptr;
    for (const auto& [ref, grab] : m_grabs) {
        if (std::find(grab.keycodes.begin(), grab.keycodes.end(), keycode) == grab.keycodes.end())
            continue;
        if (grab.modifiers == held)
            return &grab;
        sameKey = sameKey ? sameKey : &grab;
    }
    // A key is often released after its modifiers were.
    return pressed ? nullptr : sameKey;
}

void XcbHotKeys::handle(const std::vector<xcb_generic_event_t*>& events)
{
    for (std::size_t i = 0; i < events.size(); ++i) {
        const uint8_t type = events[i]->response_type & 0x7f;
        if (type == XCB_MAPPING_NOTIFY) {
            xcb_refresh_keyboard_mapping(m_symbols, reinterpret_cast<xcb_mapping_notify_event_t*>(events[i]));
            m_keycodes.clear();
            readLockMasks();
            continue;
        }
        if (m_xkbEvent && type == *m_xkbEvent) {
            const uint8_t xkbType = reinterpret_cast<const xcb_xkb_map_notify_event_t*>(events[i])->xkbType;
            if (xkbType == XCB_XKB_MAP_NOTIFY || xkbType == XCB_XKB_NEW_KEYBOARD_NOTIFY)
                readKeyboardMap();
            continue;
        }
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
            continue;
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(events[i]);
        const bool pressed = type == XCB_KEY_PRESS;
        if (!pressed && !m_detectsRepeats && i + 1 < events.size()) {
            // Auto-repeat sends a release and a press of the same key at the
            // same time while the key stays down: no release happened.
            const auto* next = reinterpret_cast<const xcb_key_press_event_t*>(events[i + 1]);
            if ((next->response_type & 0x7f) == XCB_KEY_PRESS && next->detail == key->detail
                && next->time == key->time)
                continue;
        }
        // A key held down repeats its press; a hot key counts one press
        // however long it is held (a summon would close the ring it opened).
        // Where the server cannot send repeats as presses alone, a repeat's
        // release and press may come apart, with the same time; but a tool
        // that sends keys may press at the time of its last release too.
        if (pressed
            && (m_heldKeycode == key->detail
                || (!m_detectsRepeats && m_lastRelease && m_lastRelease->keycode == key->detail
                    && m_lastRelease->time == key->time))) {
            m_heldKeycode = key->detail;
            continue;
        }
        if (!pressed)
            m_lastRelease = Release{key->detail, key->time};
        const Grab* grab = grabFor(key->detail, key->state, pressed);
        if (grab && pressed)
            m_heldKeycode = key->detail;
        else if (!pressed && m_heldKeycode == key->detail)
            m_heldKeycode.reset();
        if (grab && onEvent)
            onEvent(grab->id, pressed);
    }
}
