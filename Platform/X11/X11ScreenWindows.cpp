/*
 * Follows the active window through property events and answers questions about windows and
 * monitors with blocking requests. The constructor selects property changes on the root window and
 * on the active one; handle() filters what arrives, moves the watch and then calls onFrontChange.
 * Waiting for a reply can move events from the socket into xcb's queue, so the methods that wait
 * schedule a drain afterwards.
 */
#include "Platform/X11/X11ScreenWindows.h"

#include "Platform/X11/XcbConnection.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace {

// A bound on what another client can make us read.
constexpr uint32_t maxAtoms = 1024;

} // namespace

X11ScreenWindows::X11ScreenWindows()
    : m_x(std::make_unique<XcbConnection>())
{
    xcb_connection_t* c = m_x->connection();
    // With no connection the atoms stay 0 and no handler is set; placement() and screens() check
    // for this themselves.
    if (!c)
        return;
    m_activeAtom = m_x->atom("_NET_ACTIVE_WINDOW");
    m_desktopAtom = m_x->atom("_NET_CURRENT_DESKTOP");
    m_stateAtom = m_x->atom("_NET_WM_STATE");
    m_fullScreenAtom = m_x->atom("_NET_WM_STATE_FULLSCREEN");
    m_hiddenAtom = m_x->atom("_NET_WM_STATE_HIDDEN");
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(c, m_x->root(), XCB_CW_EVENT_MASK, &mask);
    watchActiveWindow();
    m_x->onEvents = [this](const std::vector<xcb_generic_event_t*>& events) { handle(events); };
}

X11ScreenWindows::~X11ScreenWindows() = default;

std::vector<quint32> X11ScreenWindows::atomsOf(quint32 window, quint32 property)
{
    std::vector<quint32> atoms;
    xcb_connection_t* c = m_x->connection();
    // The length is counted in units of four bytes, so at most 1024 * 4 = 4096 bytes are read.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ANY, 0, maxAtoms), nullptr);
    // A property that does not exist comes back with format 0, and so gives an empty list.
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The value length is in bytes: 12 bytes make 3 atoms.
        atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return atoms;
}

std::optional<quint32> X11ScreenWindows::activeWindow()
{
    const std::vector<quint32> windows = atomsOf(m_x->root(), m_activeAtom);
    // A window manager writes 0 here when no window is active.
    if (windows.empty() || windows.front() == 0)
        return std::nullopt;
    return windows.front();
}

void X11ScreenWindows::watchActiveWindow()
{
    xcb_connection_t* c = m_x->connection();
    // Selected again even for the same id: a window that went away may hand
    // its id to a new window of another client.
    const quint32 active = activeWindow().value_or(0);
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    const uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Event masks are kept per client, so clearing ours leaves what others selected on that window
    // alone.
    if (m_activeWindow != 0 && m_activeWindow != active)
        xcb_change_window_attributes(c, m_activeWindow, XCB_CW_EVENT_MASK, &none);
    if (active != 0)
        xcb_change_window_attributes(c, active, XCB_CW_EVENT_MASK, &changes);
    m_activeWindow = active;
    xcb_flush(c);
    m_x->scheduleDrain();
}

void X11ScreenWindows::handle(const std::vector<xcb_generic_event_t*>& events)
{
    bool changed = false;
    for (const xcb_generic_event_t* event : events) {
        // The top bit marks an event sent by another client and is masked off: 0x9c and 0x1c both
        // count as a property notice.
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            continue;
        const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notice->window == m_x->root())
            changed = changed || notice->atom == m_activeAtom || notice->atom == m_desktopAtom;
        else if (notice->window == m_activeWindow)
            changed = changed || notice->atom == m_stateAtom;
    }
    // A batch with several changes leads to one callback.
    if (!changed)
        return;
    watchActiveWindow();
    if (onFrontChange)
        onFrontChange();
}

std::optional<ScreenWindows::Placement> X11ScreenWindows::placement(quint64 window)
{
    xcb_connection_t* c = m_x->connection();
    // X window ids have 32 bits; a larger number would be cut by the cast below and name some
    // other window.
    if (!c || window == 0 || window > 0xffffffffu)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window);
    // Each question is asked only if the one before was answered, so a window that goes away
    // midway ends in nullopt.
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    xcb_get_geometry_reply_t* geometry = viewable ? xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr)
                                                  : nullptr;
    // The geometry's own position is relative to the parent, often the window manager's frame, so
    // the window's corner is translated to the root: at (5, 30) inside a borderless frame at (100,
    // 200) it gives (105, 230).
    xcb_translate_coordinates_reply_t* origin =
        geometry ? xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, m_x->root(), 0, 0), nullptr)
                 : nullptr;
    std::optional<Placement> result;
    if (geometry && origin) {
        const std::vector<quint32> state = atomsOf(id, m_stateAtom);
        const auto has = [&](quint32 atom) { return std::find(state.begin(), state.end(), atom) != state.end(); };
        if (!has(m_hiddenAtom))
            result = Placement{QRectF(origin->dst_x, origin->dst_y, geometry->width, geometry->height),
                               has(m_fullScreenAtom)};
    }
    std::free(geometry);
    std::free(origin);
    m_x->scheduleDrain();
    return result;
}

QList<QRectF> X11ScreenWindows::screens()
{
    QList<QRectF> frames;
    xcb_connection_t* c = m_x->connection();
    if (!c)
        return frames;
    // The 1 asks for active monitors only.
    xcb_randr_get_monitors_reply_t* monitors =
        xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, m_x->root(), 1), nullptr);
    if (monitors) {
        for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors); it.rem; xcb_randr_monitor_info_next(&it)) {
            const QRectF frame(it.data->x, it.data->y, it.data->width, it.data->height);
            // The primary monitor goes to the front: A, B, C with B primary comes out as B, A, C.
            if (it.data->primary)
                frames.prepend(frame);
            else
                frames.append(frame);
        }
        std::free(monitors);
    }
    if (frames.isEmpty()) {
        // A server without RandR still has its one screen.
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        frames.append(QRectF(0, 0, screen->width_in_pixels, screen->height_in_pixels));
    }
    m_x->scheduleDrain();
    return frames;
}
