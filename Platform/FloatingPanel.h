#pragma once

#include <QPointF>
#include <QRectF>
#include <QRegion>
#include <QSizeF>

#include <functional>

class PopupHost;

// A small borderless window that floats above every other window, on every
// desktop, and never takes the keyboard from the app the user is typing in.
// Frames are in screen points (origin at the lower-left corner of the primary
// screen, y upward).
class FloatingPanel {
public:
    virtual ~FloatingPanel() = default;

    virtual void setFrame(const QRectF& frame) = 0;
    virtual QRectF frame() const = 0;
    // Shows it above the others without activating it.
    virtual void orderFront() = 0;
    // Takes it off the screen.
    virtual void orderOut() = 0;
    virtual bool isOnScreen() const = 0;
    // 0 is invisible, 1 opaque.
    virtual void setAlpha(double alpha) = 0;
    // The window system's id of the window, 0 before it exists.
    virtual quint64 windowID() const = 0;

    // The part of the panel that shows something, in panel points (origin at
    // its top left, y downward). A desktop that cannot show see-through
    // pixels (X11 without a compositing manager shows them black) cuts the
    // window to it, and presses elsewhere reach the window below.
    virtual void setDrawnArea(const QRegion&) {}
    // Tells `cuts` now, and whenever it changes, whether the desktop cuts the
    // panel to its drawn area: only then need the area be found.
    virtual void watchCut(std::function<void(bool cuts)> cuts) { cuts(false); }
    // Whether a press at a screen point within the frame reaches the panel.
    virtual bool takesPressAt(const QPointF&) const { return true; }
    // Runs `then` once the window system shows the panel as asked so far
    // (its place, size and shape), so that a press meant for it lands on it;
    // never in the call itself where that takes a wait. Those waiting run
    // together, in the order given.
    virtual void whenTakenIn(std::function<void()> then) { then(); }
    // While the app is idle: readies what takes in the panel's frames for a
    // frame of `size` points, larger than any it showed yet, so that the first
    // such frame lands on memory already held.
    virtual void readyForFrame(const QSizeF&) {}
    // What shows the panel's menus as popups of it, where the desktop places
    // a popup only beside a window it knows; none where a menu is shown as
    // any window is.
    virtual PopupHost* popupHost() { return nullptr; }
};
