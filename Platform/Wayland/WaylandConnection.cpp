/*
 * Opens a Wayland connection, binds the globals that other pieces use, and ties its socket to Qt's
 * event loop. The constructor's roundtrip fills the protocol pointers through the registry
 * listener; afterwards a socket notifier drives reading, and the dispatcher's aboutToBlock signal
 * drives flushing. Failures in roundtrip, flush and readEvents all lead to noteBroken, after which
 * isConnected() is false and these three do nothing more.
 */
#include "Platform/Wayland/WaylandConnection.h"

#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-data-control-unstable-v1-client.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Binding a version above the offered one is a protocol error, so the lower of the two is taken:
// offered 1 and wanted 2 binds 1.
template <typename T>
T* bindGlobal(wl_registry* registry, uint32_t name, const wl_interface& interface, uint32_t offered, uint32_t wanted)
{
    return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

} // namespace

// The order matters: missingProtocols() picks entries by position.
const std::vector<WaylandConnection::Protocol>& WaylandConnection::protocolsNeeded()
{
    static const std::vector<Protocol> protocols = {
        {"zwlr_layer_shell_v1", QT_TRANSLATE_NOOP("WaylandConnection", "the flower cannot float above other windows on every workspace")},
        {"zwp_virtual_keyboard_manager_v1", QT_TRANSLATE_NOOP("WaylandConnection", "text cannot be typed or pasted into other apps")},
        {"zwlr_data_control_manager_v1",
         QT_TRANSLATE_NOOP("WaylandConnection",
                           "the clipboard history, the selection and giving back your clipboard after a paste do not work")},
        {"zwlr_foreign_toplevel_manager_v1", QT_TRANSLATE_NOOP("WaylandConnection", "the app in front is unknown, so every app gets the default board")},
    };
    return protocols;
}

WaylandConnection::WaylandConnection(const QString& socket)
{
    // A null name lets libwayland choose the socket from the environment. If connecting fails,
    // every pointer stays null and no notifier is made.
    m_display = wl_display_connect(socket.isEmpty() ? nullptr : socket.toLocal8Bit().constData());
    if (!m_display)
        return;
    static const wl_registry_listener listener = {&WaylandConnection::global, &WaylandConnection::globalRemoved};
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &listener, this);
    // The compositor announces its globals before it answers this roundtrip, so the pointers are
    // set by the time the constructor returns.
    wl_display_roundtrip(m_display);

    m_notifier = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(); });
    // Requests made anywhere in the app leave before the loop sleeps.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { flush(); });
}

WaylandConnection::~WaylandConnection()
{
    if (!m_display)
        return;
    // The notifier goes first, while its descriptor is still open; the proxies must go before the
    // display they belong to.
    delete m_notifier;
    if (m_toplevels)
        zwlr_foreign_toplevel_manager_v1_destroy(m_toplevels);
    if (m_dataControl)
        zwlr_data_control_manager_v1_destroy(m_dataControl);
    if (m_virtualKeyboards)
        zwp_virtual_keyboard_manager_v1_destroy(m_virtualKeyboards);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    // Disconnecting does not send what is still queued, such as the destroy requests above.
    wl_display_flush(m_display);
    wl_display_disconnect(m_display);
}

void WaylandConnection::global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                               uint32_t version)
{
    auto* self = static_cast<WaylandConnection*>(data);
    // Only the first seat is kept; a later one falls through the other tests and is ignored.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->m_seat)
        self->m_seat = bindGlobal<wl_seat>(registry, name, wl_seat_interface, version, 1);
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        self->m_virtualKeyboards = bindGlobal<zwp_virtual_keyboard_manager_v1>(
            registry, name, zwp_virtual_keyboard_manager_v1_interface, version, 1);
    else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
        // Version 2 brings the primary selection, where the user's selection is.
        self->m_dataControl = bindGlobal<zwlr_data_control_manager_v1>(registry, name,
                                                                       zwlr_data_control_manager_v1_interface, version, 2);
    else if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0)
        self->m_toplevels = bindGlobal<zwlr_foreign_toplevel_manager_v1>(
            registry, name, zwlr_foreign_toplevel_manager_v1_interface, version, 3);
    else if (std::strcmp(interface, "zwlr_layer_shell_v1") == 0)
        self->m_offersLayerShell = true;
}

// libwayland aborts on an event whose listener entry is null, so an empty handler is needed.
void WaylandConnection::globalRemoved(void*, wl_registry*, uint32_t) {}

QStringList WaylandConnection::missingProtocols() const
{
    QStringList missing;
    if (!m_offersLayerShell)
        missing << QString::fromLatin1(protocolsNeeded()[0].interface);
    if (!m_virtualKeyboards)
        missing << QString::fromLatin1(protocolsNeeded()[1].interface);
    if (!m_dataControl)
        missing << QString::fromLatin1(protocolsNeeded()[2].interface);
    if (!m_toplevels)
        missing << QString::fromLatin1(protocolsNeeded()[3].interface);
    return missing;
}

bool WaylandConnection::roundtrip()
{
    if (!isConnected())
        return false;
    if (wl_display_roundtrip(m_display) < 0) {
        noteBroken();
        return false;
    }
    return true;
}

void WaylandConnection::flush()
{
    // EAGAIN only means that the socket is full: the rest stays queued for a later flush.
    if (isConnected() && wl_display_flush(m_display) < 0 && errno != EAGAIN)
        noteBroken();
}

void WaylandConnection::readEvents()
{
    if (!isConnected())
        return;
    // Preparing to read fails while events are still queued, so those are dispatched first. Once
    // it succeeds, the read must follow, as other readers would wait for it.
    while (wl_display_prepare_read(m_display) != 0)
        wl_display_dispatch_pending(m_display);
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0)
        noteBroken();
}

// A protocol error ends the connection for good; every piece built on it then
// answers as if its protocol were missing, instead of acting on a dead socket.
void WaylandConnection::noteBroken()
{
    // Several calls may meet the same failure; only the first reports it.
    if (m_broken)
        return;
    m_broken = true;
    // A closed socket stays readable, so an enabled notifier would keep waking the loop. The
    // display itself stays allocated until the destructor, since the proxies still need it.
    if (m_notifier)
        m_notifier->setEnabled(false);
    std::fprintf(stderr, "orvalin: the connection to the Wayland compositor ended (%s)\n",
                 std::strerror(wl_display_get_error(m_display)));
}
