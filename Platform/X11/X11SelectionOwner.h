#pragma once

#include "Platform/ClipboardTargets.h"
#include "Platform/X11/XcbLink.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

// Offers an X selection ("CLIPBOARD", "PRIMARY") type for type, exactly as
// given, until another program claims it. Requests are answered on a thread of
// its own, so that this program's own toolkit, which waits for the answer
// without serving its event loop, can read what we offer too.
//
// When it goes while it owns the clipboard and a clipboard manager runs, the
// manager is asked to keep a copy first.
class X11SelectionOwner final {
public:
    static constexpr std::chrono::milliseconds answerPatience{1000};

    explicit X11SelectionOwner(const char* selection);
    ~X11SelectionOwner();
    X11SelectionOwner(const X11SelectionOwner&) = delete;
    X11SelectionOwner& operator=(const X11SelectionOwner&) = delete;

    bool isAvailable() const { return m_link.isAvailable() && m_thread.joinable(); }
    // The window the selection is claimed with.
    xcb_window_t window() const { return m_link.window(); }

    // Claims the selection with the server's current time. False when the
    // claim did not take.
    bool offer(ClipboardTargets targets);
    bool isOwner() const;
    // What is on offer while we own the selection.
    ClipboardTargets offered() const;
    // Readable once another program took the selection from our offer, or
    // the X server went away.
    int lostNotice() const { return m_lost[0]; }
    // Asks a running clipboard manager to keep a copy of the clipboard we
    // own; true once it says it has.
    bool handOverToClipboardManager();

private:
    // A type too large for one property, handed over a chunk at a time.
    struct Transfer {
        QByteArray data;
        qsizetype sent = 0;
        xcb_atom_t type = XCB_NONE;
        int format = 8;
    };

    void nudge() const;
    void serveUntilStopped();
    void handle(const xcb_generic_event_t& event);
    void answer(const xcb_selection_request_event_t& request);
    bool serve(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property);
    void serveMultiple(xcb_window_t requestor, xcb_atom_t property);
    void continueTransfer(const xcb_property_notify_event_t& notice);
    std::optional<xcb_timestamp_t> serverTime();
    void noteLost();
    xcb_atom_t atom(const char* name) const { return m_link.atom(QString::fromLatin1(name)); }

    XcbLink m_link;
    xcb_atom_t m_selection = XCB_NONE;
    int m_wake[2] = {-1, -1};
    int m_lost[2] = {-1, -1};
    std::thread m_thread;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    ClipboardTargets m_offered;
    xcb_timestamp_t m_claimTime = 0;
    std::optional<xcb_timestamp_t> m_clockTime;
    // The manager's answer to our request to save the clipboard.
    std::optional<bool> m_savedByManager;

    // The serving thread's alone.
    std::map<std::pair<xcb_window_t, xcb_atom_t>, Transfer> m_transfers;
};
