/*
 * Offers a set of clipboard contents to a Wayland compositor and writes them out to each program
 * that pastes. offer() has to succeed before serve() is called, since it opens the connection and
 * creates the source that serve() answers for. After that, work happens in callbacks run by event
 * dispatch: send() writes one type to a reader, and cancelled() sets the flag that ends the loop.
 * It is all one thread, so a reader is served to its end before the next event is handled.
 */
#include "Platform/ClipboardKeeper/WaylandSelectionKeeper.h"

#include "wlr-data-control-unstable-v1-client.h"

#include <wayland-client.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// A reader that takes no more in this time is given up on, so that it cannot
// keep the selection from being served to others.
constexpr int writePatienceMs = 5000;

void writeAll(int fd, const QByteArray& data)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        // The limit holds for each wait, not for the whole transfer: a slow reader that keeps
        // taking bytes may need longer in all.
        pollfd writable{fd, POLLOUT, 0};
        const int ready = ::poll(&writable, 1, writePatienceMs);
        if (ready < 0 && errno == EINTR)
            continue;
        // Zero means the wait ran out. A reader that closed its end shows as an error here or at
        // the write, as main() ignores SIGPIPE.
        if (ready <= 0 || (writable.revents & (POLLERR | POLLHUP)))
            return;
        const ssize_t written = ::write(fd, data.constData() + sent, std::size_t(data.size() - sent));
        if (written > 0)
            sent += written;
        else if (errno != EAGAIN && errno != EINTR)
            return;
    }
}

} // namespace

WaylandSelectionKeeper::WaylandSelectionKeeper(bool primary) : m_primary(primary) {}

WaylandSelectionKeeper::~WaylandSelectionKeeper()
{
    // offer() can stop at any step, so each object is checked. The connection goes last because
    // the others belong to it.
    if (m_source)
        zwlr_data_control_source_v1_destroy(m_source);
    if (m_device)
        zwlr_data_control_device_v1_destroy(m_device);
    if (m_manager)
        zwlr_data_control_manager_v1_destroy(m_manager);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display)
        wl_display_disconnect(m_display);
}

void WaylandSelectionKeeper::global(void* data, wl_registry* registry, unsigned name, const char* interface,
                                    unsigned version)
{
    auto* self = static_cast<WaylandSelectionKeeper*>(data);
    // The first seat announced is kept; later ones are passed over.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->m_seat) {
        self->m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0) {
        // The primary selection came with version 2.
        self->m_manager = static_cast<zwlr_data_control_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, std::min(version, 2u)));
    }
}

bool WaylandSelectionKeeper::offer(ClipboardTargets targets)
{
    // Stored before anything is offered, because send() can already run during the last roundtrip
    // below.
    m_targets = std::move(targets);
    m_display = wl_display_connect(nullptr);
    if (!m_display)
        return false;
    m_registry = wl_display_get_registry(m_display);
    // The listener is static because libwayland keeps the pointer rather than a copy.
    static const wl_registry_listener registryListener = {&WaylandSelectionKeeper::global,
                                                          [](void*, wl_registry*, unsigned) {}};
    wl_registry_add_listener(m_registry, &registryListener, this);
    // global() runs within this roundtrip, so the seat and the manager are known only after it.
    if (wl_display_roundtrip(m_display) < 0 || !m_seat || !m_manager)
        return false;
    // Sending the primary selection request to a version 1 manager would be a protocol error,
    // which ends the connection.
    if (m_primary && zwlr_data_control_manager_v1_get_version(m_manager) < 2)
        return false;
    m_device = zwlr_data_control_manager_v1_get_data_device(m_manager, m_seat);
    m_source = zwlr_data_control_manager_v1_create_data_source(m_manager);
    static const zwlr_data_control_source_v1_listener sourceListener = {&WaylandSelectionKeeper::send,
                                                                        &WaylandSelectionKeeper::cancelled};
    zwlr_data_control_source_v1_add_listener(m_source, &sourceListener, this);
    // The types must all be named before the source is set as a selection; the protocol forbids
    // adding any later.
    for (const ClipboardTarget& target : m_targets)
        zwlr_data_control_source_v1_offer(m_source, target.name.toUtf8().constData());
    if (m_primary)
        zwlr_data_control_device_v1_set_primary_selection(m_device, m_source);
    else
        zwlr_data_control_device_v1_set_selection(m_device, m_source);
    // Waits until the compositor has handled the requests. A cancellation that arrives meanwhile
    // means the selection is already lost.
    return wl_display_roundtrip(m_display) >= 0 && !m_cancelled;
}

int WaylandSelectionKeeper::serve(int lifeline)
{
    pollfd sources[] = {{wl_display_get_fd(m_display), POLLIN, 0}, {lifeline, POLLIN, 0}};
    nfds_t watched = 2;
    while (!m_cancelled) {
        // A read can be prepared only while no events are queued, so those are dispatched first.
        while (wl_display_prepare_read(m_display) != 0)
            if (wl_display_dispatch_pending(m_display) < 0)
                return 1;
        // The dispatch above may have run cancelled(). A prepared read must be either carried out
        // or cancelled, on this way out as on the others.
        if (m_cancelled) {
            wl_display_cancel_read(m_display);
            break;
        }
        // Requests still in the buffer would otherwise stay there while poll() sleeps.
        wl_display_flush(m_display);
        if (::poll(sources, watched, -1) < 0) {
            wl_display_cancel_read(m_display);
            if (errno == EINTR)
                continue;
            return 1;
        }
        // A hang-up counts too: when the compositor goes, the read or the dispatch fails and the
        // result is 1, not the 0 of a replaced offer.
        if (sources[0].revents) {
            if (wl_display_read_events(m_display) < 0)
                return 1;
        } else {
            wl_display_cancel_read(m_display);
        }
        if (wl_display_dispatch_pending(m_display) < 0)
            return 1;
        if (watched == 2 && sources[1].revents) {
            char ignored[64];
            ssize_t got = 0;
            do
                got = ::read(lifeline, ignored, sizeof ignored);
            while (got < 0 && errno == EINTR);
            // End of input stays readable forever, so the lifeline is left out of later polls;
            // otherwise the loop would spin.
            if (got <= 0)
                watched = 1;
        }
    }
    return 0;
}

void WaylandSelectionKeeper::send(void* data, zwlr_data_control_source_v1*, const char* type, int fd)
{
    const auto* self = static_cast<WaylandSelectionKeeper*>(data);
    const QString wanted = QString::fromUtf8(type);
    const auto found = std::find_if(self->m_targets.begin(), self->m_targets.end(),
                                    [&](const ClipboardTarget& target) { return target.name == wanted; });
    // For a type not on offer nothing is written. The descriptor is closed either way, since its
    // closing tells the reader that the data has ended.
    if (found != self->m_targets.end())
        writeAll(fd, found->data);
    ::close(fd);
}

void WaylandSelectionKeeper::cancelled(void* data, zwlr_data_control_source_v1*)
{
    static_cast<WaylandSelectionKeeper*>(data)->m_cancelled = true;
}
