/*
 * Asks a window's client for a sign of life and collects the answers from the root window. ask
 * records a numbered question in m_open and sends it; readAnswers, run by the socket notifier and
 * by hasAnswered, moves the window from m_open to m_answered when the matching answer comes. The
 * root's events are selected from the first question until readAnswers finds none open or the time
 * bound passed.
 */
#include "Platform/X11/X11WindowPing.h"

#include <algorithm>

X11WindowPing::X11WindowPing()
{
    if (!m_link.isAvailable())
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_link.connection())).data->root;
    m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_link.connection()), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readAnswers(); });
}

X11WindowPing::~X11WindowPing() = default;

bool X11WindowPing::ask(quint64 window)
{
    const auto target = static_cast<xcb_window_t>(window);
    if (!m_link.isAvailable() || target == XCB_NONE || !takesPing(target))
        return false;
    const uint32_t question = m_nextQuestion++;
    // Asking again replaces the open question, so a late answer to the earlier number no longer
    // counts, and an earlier success is forgotten.
    m_open[target] = question;
    m_answered.erase(target);
    m_lastAsked = std::chrono::steady_clock::now();
    // Listening before asking: the answer may come at once.
    listen(true);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = target;
    message.type = m_link.atom(QStringLiteral("WM_PROTOCOLS"));
    message.data.data32[0] = m_link.atom(QStringLiteral("_NET_WM_PING"));
    message.data.data32[1] = question;
    message.data.data32[2] = target;
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    xcb_send_event(m_link.connection(), 0, target, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(m_link.connection());
    return true;
}

bool X11WindowPing::hasAnswered(quint64 window)
{
    // xcb may have queued the answer already while reading some reply, and the socket then does
    // not signal for it again; polling here finds it.
    readAnswers();
    return m_answered.contains(static_cast<xcb_window_t>(window));
}

bool X11WindowPing::takesPing(xcb_window_t window) const
{
    xcb_connection_t* connection = m_link.connection();
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, window, m_link.atom(QStringLiteral("WM_PROTOCOLS")), XCB_ATOM_ATOM, 0, 64),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* protocols = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so a list of 8 bytes holds two atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(protocols, protocols + count, m_link.atom(QStringLiteral("_NET_WM_PING"))) != protocols + count;
}

// The root's other structure events come along and are let go.
void X11WindowPing::readAnswers()
{
    if (!m_link.isAvailable())
        return;
    const xcb_atom_t protocols = m_link.atom(QStringLiteral("WM_PROTOCOLS"));
    const xcb_atom_t ping = m_link.atom(QStringLiteral("_NET_WM_PING"));
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_link.connection())) {
        if (XcbLink::typeOf(*event) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            const xcb_window_t from = message->data.data32[2];
            const auto open = m_open.find(from);
            if (message->type == protocols && message->format == 32 && message->data.data32[0] == ping
                && open != m_open.end() && open->second == message->data.data32[1]) {
                m_open.erase(open);
                m_answered.insert(from);
            }
        }
        std::free(event);
    }
    // The bound runs from the latest question to any window, so a new question also keeps older
    // ones open longer. Once it has passed, they are all dropped as unanswered.
    if (m_open.empty() || std::chrono::steady_clock::now() - m_lastAsked > listenBound) {
        m_open.clear();
        listen(false);
    }
}

void X11WindowPing::listen(bool on)
{
    if (on == m_listening)
        return;
    m_listening = on;
    const uint32_t mask = on ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY : XCB_EVENT_MASK_NO_EVENT;
    // Event masks are kept per client, so this changes only what this connection hears from the
    // root.
    xcb_change_window_attributes(m_link.connection(), m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_link.connection());
}
