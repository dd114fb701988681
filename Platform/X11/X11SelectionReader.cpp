/*
 * Fetches the contents of a selection from the client that owns it, one target at a time. Both
 * public reads first check that there is an owner, then get its target list, then call fetch for
 * the targets they want; a large answer continues in fetchIncrementally. Transfers share the one
 * property m_property on the link's window, so a conversion must be finished or given up before
 * the next begins. The first failed transfer ends the read.
 */
#include "Platform/X11/X11SelectionReader.h"

#include "Platform/ClipboardFormats.h"

#include <algorithm>
#include <cstring>

namespace {

// Big enough for any property a server holds.
constexpr uint32_t wholeProperty = UINT32_MAX / 4;

} // namespace

X11SelectionReader::X11SelectionReader(const char* selection)
{
    // Without a connection both atoms stay XCB_NONE; the public reads test isAvailable before they
    // use them.
    if (!m_link.isAvailable())
        return;
    m_selection = m_link.atom(QString::fromLatin1(selection));
    m_property = m_link.atom(QStringLiteral("_ORVALIN_SELECTION"));
}

std::optional<ExactContents> X11SelectionReader::read()
{
    if (!isAvailable() || m_link.selectionOwner(m_selection) == XCB_NONE)
        return std::nullopt;
    const std::optional<std::vector<xcb_atom_t>> offered = offeredTargets();
    // An owner that gives no usable list yields an empty, partial result, which differs from the
    // absent result for no owner.
    if (!offered)
        return ExactContents{{}, false};

    ClipboardTargets targets;
    for (const xcb_atom_t target : *offered) {
        const QString name = m_link.atomName(target);
        // An owner may list the same atom twice; the repeat is dropped instead of being fetched
        // and stored again.
        const bool seen = std::any_of(targets.begin(), targets.end(),
                                      [&](const ClipboardTarget& kept) { return kept.name == name; });
        if (name.isEmpty() || seen || ClipboardFormats::isSelectionProtocolTarget(name))
            continue;
        std::optional<ClipboardTarget> fetched = fetch(target);
        // Partial contents are never kept, so the rest need not be waited for.
        if (!fetched)
            return ExactContents{std::move(targets), false};
        targets.push_back(std::move(*fetched));
    }
    return ExactContents{std::move(targets), true};
}

std::optional<QString> X11SelectionReader::readText()
{
    if (!isAvailable() || m_link.selectionOwner(m_selection) == XCB_NONE)
        return std::nullopt;
    const std::optional<std::vector<xcb_atom_t>> offered = offeredTargets();
    if (!offered)
        return std::nullopt;
    // STRING is Latin-1 by the protocol; the others are UTF-8.
    for (const char* name : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING"}) {
        const xcb_atom_t target = m_link.atom(QString::fromLatin1(name));
        if (std::find(offered->begin(), offered->end(), target) == offered->end())
            continue;
        // The first name found in the list decides: if the owner then refuses it, the later names
        // are not tried.
        const std::optional<ClipboardTarget> text = fetch(target);
        if (!text)
            return std::nullopt;
        return target == XCB_ATOM_STRING ? QString::fromLatin1(text->data) : QString::fromUtf8(text->data);
    }
    return std::nullopt;
}

std::optional<std::vector<xcb_atom_t>> X11SelectionReader::offeredTargets()
{
    const std::optional<ClipboardTarget> list = fetch(m_link.atom(QStringLiteral("TARGETS")));
    if (!list || list->format != 32)
        return std::nullopt;
    // With format 32 each atom takes four bytes, so 12 bytes give three atoms; the division drops
    // a trailing fragment.
    std::vector<xcb_atom_t> offered(static_cast<std::size_t>(list->data.size()) / sizeof(xcb_atom_t));
    std::memcpy(offered.data(), list->data.constData(), offered.size() * sizeof(xcb_atom_t));
    return offered;
}

std::optional<ClipboardTarget> X11SelectionReader::fetch(xcb_atom_t target)
{
    xcb_connection_t* connection = m_link.connection();
    const xcb_window_t window = m_link.window();
    // A value left from an earlier request is removed first, so that it cannot pass for the answer
    // to this one.
    xcb_delete_property(connection, window, m_property);
    xcb_convert_selection(connection, window, m_selection, target, m_property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    xcb_generic_event_t* event = m_link.waitFor(
        [&](const xcb_generic_event_t& candidate) {
            const auto& notice = reinterpret_cast<const xcb_selection_notify_event_t&>(candidate);
            // The type is tested first because the other fields have their meaning only in a
            // SelectionNotify. Matching the target keeps a late answer to an earlier request for
            // another target from being taken for this one.
            return XcbLink::typeOf(candidate) == XCB_SELECTION_NOTIFY && notice.requestor == window &&
                   notice.selection == m_selection && notice.target == target;
        },
        std::chrono::steady_clock::now() + answerPatience);
    if (!event)
        return std::nullopt;
    const bool refused = reinterpret_cast<xcb_selection_notify_event_t*>(event)->property == XCB_NONE;
    std::free(event);
    if (refused)
        return std::nullopt;

    const XcbReply<xcb_get_property_reply_t> reply(takeProperty());
    if (!reply || reply->type == XCB_NONE)
        return std::nullopt;
    ClipboardTarget fetched{m_link.atomName(target), m_link.atomName(reply->type), reply->format, {}};
    if (reply->type == m_link.atom(QStringLiteral("INCR")))
        return fetchIncrementally(fetched) ? std::optional(std::move(fetched)) : std::nullopt;
    // The value pointer leads into the reply's own memory, so the bytes are copied out. The length
    // is in bytes whatever the format.
    fetched.data = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                              xcb_get_property_value_length(reply.get()));
    return fetched;
}

// Deleting the announcement asks for the first chunk; an empty chunk ends the
// data. The type and unit size are those of the chunks.
bool X11SelectionReader::fetchIncrementally(ClipboardTarget& fetched)
{
    const xcb_window_t window = m_link.window();
    for (;;) {
        // Each chunk gets a fresh patience, so three chunks arriving 900 ms apart succeed although
        // together they take 2.7 s.
        xcb_generic_event_t* event = m_link.waitFor(
            [&](const xcb_generic_event_t& candidate) {
                const auto& notice = reinterpret_cast<const xcb_property_notify_event_t&>(candidate);
                // Taking a chunk deletes the property, which raises a PropertyNotify of its own;
                // the state test lets only newly written values through.
                return XcbLink::typeOf(candidate) == XCB_PROPERTY_NOTIFY && notice.window == window &&
                       notice.atom == m_property && notice.state == XCB_PROPERTY_NEW_VALUE;
            },
            std::chrono::steady_clock::now() + answerPatience);
        if (!event)
            return false;
        std::free(event);
        const XcbReply<xcb_get_property_reply_t> chunk(takeProperty());
        if (!chunk)
            return false;
        const int length = xcb_get_property_value_length(chunk.get());
        if (length == 0)
            return true;
        if (fetched.data.isEmpty()) {
            fetched.type = m_link.atomName(chunk->type);
            fetched.format = chunk->format;
        }
        fetched.data.append(static_cast<const char*>(xcb_get_property_value(chunk.get())), length);
    }
}

xcb_get_property_reply_t* X11SelectionReader::takeProperty()
{
    xcb_connection_t* connection = m_link.connection();
    // The argument 1 deletes the property once it is read to its end, which tells an incremental
    // owner to write the next chunk. The requested length counts four-byte units.
    return xcb_get_property_reply(connection,
                                  xcb_get_property(connection, 1, m_link.window(), m_property,
                                                   XCB_GET_PROPERTY_TYPE_ANY, 0, wholeProperty),
                                  nullptr);
}
