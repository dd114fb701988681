#pragma once

#include <QList>
#include <QRectF>

// Whether the floating button hides over a full-screen app.
struct FullScreenPresence {
    static bool shouldHideButton(bool hideInFullScreenEnabled, bool frontmostIsFullScreen)
    {
        return hideInFullScreenEnabled && frontmostIsFullScreen;
    }
    // True when some screen's frame matches the window in origin and size,
    // each within the tolerance.
    static bool windowFillsAScreen(const QRectF& windowBounds, const QList<QRectF>& screens,
                                   double tolerance);
};
