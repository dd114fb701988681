/*
 * Gives each key request an id, registers it with the platform and routes the platform's events
 * back by that id. Refs, handlers and key codes sit in separate maps under the same id; a key
 * awaiting its release has lost its handler but still holds its ref. The platform's callbacks
 * capture this object, so the destructor clears them.
 */
#include "OrvalinServices/Hotkeys/HotkeyService.h"

HotkeyService::HotkeyService(HotKeys& platform)
    : m_platform(platform)
{
    m_platform.onEvent = [this](quint32 id, bool pressed) { dispatch(id, pressed); };
    m_platform.onBindingChanged = [this](quint32 id, bool bound) {
        // An answer for an id that is no longer held is dropped.
        if (m_refs.count(id) && onBindingChanged)
            onBindingChanged(Token{id}, bound);
    };
    m_platform.onDesktopChanged = [this] {
        if (onDesktopChanged)
            onDesktopChanged();
    };
}

HotkeyService::~HotkeyService()
{
    unregisterAll();
    m_platform.onEvent = nullptr;
    m_platform.onBindingChanged = nullptr;
    m_platform.onDesktopChanged = nullptr;
}

HotkeyService::Registration HotkeyService::registerKey(quint32 keyCode, quint32 modifiers, Handler handler)
{
    return registerKeys({{keyCode, modifiers, std::move(handler)}}).front();
}

std::vector<HotkeyService::Registration> HotkeyService::registerKeys(std::vector<KeyRequest> requests)
{
    std::vector<HotKeys::Request> asked;
    asked.reserve(requests.size());
    for (const KeyRequest& request : requests)
        asked.push_back({request.keyCode, request.modifiers, m_nextID++});
    const std::vector<HotKeys::Registration> registered = m_platform.registerHotKeys(asked);
    std::vector<Registration> registrations;
    registrations.reserve(requests.size());
    // Pairs answers with requests by position. With `m_nextID` at 5, two requests get ids 5 and 6;
    // if the first is refused, only 6 enters the maps and the next request gets 7.
    for (std::size_t i = 0; i < requests.size(); ++i)
        registrations.push_back(keep(asked[i].id, registered[i], std::move(requests[i])));
    return registrations;
}

HotkeyService::Registration HotkeyService::keep(quint32 id, const HotKeys::Registration& registered,
                                                KeyRequest request)
{
    if (registered.refusal)
        return {std::nullopt, registered.refusal};
    m_refs[id] = registered.ref;
    m_handlers[id] = std::move(request.handler);
    m_keyCodes[id] = request.keyCode;
    return {Token{id}, std::nullopt};
}

// Leaves the handler and the waiting set alone; callers clear those themselves.
void HotkeyService::dropRegistration(quint32 id)
{
    if (const auto ref = m_refs.find(id); ref != m_refs.end()) {
        m_platform.unregisterHotKey(ref->second);
        m_refs.erase(ref);
    }
    m_keyCodes.erase(id);
}

void HotkeyService::unregister(Token token)
{
    dropRegistration(token.id);
    m_handlers.erase(token.id);
    m_awaitingRelease.erase(token.id);
}

void HotkeyService::unregisterAll()
{
    for (const auto& [id, ref] : m_refs)
        m_platform.unregisterHotKey(ref);
    m_refs.clear();
    m_handlers.clear();
    m_keyCodes.clear();
    m_awaitingRelease.clear();
}

HotkeyService::Split HotkeyService::splitForRelease(const std::vector<Token>& tokens,
                                                    const std::map<quint32, quint32>& keyCodes,
                                                    const KeyIsDown& isDown)
{
    Split split;
    for (const Token token : tokens) {
        const auto keyCode = keyCodes.find(token.id);
        // A token without a known key code, such as one already unregistered, counts as up and
        // lands in `now`, where unregistering it changes nothing.
        if (keyCode != keyCodes.end() && isDown(keyCode->second))
            split.later.push_back(token);
        else
            split.now.push_back(token);
    }
    return split;
}

void HotkeyService::release(const std::vector<Token>& tokens, const KeyIsDown& isDown)
{
    const Split split = splitForRelease(tokens, m_keyCodes, isDown);
    for (const Token token : split.now)
        unregister(token);
    for (const Token token : split.later) {
        // Another press now finds no handler to call, and the key-up reaches `dispatch`, which
        // drops the registration.
        m_handlers.erase(token.id);
        m_awaitingRelease.insert(token.id);
    }
}

void HotkeyService::finishPendingReleases()
{
    // Emptied before the loop, so a key-up arriving during it finds nothing waiting. The explicit
    // clear is needed because a moved-from set has no guaranteed content.
    const std::set<quint32> pending = std::move(m_awaitingRelease);
    m_awaitingRelease.clear();
    for (const quint32 id : pending)
        dropRegistration(id);
}

void HotkeyService::releaseKeyboard()
{
    m_platform.releaseKeyboard();
}

bool HotkeyService::isKeyDown(quint32 keyCode) const
{
    return m_platform.isKeyDown(keyCode);
}

void HotkeyService::dispatch(quint32 id, bool pressed)
{
    if (!pressed) {
        // `erase` returns 1 just for an id that was waiting; other key-ups end here without
        // effect.
        if (m_awaitingRelease.erase(id) > 0)
            dropRegistration(id);
        return;
    }
    const auto handler = m_handlers.find(id);
    if (handler == m_handlers.end())
        return;
    // The handler may unregister its own key.
    const Handler call = handler->second;
    // Calls the copy, as erasing the map entry would destroy the stored function while it runs.
    call();
}
