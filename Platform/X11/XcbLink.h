#pragma once

#include <QString>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include <xcb/xcb.h>

// A reply of xcb, freed with it.
struct XcbReplyFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using XcbReply = std::unique_ptr<Reply, XcbReplyFree>;

// A plain connection of our own to the X server with one hidden window that
// hears of its own property changes: what a selection's reader or owner needs.
// Atoms and their names may be asked for from any thread.
class XcbLink final {
public:
    using Deadline = std::chrono::steady_clock::time_point;

    // Connects to $DISPLAY; check isAvailable().
    XcbLink();
    ~XcbLink();
    XcbLink(const XcbLink&) = delete;
    XcbLink& operator=(const XcbLink&) = delete;

    bool isAvailable() const;
    xcb_connection_t* connection() const { return m_connection; }
    xcb_window_t window() const { return m_window; }

    xcb_atom_t atom(const QString& name) const;
    QString atomName(xcb_atom_t atom) const;
    xcb_window_t selectionOwner(xcb_atom_t selection) const;
    // The most a single property change may carry, and no more than a
    // program expects to take at once.
    std::size_t chunkSize() const;

    // The first event that is wanted, to be freed by the caller, or null when
    // the deadline passed first. Other events go to `other`, or are dropped.
    xcb_generic_event_t* waitFor(const std::function<bool(const xcb_generic_event_t&)>& wanted, Deadline deadline,
                                 const std::function<void(const xcb_generic_event_t&)>& other = {});

    static int typeOf(const xcb_generic_event_t& event) { return event.response_type & ~0x80; }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
    mutable std::mutex m_namesLock;
    mutable std::map<xcb_atom_t, QString> m_names;
    mutable std::map<QString, xcb_atom_t> m_atoms;
};
