#pragma once

#include <QList>
#include <QRectF>

#include <functional>
#include <optional>

// Where top-level windows stand on the screens. Rectangles are in the
// desktop's coordinates: origin at the top-left corner of the whole desktop,
// y downwards, in pixels.
class ScreenWindows {
public:
    struct Placement {
        // The window's own area, without the window manager's frame.
        QRectF bounds;
        // The window manager keeps the window in full-screen mode.
        bool fullScreenState = false;
    };

    virtual ~ScreenWindows() = default;

    // Absent when the window is gone, not shown or minimised.
    virtual std::optional<Placement> placement(quint64 window) = 0;
    // Every monitor's frame, the primary one first.
    virtual QList<QRectF> screens() = 0;

    // Another window came to the front, the desktop changed, or the front
    // window's state changed.
    std::function<void()> onFrontChange;
};
