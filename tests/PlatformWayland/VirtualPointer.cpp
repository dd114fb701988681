/*
 * Drives a mouse of its own over a separate Wayland connection. The constructor connects, finds
 * the manager among the compositor's globals and makes the pointer from it; moves and button
 * events then need that pointer and return false without it. Each one is queued, closed with a
 * frame and pushed through by a blocking roundtrip, so it has been handled before the call
 * returns.
 */
#include "tests/PlatformWayland/VirtualPointer.h"

#include "wlr-virtual-pointer-unstable-v1-client.h"

#include <QDateTime>

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <cstring>

namespace {

struct Found {
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* found = static_cast<Found*>(data);
    // Only the first manager announced is bound; a later one would overwrite the proxy and leak
    // it.
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0 && !found->manager)
        found->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

void globalRemoved(void*, wl_registry*, uint32_t) {}

uint32_t now()
{
    return uint32_t(QDateTime::currentMSecsSinceEpoch());
}

} // namespace

VirtualPointer::VirtualPointer(QSize layout) : m_layout(layout)
{
    m_display = wl_display_connect(nullptr);
    if (!m_display) {
        m_error = QStringLiteral("no connection to the compositor");
        return;
    }
    Found found;
    static const wl_registry_listener listener = {global, globalRemoved};
    wl_registry* registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(registry, &listener, &found);
    // The globals arrive during this roundtrip. The registry goes right after it, since its
    // listener writes to the local `found`.
    wl_display_roundtrip(m_display);
    wl_registry_destroy(registry);
    if (!found.manager) {
        m_error = QStringLiteral("the compositor offers no virtual pointer");
        return;
    }
    m_pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(found.manager, nullptr);
    wl_proxy_destroy(reinterpret_cast<wl_proxy*>(found.manager));
    sent();
}

VirtualPointer::~VirtualPointer()
{
    if (m_pointer)
        zwlr_virtual_pointer_v1_destroy(m_pointer);
    if (m_display) {
        // Sends the queued destroy request before the connection closes.
        wl_display_roundtrip(m_display);
        wl_display_disconnect(m_display);
    }
}

bool VirtualPointer::moveTo(QPoint point)
{
    if (!m_pointer)
        return false;
    // The compositor scales the point by the extent: x 320 of a width of 1280 lands a quarter of
    // the way across.
    zwlr_virtual_pointer_v1_motion_absolute(m_pointer, now(), uint32_t(point.x()), uint32_t(point.y()),
                                            uint32_t(m_layout.width()), uint32_t(m_layout.height()));
    zwlr_virtual_pointer_v1_frame(m_pointer);
    return sent();
}

bool VirtualPointer::click(Qt::MouseButton which)
{
    // If the press fails, no release is sent.
    return button(which, true) && button(which, false);
}

bool VirtualPointer::button(Qt::MouseButton which, bool pressed)
{
    if (!m_pointer)
        return false;
    // A button other than right or middle counts as left.
    const uint32_t code = which == Qt::RightButton ? BTN_RIGHT : which == Qt::MiddleButton ? BTN_MIDDLE : BTN_LEFT;
    zwlr_virtual_pointer_v1_button(m_pointer, now(), code,
                                   pressed ? WL_POINTER_BUTTON_STATE_PRESSED : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(m_pointer);
    return sent();
}

bool VirtualPointer::sent()
{
    if (wl_display_roundtrip(m_display) < 0) {
        m_error = QStringLiteral("the compositor closed the connection");
        return false;
    }
    return true;
}
