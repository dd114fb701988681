#pragma once

#include "Platform/WindowPing.h"

#include <map>

class WaylandConnection;
struct wl_callback;

// No Wayland protocol lets one client ask another, so the compositor answers
// in the window's stead: it carries our keys to that window, and on a loaded
// desktop it answers late as the window's program does.
class WaylandWindowPing final : public WindowPing {
public:
    explicit WaylandWindowPing(WaylandConnection& connection) : m_connection(connection) {}
    ~WaylandWindowPing() override;
    WaylandWindowPing(const WaylandWindowPing&) = delete;
    WaylandWindowPing& operator=(const WaylandWindowPing&) = delete;

    bool ask(quint64 window) override;
    bool hasAnswered(quint64 window) override;

private:
    static void done(void* data, wl_callback* callback, uint32_t);

    WaylandConnection& m_connection;
    // The latest open question for each window; answered ones are gone.
    std::map<quint64, wl_callback*> m_open;
    std::map<quint64, bool> m_answered;
};
