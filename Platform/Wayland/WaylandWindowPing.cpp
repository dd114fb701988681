/*
 * Uses a display sync as the question: ask() sends it, done() marks the window when the compositor
 * replies, and hasAnswered() reads that mark without waiting.
 */
#include "Platform/Wayland/WaylandWindowPing.h"

#include "Platform/Wayland/WaylandConnection.h"

#include <wayland-client.h>

WaylandWindowPing::~WaylandWindowPing()
{
    // Open callbacks carry this object's address, so none may outlive it.
    for (const auto& [window, callback] : m_open)
        wl_callback_destroy(callback);
}

bool WaylandWindowPing::ask(quint64 window)
{
    if (!m_connection.isConnected())
        return false;
    static const wl_callback_listener listener = {&WaylandWindowPing::done};
    // Dropping the earlier question keeps its late reply from counting as the answer to the new
    // one.
    if (const auto open = m_open.find(window); open != m_open.end())
        wl_callback_destroy(open->second);
    wl_callback* callback = wl_display_sync(m_connection.display());
    wl_callback_add_listener(callback, &listener, this);
    m_open[window] = callback;
    m_answered[window] = false;
    m_connection.flush();
    return true;
}

bool WaylandWindowPing::hasAnswered(quint64 window)
{
    const auto answered = m_answered.find(window);
    return answered != m_answered.end() && answered->second;
}

void WaylandWindowPing::done(void* data, wl_callback* callback, uint32_t)
{
    auto* self = static_cast<WaylandWindowPing*>(data);
    for (auto open = self->m_open.begin(); open != self->m_open.end(); ++open) {
        if (open->second != callback)
            continue;
        self->m_answered[open->first] = true;
        // Erased before the callback is destroyed below, so that neither ask() nor the destructor
        // destroys it again.
        self->m_open.erase(open);
        break;
    }
    wl_callback_destroy(callback);
}
