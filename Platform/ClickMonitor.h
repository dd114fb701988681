#pragma once

#include <QPointF>

#include <functional>
#include <optional>

// Sees the left and right mouse presses that go to any window, other apps'
// included, without taking them away from those apps. Nothing about the
// keyboard goes through here.
class ClickMonitor {
public:
    using Handle = int;
    // The pointer's place when the press was seen, in screen points (origin at
    // the lower-left corner of the primary screen, y upward).
    using Handler = std::function<void(QPointF)>;

    virtual ~ClickMonitor() = default;

    // Absent when the system cannot watch presses.
    virtual std::optional<Handle> install(Handler handler) = 0;
    // An unknown or already removed handle is ignored.
    virtual void remove(Handle handle) = 0;
};
