/*
 * Keeps an X connection with a tiny input-only window and offers blocking calls on it: atom
 * lookups through a two-way cache, selection ownership, and a wait for a chosen event. Events stay
 * queued until waitFor() takes them. One lock guards both cache maps; the calls use the connection
 * unchecked, so isAvailable() has to be asked first.
 */
#include "Platform/X11/XcbLink.h"

#include <poll.h>

#include <algorithm>

XcbLink::XcbLink()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    m_connection = connection;
    m_window = xcb_generate_id(connection);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // An input-only window must have depth 0, which XCB_COPY_FROM_PARENT is, and border 0.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);
}

XcbLink::~XcbLink()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool XcbLink::isAvailable() const
{
    return m_connection && !xcb_connection_has_error(m_connection);
}

xcb_atom_t XcbLink::atom(const QString& name) const
{
    {
        // Held for the maps only, not for the round trip below: two threads may ask for the same
        // name at once, and emplace() then keeps the first entry.
        const std::lock_guard lock(m_namesLock);
        if (const auto known = m_atoms.find(name); known != m_atoms.end())
            return known->second;
    }
    const QByteArray latin1 = name.toLatin1();
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(latin1.size()), latin1.constData()),
        nullptr));
    // A failure is not cached, so the next call asks the server again.
    if (!reply)
        return XCB_NONE;
    const std::lock_guard lock(m_namesLock);
    m_atoms.emplace(name, reply->atom);
    m_names.emplace(reply->atom, name);
    return reply->atom;
}

QString XcbLink::atomName(xcb_atom_t atom) const
{
    {
        const std::lock_guard lock(m_namesLock);
        if (const auto known = m_names.find(atom); known != m_names.end())
            return known->second;
    }
    const XcbReply<xcb_get_atom_name_reply_t> reply(
        xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr));
    if (!reply)
        return {};
    const QString name =
        QString::fromLatin1(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
    const std::lock_guard lock(m_namesLock);
    m_names.emplace(atom, name);
    m_atoms.emplace(name, atom);
    return name;
}

xcb_window_t XcbLink::selectionOwner(xcb_atom_t selection) const
{
    const XcbReply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(m_connection, xcb_get_selection_owner(m_connection, selection), nullptr));
    return reply ? reply->owner : XCB_NONE;
}

std::size_t XcbLink::chunkSize() const
{
    constexpr std::size_t comfortable = 256 * 1024;
    // The server's limit counts four-byte units, and 64 bytes are left for the request's header:
    // 65535 units give 262076 bytes, just under the 262144 of `comfortable`.
    const std::size_t largest = std::size_t{xcb_get_maximum_request_length(m_connection)} * 4 - 64;
    return std::min(comfortable, largest);
}

xcb_generic_event_t* XcbLink::waitFor(const std::function<bool(const xcb_generic_event_t&)>& wanted,
                                      Deadline deadline, const std::function<void(const xcb_generic_event_t&)>& other)
{
    for (;;) {
        // The queue is emptied before sleeping, because events read along with an earlier reply no
        // longer make the socket readable.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if (wanted(*event))
                return event;
            if (other)
                other(*event);
            std::free(event);
        }
        if (xcb_connection_has_error(m_connection))
            return nullptr;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The cast drops fractions, so 0.9 ms left counts as 0 and ends the wait.
        if (left.count() <= 0)
            return nullptr;
        // Whether data, the timeout or a signal ends the poll, the loop looks at queue and clock
        // again. Nothing here flushes, so requests must have been flushed before.
        pollfd socket{xcb_get_file_descriptor(m_connection), POLLIN, 0};
        ::poll(&socket, 1, static_cast<int>(left.count()));
    }
}
