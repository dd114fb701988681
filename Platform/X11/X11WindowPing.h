#pragma once

#include "Platform/WindowPing.h"
#include "Platform/X11/XcbLink.h"

#include <QSocketNotifier>

#include <chrono>
#include <map>
#include <memory>
#include <set>

// Asks with _NET_WM_PING, where the window lists it in its WM_PROTOCOLS
// (GTK, Qt and browsers do). The program sends its answer to the root window,
// which this hears on a connection of its own while a question is open.
class X11WindowPing final : public WindowPing {
public:
    // An answer later than this is no longer listened for.
    static constexpr std::chrono::milliseconds listenBound{10000};

    X11WindowPing();
    ~X11WindowPing() override;
    X11WindowPing(const X11WindowPing&) = delete;
    X11WindowPing& operator=(const X11WindowPing&) = delete;

    bool ask(quint64 window) override;
    bool hasAnswered(quint64 window) override;

private:
    bool takesPing(xcb_window_t window) const;
    void readAnswers();
    void listen(bool on);

    XcbLink m_link;
    xcb_window_t m_root = XCB_NONE;
    std::unique_ptr<QSocketNotifier> m_notifier;
    // The latest open question to each window.
    std::map<xcb_window_t, uint32_t> m_open;
    std::set<xcb_window_t> m_answered;
    uint32_t m_nextQuestion = 1;
    bool m_listening = false;
    std::chrono::steady_clock::time_point m_lastAsked;
};
