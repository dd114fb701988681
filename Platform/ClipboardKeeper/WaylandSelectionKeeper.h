#pragma once

#include "Platform/ClipboardTargets.h"

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_data_control_device_v1;
struct zwlr_data_control_manager_v1;
struct zwlr_data_control_source_v1;

// The keeper's offer on a Wayland desktop: the contents as a data-control
// source, the seat's clipboard or primary selection, served until another
// program takes the selection. The desktop has no clipboard manager to hand
// them to, so they are served on after the app is gone.
class WaylandSelectionKeeper final {
public:
    explicit WaylandSelectionKeeper(bool primary);
    ~WaylandSelectionKeeper();
    WaylandSelectionKeeper(const WaylandSelectionKeeper&) = delete;
    WaylandSelectionKeeper& operator=(const WaylandSelectionKeeper&) = delete;

    // Connects to the compositor WAYLAND_DISPLAY names and makes the offer;
    // true once the compositor has taken it.
    bool offer(ClipboardTargets targets);
    // Serves until the offer is replaced or the compositor goes; `lifeline`
    // closes when the app is gone, which changes nothing here.
    int serve(int lifeline);

private:
    static void global(void* data, wl_registry* registry, unsigned name, const char* interface, unsigned version);
    static void send(void* data, zwlr_data_control_source_v1* source, const char* type, int fd);
    static void cancelled(void* data, zwlr_data_control_source_v1* source);

    bool m_primary;
    ClipboardTargets m_targets;
    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    zwlr_data_control_manager_v1* m_manager = nullptr;
    zwlr_data_control_device_v1* m_device = nullptr;
    zwlr_data_control_source_v1* m_source = nullptr;
    bool m_cancelled = false;
};
