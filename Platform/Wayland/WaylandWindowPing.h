#pragma once

#include "Platform/WindowPing.h"

#include <map>

class WaylandConnection;
struct wl_callback;

// No Wayland protocol lets one client ask another, so the compositor answers
// in the window's stead: it carries our keys to that window, and its answer
// tells that they went out, not that the window's program has handled them.
class WaylandWindowPing final : public WindowPing {
public:
    explicit WaylandWindowPing(WaylandConnection& connection) : m_connection(connection) {}
    ~WaylandWindowPing() override;
    WaylandWindowPing(const WaylandWindowPing&) = delete;
    WaylandWindowPing& operator=(const WaylandWindowPing&) = delete;

    bool ask(quint64 window) override;
    bool hasAnswered(quint64 window) override;
    bool programAnswers() const override { return false; }

private:
    static void done(void* data, wl_callback* callback, uint32_t);

    WaylandConnection& m_connection;
    // The latest open question for each window; answered ones are gone.
    std::map<quint64, wl_callback*> m_open;
    std::map<quint64, bool> m_answered;
};
