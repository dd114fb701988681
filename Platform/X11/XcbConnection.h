#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

class QSocketNotifier;

// A connection of our own to the X server, apart from Qt's, whose events are
// read on the main loop whatever Qt's platform is.
class XcbConnection final : public QObject {
public:
    // Connects to $DISPLAY; check connection().
    XcbConnection();
    ~XcbConnection() override;
    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    // Absent when no X server could be reached.
    xcb_connection_t* connection() const { return m_connection; }
    quint32 root() const { return m_root; }
    quint32 atom(const char* name) const;

    // Every event received, in the order of arrival, a batch at a time so that
    // a handler can look at the event after the one it handles. The events
    // are freed after the call.
    std::function<void(const std::vector<xcb_generic_event_t*>&)> onEvents;

    // A reply read takes the events before it off the socket into the queue,
    // where the socket's notice never comes: this hands them over soon.
    void scheduleDrain();

private:
    void drain();

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    bool m_drainScheduled = false;
};
