#pragma once

#include <QRectF>

// Keeps a window's height and place inside the visible part of its screen.
// Frames are the desktop's coordinates as Qt gives them: y grows downwards,
// so a frame's top is its y.
class WindowFit {
public:
    WindowFit() = delete;

    // The height to open with: the ideal one, but 80 short of the visible height at most.
    static double openingHeight(double ideal, const QRectF& visible);
    // The window's frame after its content grows (or shrinks) by `change`:
    // the content never below `minimum` nor the window taller than the
    // visible height less 40 (unless the minimum needs it); the top edge stays
    // unless the window would reach above the visible area; a window taller
    // than the visible area rests on its bottom edge.
    static QRectF grown(const QRectF& frame, double contentHeight, double change, double minimum,
                        const QRectF& visible);
};
