/*
 * Claims a selection from the caller's thread and serves its contents from a second one over the
 * same connection. The caller's methods send a request, nudge the serving thread and, where they
 * need its answer, wait on m_changed; handle() records that answer under m_lock. One pipe wakes or
 * stops the serving thread, the other reports a lost selection. Large contents go out in steps,
 * each driven by a property event from the requestor.
 */
#include "Platform/X11/X11SelectionOwner.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

X11SelectionOwner::X11SelectionOwner(const char* selection)
{
    // Any failure in here leaves the thread unstarted, which is what isAvailable() tests.
    if (!m_link.isAvailable() || ::pipe2(m_wake, O_CLOEXEC) != 0)
        return;
    // The destructor returns early when there is no thread, so the first pipe has to be closed
    // here.
    if (::pipe2(m_lost, O_CLOEXEC) != 0) {
        ::close(m_wake[0]);
        ::close(m_wake[1]);
        return;
    }
    m_selection = m_link.atom(QString::fromLatin1(selection));
    // Tells which program holds the selection.
    const uint32_t pid = static_cast<uint32_t>(::getpid());
    xcb_change_property(m_link.connection(), XCB_PROP_MODE_REPLACE, m_link.window(), atom("_NET_WM_PID"),
                        XCB_ATOM_CARDINAL, 32, 1, &pid);
    // Started last, since the thread uses the pipes and m_selection without a lock.
    m_thread = std::thread([this] { serveUntilStopped(); });
}

X11SelectionOwner::~X11SelectionOwner()
{
    if (!m_thread.joinable())
        return;
    bool saved = false;
    {
        const std::lock_guard lock(m_lock);
        saved = m_savedByManager.value_or(false);
    }
    // This comes before the stop note: the manager fetches the data from the serving thread, which
    // also records the manager's answer.
    if (!saved)
        handOverToClipboardManager();
    const char stop = 's';
    (void)::write(m_wake[1], &stop, 1);
    // The pipes are closed only after the join, because the thread polls one and may write to the
    // other.
    m_thread.join();
    for (const int end : {m_wake[0], m_wake[1], m_lost[0], m_lost[1]})
        ::close(end);
}

bool X11SelectionOwner::offer(ClipboardTargets targets)
{
    if (!isAvailable())
        return false;
    // The server ignores a claim stamped before the selection's last change or after its own
    // clock, so the time is taken from the server.
    const std::optional<xcb_timestamp_t> now = serverTime();
    if (!now)
        return false;
    {
        // Stored before the claim is sent, so that a request arriving right after it finds the new
        // contents and time.
        const std::lock_guard lock(m_lock);
        m_offered = std::move(targets);
        m_claimTime = *now;
    }
    xcb_set_selection_owner(m_link.connection(), m_link.window(), m_selection, *now);
    // The claim has no reply of its own, so the server is asked who owns the selection now.
    return isOwner();
}

bool X11SelectionOwner::isOwner() const
{
    if (!isAvailable())
        return false;
    const bool owner = m_link.selectionOwner(m_selection) == m_link.window();
    nudge();
    return owner;
}

// Reading a reply on this thread may take the serving thread's events off the
// socket into the queue, where its wait would never see them.
void X11SelectionOwner::nudge() const
{
    // The serving loop looks through its queue again after any note but 's'. A note written before
    // the loop reaches poll() stays in the pipe and still ends that wait.
    const char look = 'n';
    (void)::write(m_wake[1], &look, 1);
}

ClipboardTargets X11SelectionOwner::offered() const
{
    // The server is asked because the event that clears m_offered may not have been handled yet.
    if (!isOwner())
        return {};
    const std::lock_guard lock(m_lock);
    return m_offered;
}

// A property change on our own window comes back with the server's time.
std::optional<xcb_timestamp_t> X11SelectionOwner::serverTime()
{
    std::unique_lock lock(m_lock);
    // An earlier time must not pass for the answer to this request.
    m_clockTime.reset();
    lock.unlock();
    // Appending zero elements leaves the property's contents alone but still raises the event.
    xcb_change_property(m_link.connection(), XCB_PROP_MODE_APPEND, m_link.window(), atom("_ORVALIN_CLOCK"),
                        XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(m_link.connection());
    nudge();
    lock.lock();
    // The condition also covers an answer that came before the wait began. After 1000 ms without
    // one the result is empty and offer() gives up.
    m_changed.wait_for(lock, answerPatience, [&] { return m_clockTime.has_value(); });
    return m_clockTime;
}

// What we offer goes when we do; a running clipboard manager keeps a copy
// when asked to save our targets, which it fetches from us meanwhile.
bool X11SelectionOwner::handOverToClipboardManager()
{
    const xcb_atom_t manager = atom("CLIPBOARD_MANAGER");
    if (m_selection != atom("CLIPBOARD") || !isOwner() || m_link.selectionOwner(manager) == XCB_NONE)
        return false;
    {
        const std::lock_guard lock(m_lock);
        // Cleared before asking, so that the wait below ends on the new answer and not on an old
        // one.
        m_savedByManager.reset();
    }
    xcb_convert_selection(m_link.connection(), m_link.window(), manager, atom("SAVE_TARGETS"),
                          atom("_ORVALIN_SAVED"), XCB_CURRENT_TIME);
    xcb_flush(m_link.connection());
    nudge();
    std::unique_lock lock(m_lock);
    // Waits up to 2 * 1000 ms. The wait releases the lock, which the serving thread needs to hand
    // out the contents.
    m_changed.wait_for(lock, 2 * answerPatience, [&] { return m_savedByManager.has_value(); });
    return m_savedByManager.value_or(false);
}

void X11SelectionOwner::noteLost()
{
    const char lost = 'l';
    (void)::write(m_lost[1], &lost, 1);
}

void X11SelectionOwner::serveUntilStopped()
{
    xcb_connection_t* connection = m_link.connection();
    for (;;) {
        // The queue is emptied before each poll(), which sees only bytes still on the socket and
        // not events already read from it.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            handle(*event);
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return noteLost();
        pollfd sources[] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        ::poll(sources, 2, -1);
        if (sources[1].revents) {
            char notes[64];
            // One read takes up to 64 notes, so a run of nudges costs one turn; a stop counts
            // wherever it stands among them, as in "nns".
            const ssize_t count = ::read(m_wake[0], notes, sizeof notes);
            if (count > 0 && std::memchr(notes, 's', static_cast<std::size_t>(count)))
                return;
        }
    }
}

void X11SelectionOwner::handle(const xcb_generic_event_t& event)
{
    switch (XcbLink::typeOf(event)) {
    case XCB_SELECTION_REQUEST:
        answer(reinterpret_cast<const xcb_selection_request_event_t&>(event));
        break;
    case XCB_SELECTION_CLEAR: {
        // Transfers under way may finish; nothing new is offered.
        const auto& clear = reinterpret_cast<const xcb_selection_clear_event_t&>(event);
        const std::lock_guard lock(m_lock);
        // A clear stamped before the current claim belongs to an earlier ownership and must not
        // drop the new offer. The check for an empty offer keeps one loss from being reported
        // twice.
        if (clear.selection == m_selection && clear.time >= m_claimTime && !m_offered.empty()) {
            m_offered.clear();
            noteLost();
        }
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto& notice = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        // This is the event serverTime() waits for; other property events may belong to a transfer
        // in chunks.
        if (notice.window == m_link.window() && notice.atom == atom("_ORVALIN_CLOCK")) {
            const std::lock_guard lock(m_lock);
            m_clockTime = notice.time;
            m_changed.notify_all();
        } else {
            continueTransfer(notice);
        }
        break;
    }
    case XCB_SELECTION_NOTIFY: {
        // A refusal names no property.
        const auto& notice = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
        if (notice.selection == atom("CLIPBOARD_MANAGER")) {
            const std::lock_guard lock(m_lock);
            m_savedByManager = notice.property != XCB_NONE;
            m_changed.notify_all();
        }
        break;
    }
    default:
        break;
    }
}

void X11SelectionOwner::answer(const xcb_selection_request_event_t& request)
{
    // Clients from before the conventions name no property: they mean the
    // target. A request stamped before our claim is answered too: toolkits
    // stamp requests with the last event they saw, often older than the claim.
    const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
    bool served = false;
    if (request.selection == m_selection) {
        if (request.target == atom("MULTIPLE")) {
            // The property holds the list of conversions to make, so this target cannot be served
            // without one.
            served = request.property != XCB_NONE;
            if (served)
                serveMultiple(request.requestor, property);
        } else {
            served = serve(request.requestor, request.target, property);
        }
    }
    // Sent for refusals too, with None as the property, so the requestor is not left waiting. It
    // follows the property writes on the same connection, so the data is in place when the notice
    // arrives.
    xcb_selection_notify_event_t notice{};
    notice.response_type = XCB_SELECTION_NOTIFY;
    notice.time = request.time;
    notice.requestor = request.requestor;
    notice.selection = request.selection;
    notice.target = request.target;
    notice.property = served ? property : XCB_NONE;
    xcb_send_event(m_link.connection(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notice));
    xcb_flush(m_link.connection());
}

bool X11SelectionOwner::serve(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property)
{
    xcb_connection_t* connection = m_link.connection();
    std::unique_lock lock(m_lock);
    if (m_offered.empty())
        return false;
    if (target == atom("TARGETS")) {
        // These three are answered by this class itself; the offered types follow.
        std::vector<xcb_atom_t> list{atom("TARGETS"), atom("TIMESTAMP"), atom("MULTIPLE")};
        for (const ClipboardTarget& offered : m_offered)
            list.push_back(m_link.atom(offered.name));
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(list.size()), list.data());
        return true;
    }
    if (target == atom("TIMESTAMP")) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1,
                            &m_claimTime);
        return true;
    }
    // Offers are kept by name, so the requested atom is turned into its name to compare.
    const QString name = m_link.atomName(target);
    const auto offered = std::find_if(m_offered.begin(), m_offered.end(),
                                      [&](const ClipboardTarget& candidate) { return candidate.name == name; });
    if (offered == m_offered.end())
        return false;
    // A copy lets the lock go before the data is sent, and a new offer() cannot change it
    // meanwhile.
    const ClipboardTarget given = *offered;
    lock.unlock();

    const xcb_atom_t type = m_link.atom(given.type);
    // Any format other than 16 or 32 is sent as bytes.
    const int format = given.format == 16 || given.format == 32 ? given.format : 8;
    const auto size = static_cast<std::size_t>(given.data.size());
    if (size > m_link.chunkSize()) {
        // Too large for one property: the size first, then a chunk each time
        // the requestor deletes the property.
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // Without this selection the server would not report when another client's window has the
        // property deleted, and the transfer would stop after the size.
        xcb_change_window_attributes(connection, requestor, XCB_CW_EVENT_MASK, &events);
        const auto announced = static_cast<uint32_t>(size);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, atom("INCR"), 32, 1, &announced);
        // Events are handled on this same thread, so the requestor's first deletion cannot be
        // handled before this entry exists.
        m_transfers[{requestor, property}] = Transfer{given.data, 0, type, format};
        return true;
    }
    // The length counts units of the format, not bytes: 12 bytes at format 32 are 3 units.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, type, static_cast<uint8_t>(format),
                        static_cast<uint32_t>(size / static_cast<std::size_t>(format / 8)), given.data.constData());
    return true;
}

void X11SelectionOwner::serveMultiple(xcb_window_t requestor, xcb_atom_t property)
{
    xcb_connection_t* connection = m_link.connection();
    const XcbReply<xcb_get_property_reply_t> pairs(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
        nullptr));
    if (!pairs || pairs->format != 32)
        return;
    auto* atoms = static_cast<xcb_atom_t*>(xcb_get_property_value(pairs.get()));
    // The atoms come in pairs of target and property: 6 atoms are 3 conversions, and an odd one at
    // the end is passed over.
    const int count = xcb_get_property_value_length(pairs.get()) / 4;
    // A conversion that fails is marked by None in place of its property.
    for (int i = 0; i + 1 < count; i += 2) {
        if (!serve(requestor, atoms[i], atoms[i + 1]))
            atoms[i + 1] = XCB_NONE;
    }
    // The list is written back with its marks, so the requestor can tell which conversions failed.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, pairs->type, 32,
                        static_cast<uint32_t>(count), atoms);
}

void X11SelectionOwner::continueTransfer(const xcb_property_notify_event_t& notice)
{
    // Writing a chunk raises a property event as well; only a deletion asks for the next one.
    if (notice.state != XCB_PROPERTY_DELETE)
        return;
    // Keyed by window and property, so one requestor can receive several types at once.
    const auto transfer = m_transfers.find({notice.window, notice.atom});
    if (transfer == m_transfers.end())
        return;
    Transfer& sending = transfer->second;
    const qsizetype unit = sending.format / 8;
    qsizetype length =
        std::min<qsizetype>(static_cast<qsizetype>(m_link.chunkSize()), sending.data.size() - sending.sent);
    // Cut to whole units, so no unit is split between chunks: with 4-byte units, 1022 becomes
    // 1020.
    length -= length % unit;
    // The last chunk is empty: it tells the requestor the data is complete.
    xcb_change_property(m_link.connection(), XCB_PROP_MODE_REPLACE, notice.window, notice.atom, sending.type,
                        static_cast<uint8_t>(sending.format), static_cast<uint32_t>(length / unit),
                        sending.data.constData() + sending.sent);
    xcb_flush(m_link.connection());
    // With chunks of 100 bytes, 250 bytes go out as 100, 100, 50 and 0. The entry goes with the
    // empty chunk, after which `sending` no longer refers to anything.
    if (length == 0)
        m_transfers.erase(transfer);
    else
        sending.sent += length;
}
