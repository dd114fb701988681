/*
 * Keeps a table of the desktop's windows, fed by compositor events and looked up by id or active
 * state. Title, app id and state events write into a handle's pending copy; done() then makes it
 * the shown copy, which is what the lookups read. On the way done() dates activations, letting a
 * window that lent out the keyboard keep its earlier time. A lookup sees what the last dispatch of
 * the connection brought.
 */
#include "Platform/Wayland/ForeignToplevels.h"

#include "Platform/Wayland/WaylandConnection.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

#include <wayland-client.h>

#include <algorithm>
#include <utility>

ForeignToplevels::ForeignToplevels(WaylandConnection& connection)
    : m_connection(connection)
    , m_manager(connection.toplevels())
{
    if (!m_manager)
        return;
    // libwayland keeps a pointer to the listener, not a copy, so it is static.
    static const zwlr_foreign_toplevel_manager_v1_listener listener = {&ForeignToplevels::toplevel,
                                                                       &ForeignToplevels::managerFinished};
    zwlr_foreign_toplevel_manager_v1_add_listener(m_manager, &listener, this);
    // The windows open now, each with its first "done".
    connection.roundtrip();
    connection.roundtrip();
}

ForeignToplevels::~ForeignToplevels()
{
    for (auto& [handle, state] : m_handles)
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
}

std::optional<ForeignToplevels::Toplevel> ForeignToplevels::active() const
{
    // While the active state moves over, two windows can be shown active for a moment, or none; of
    // two, the first in the map's pointer order is returned.
    for (const auto& [handle, state] : m_handles)
        if (state.shown.activated)
            return state.shown;
    return std::nullopt;
}

std::optional<ForeignToplevels::Toplevel> ForeignToplevels::byID(quint64 id) const
{
    for (const auto& [handle, state] : m_handles)
        if (state.shown.id == id)
            return state.shown;
    return std::nullopt;
}

std::vector<ForeignToplevels::Toplevel> ForeignToplevels::all() const
{
    std::vector<Toplevel> toplevels;
    for (const auto& [handle, state] : m_handles)
        toplevels.push_back(state.shown);
    return toplevels;
}

std::optional<qint64> ForeignToplevels::activeSince() const
{
    for (const auto& [handle, state] : m_handles)
        if (state.shown.activated)
            return state.activatedAt;
    return std::nullopt;
}

// A kept note is good for one activation: with id 7 and since 1200, window 7 becoming active at
// 5000 counts from 1200, but if window 9 comes first, done() throws the note away. An unknown id
// changes nothing.
void ForeignToplevels::resumeActiveSince(quint64 id, qint64 since)
{
    for (auto& [handle, state] : m_handles) {
        if (state.shown.id != id)
            continue;
        // The compositor may tell the activation only after this.
        if (state.shown.activated)
            state.activatedAt = since;
        else
            m_resumed = Resumed{id, since};
        return;
    }
}

bool ForeignToplevels::activate(quint64 id)
{
    if (!m_connection.seat() || !m_connection.isConnected())
        return false;
    for (const auto& [handle, state] : m_handles) {
        if (state.shown.id != id)
            continue;
        zwlr_foreign_toplevel_handle_v1_activate(handle, m_connection.seat());
        // True means the round trip worked, not that the window is active; that shows once its
        // done event has come.
        return m_connection.roundtrip();
    }
    return false;
}

void ForeignToplevels::toplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                                zwlr_foreign_toplevel_handle_v1* handle)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    // Events of no interest still need a function: libwayland aborts on a null one.
    static const zwlr_foreign_toplevel_handle_v1_listener listener = {
        .title = &ForeignToplevels::title,
        .app_id = &ForeignToplevels::appID,
        .output_enter = [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
        .output_leave = [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
        .state = &ForeignToplevels::state,
        .done = &ForeignToplevels::done,
        .closed = &ForeignToplevels::closed,
        .parent = [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {},
    };
    Handle& fresh = self->m_handles[handle];
    // The id goes into pending alone, so byID() finds the window only after its first done().
    fresh.pending.id = self->m_nextID++;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, self);
}

void ForeignToplevels::managerFinished(void* data, zwlr_foreign_toplevel_manager_v1*)
{
    // Windows already in the table stay there; isAvailable() turns false.
    static_cast<ForeignToplevels*>(data)->m_manager = nullptr;
}

void ForeignToplevels::title(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* title)
{
    static_cast<ForeignToplevels*>(data)->m_handles[handle].pending.title = QString::fromUtf8(title);
}

void ForeignToplevels::appID(void* data, zwlr_foreign_toplevel_handle_v1* handle, const char* appID)
{
    static_cast<ForeignToplevels*>(data)->m_handles[handle].pending.appID = QString::fromUtf8(appID);
}

void ForeignToplevels::state(void* data, zwlr_foreign_toplevel_handle_v1* handle, wl_array* states)
{
    Toplevel& pending = static_cast<ForeignToplevels*>(data)->m_handles[handle].pending;
    // The array lists the states that hold now, so one missing from it has ended.
    pending.activated = pending.fullScreen = pending.minimized = false;
    const auto* values = static_cast<const uint32_t*>(states->data);
    // The size counts bytes: 8 bytes are two states.
    for (std::size_t i = 0; i < states->size / sizeof(uint32_t); ++i) {
        switch (values[i]) {
        case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED:
            pending.activated = true;
            break;
        case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_FULLSCREEN:
            pending.fullScreen = true;
            break;
        case ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED:
            pending.minimized = true;
            break;
        default:
            break;
        }
    }
}

// Changes take effect together at "done", as the protocol groups them.
void ForeignToplevels::done(void* data, zwlr_foreign_toplevel_handle_v1* handle)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    Handle& state = self->m_handles[handle];
    const bool becameActive = state.pending.activated && !state.shown.activated;
    // Title and minimized are left out: they reach the shown copy without a call to onChange.
    const bool changed = state.pending.activated != state.shown.activated
                         || state.pending.fullScreen != state.shown.fullScreen
                         || state.pending.appID != state.shown.appID;
    if (becameActive) {
        // Both notes are taken by whichever window becomes active, so neither can backdate a later
        // activation.
        const std::optional<Resumed> resumed = std::exchange(self->m_resumed, std::nullopt);
        const std::optional<Resumed> left = std::exchange(self->m_leftForNone, std::nullopt);
        // A window that lost the active state to no other window (our own
        // flower's surface took the keyboard a moment) and got it back has
        // been in front all along.
        if (resumed && resumed->id == state.pending.id)
            state.activatedAt = resumed->since;
        else if (left && left->id == state.pending.id)
            state.activatedAt = left->since;
        else
            state.activatedAt = self->now();
    } else if (state.shown.activated && !state.pending.activated) {
        // Say A loses the state to B. If B's done came first, B is already shown active and no
        // note is kept; if A's came first, A is noted, and B's done then takes the note, finds
        // another id and counts from now.
        const bool another = std::any_of(self->m_handles.begin(), self->m_handles.end(), [&](const auto& entry) {
            return entry.first != handle && entry.second.shown.activated;
        });
        self->m_leftForNone = another ? std::nullopt : std::optional(Resumed{state.pending.id, state.activatedAt});
    }
    // Comes after the comparisons, which need the old copy, and before onChange, whose receiver
    // may look the window up.
    state.shown = state.pending;
    if (changed && self->onChange)
        self->onChange();
}

void ForeignToplevels::closed(void* data, zwlr_foreign_toplevel_handle_v1* handle)
{
    auto* self = static_cast<ForeignToplevels*>(data);
    // Read before the erase, which in turn precedes onChange, so that active() no longer returns
    // the closed window.
    const bool wasActive = self->m_handles[handle].shown.activated;
    self->m_handles.erase(handle);
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
    if (wasActive && self->onChange)
        self->onChange();
}
