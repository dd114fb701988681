#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwp_virtual_keyboard_manager_v1;
struct zwlr_data_control_manager_v1;
struct zwlr_foreign_toplevel_manager_v1;
class QSocketNotifier;

// A connection of our own to the Wayland compositor, for the wlroots protocols
// that act on other programs: their keys, the clipboard and their windows.
// Kept apart from Qt's own connection, so that it works whatever Qt runs on
// and never waits on Qt's windows. Events are dispatched on the main thread as
// they arrive; requests are flushed before the event loop sleeps.
class WaylandConnection final : public QObject {
public:
    // The protocols the wlroots road needs, each with what goes without it.
    struct Protocol {
        const char* interface;
        const char* purpose;
    };
    static const std::vector<Protocol>& protocolsNeeded();

    // Connects to the compositor that WAYLAND_DISPLAY names, or to `socket`.
    explicit WaylandConnection(const QString& socket = {});
    ~WaylandConnection() override;
    WaylandConnection(const WaylandConnection&) = delete;
    WaylandConnection& operator=(const WaylandConnection&) = delete;

    bool isConnected() const { return m_display != nullptr && !m_broken; }
    wl_display* display() const { return m_display; }
    // The first seat the compositor announced; null before a seat exists.
    wl_seat* seat() const { return m_seat; }
    zwp_virtual_keyboard_manager_v1* virtualKeyboards() const { return m_virtualKeyboards; }
    zwlr_data_control_manager_v1* dataControl() const { return m_dataControl; }
    zwlr_foreign_toplevel_manager_v1* toplevels() const { return m_toplevels; }

    // The interface names of protocolsNeeded() that this compositor lacks.
    QStringList missingProtocols() const;

    // Sends every pending request and waits until the compositor has handled
    // them, dispatching the events that came meanwhile. False once the
    // connection is broken.
    bool roundtrip();
    void flush();

private:
    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    static void globalRemoved(void* data, wl_registry* registry, uint32_t name);
    void readEvents();
    void noteBroken();

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    zwp_virtual_keyboard_manager_v1* m_virtualKeyboards = nullptr;
    zwlr_data_control_manager_v1* m_dataControl = nullptr;
    zwlr_foreign_toplevel_manager_v1* m_toplevels = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    bool m_offersLayerShell = false;
    bool m_broken = false;
};
