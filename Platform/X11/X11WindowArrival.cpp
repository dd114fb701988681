/*
 * Compares what the X server reports about a window with what was asked of it: first map state and
 * size, then, for a cut window, the shape of the frame that topLevelOf finds. A failed attribute,
 * tree or coordinate query counts as arrived, so a caller is not kept waiting for a window that
 * cannot be examined.
 */
#include "Platform/X11/X11WindowArrival.h"

#include "Platform/X11/X11Display.h"
#include "Platform/X11/X11WindowShape.h"

#include <X11/Xlib.h>

bool X11WindowArrival::hasArrived(unsigned long window, const QSize& size, const std::optional<QRegion>& cut)
{
    Display* display = X11Display::shared().display();
    if (!display)
        return true;
    XWindowAttributes attributes;
    // A window gone has nothing left to wait for.
    if (!XGetWindowAttributes(display, window, &attributes))
        return true;
    if (attributes.map_state != IsViewable || QSize(attributes.width, attributes.height) != size)
        return false;
    if (!cut)
        return true;
    const std::optional<unsigned long> top = topLevelOf(window);
    if (!top || *top == window)
        return true;
    int x = 0;
    int y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, *top, 0, 0, &x, &y, &child))
        return true;
    // The cut is in the window's coordinates, the shape in the frame's: for a window at (4, 30) in
    // its frame, a cut starting at (0, 0) is looked for at (4, 30).
    const QRegion wanted = cut->translated(x, y);
    XWindowAttributes frame;
    if (!XGetWindowAttributes(display, *top, &frame))
        return true;
    // The frame's shape is a copy of the window's, made when the window
    // manager hears of it; an unshaped frame answers with its whole area.
    QRegion frameShape = X11WindowShape::of(display, *top);
    frameShape &= QRect(-frame.border_width, -frame.border_width, frame.width + 2 * frame.border_width,
                        frame.height + 2 * frame.border_width);
    // A frame shape larger than the cut passes too; only a wanted pixel missing from it fails.
    return frameShape.intersected(wanted) == wanted;
}

std::optional<unsigned long> X11WindowArrival::topLevelOf(unsigned long window)
{
    Display* display = X11Display::shared().display();
    const unsigned long root = X11Display::shared().root();
    for (unsigned long current = window;;) {
        Window rootReturn = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, current, &rootReturn, &parent, &children, &count))
            return std::nullopt;
        if (children)
            XFree(children);
        // A parent of 0 means that current is the root itself.
        if (parent == root || parent == 0)
            return current;
        current = parent;
    }
}
