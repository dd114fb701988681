/*
 * Opens a separate X connection and brings its events onto Qt's main loop. The socket notifier, or
 * a zero-delay timer after a reply was read, leads to one drain that empties xcb's queue, hands
 * the batch to onEvents and frees it. Without a server the connection stays null: atom() gives 0
 * and draining does nothing.
 */
#include "Platform/X11/XcbConnection.h"

#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

XcbConnection::XcbConnection()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        // xcb_connect() returns an object even on failure, which still has to be released.
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { drain(); });
}

XcbConnection::~XcbConnection()
{
    // The notifier goes first, as it watches the descriptor that disconnecting closes.
    m_notifier.reset();
    if (m_connection)
        xcb_disconnect(m_connection);
}

quint32 XcbConnection::atom(const char* name) const
{
    if (!m_connection)
        return 0;
    const auto cookie = xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
    const quint32 value = reply ? reply->atom : 0;
    std::free(reply);
    return value;
}

void XcbConnection::scheduleDrain()
{
    if (!m_connection || m_drainScheduled)
        return;
    m_drainScheduled = true;
    QTimer::singleShot(0, this, [this] { drain(); });
}

void XcbConnection::drain()
{
    // Cleared before the handler runs, so that a reply read inside onEvents can schedule another
    // drain.
    m_drainScheduled = false;
    if (!m_connection)
        return;
    std::vector<xcb_generic_event_t*> events;
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
        events.push_back(event);
    if (!events.empty() && onEvents)
        onEvents(events);
    for (xcb_generic_event_t* event : events)
        std::free(event);
}
