#pragma once

#include <QRegion>
#include <QSize>

#include <optional>

// Whether the X server shows a top-level window as its client last asked:
// mapped, at the size asked for and, when cut, with its cut on the frame the
// window manager put it in. Until then a press meant for the window can land
// on the window below: the window manager applies a size or shape only when
// it gets to it. Asked through the platform services' own connection.
class X11WindowArrival {
public:
    // `size` in the server's pixels; `cut` in the window's own pixels.
    static bool hasArrived(unsigned long window, const QSize& size, const std::optional<QRegion>& cut);
    // The window's ancestor that is a child of the root window: the window
    // manager's frame, or the window itself.
    static std::optional<unsigned long> topLevelOf(unsigned long window);
};
