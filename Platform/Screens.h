#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One monitor: its lasting name and its whole frame, menus and panels
// included, in screen points (origin at the lower-left corner of the primary
// screen, y upward).
struct ScreenFrame {
    // Stays the same while the monitor is unplugged and plugged in again;
    // empty when the system gives none.
    QString id;
    QRectF frame;

    bool operator==(const ScreenFrame&) const = default;
};

// The monitors and the pointer, as the flower needs them for its placement.
class Screens {
public:
    virtual ~Screens() = default;

    // In the system's order; empty when no monitor is known.
    virtual std::vector<ScreenFrame> screens() const = 0;
    // The primary monitor, absent when there is none.
    virtual std::optional<ScreenFrame> mainScreen() const = 0;
    // Where the pointer is now, in screen points.
    virtual QPointF pointerLocation() const = 0;
    // False where the desktop tells a program where the pointer is only while
    // it is over that program's own windows (Wayland).
    virtual bool knowsPointer() const { return true; }

    // A monitor came, went, moved or changed its size.
    std::function<void()> onChange;
};
