/*
 * Tells whether a window's frame coincides with a screen's; with no screens the answer is false.
 */
#include "OrvalinCore/Models/Settings/FullScreenPresence.h"

#include <algorithm>
#include <cmath>

bool FullScreenPresence::windowFillsAScreen(const QRectF& windowBounds, const QList<QRectF>& screens,
                                            double tolerance)
{
    // The tolerance is inclusive and applies to each value alone: with 2, a width of 1918 matches
    // 1920, but 1917 does not.
    const auto near = [tolerance](double a, double b) { return std::abs(a - b) <= tolerance; };
    return std::any_of(screens.begin(), screens.end(), [&](const QRectF& screen) {
        return near(screen.x(), windowBounds.x()) && near(screen.y(), windowBounds.y())
            && near(screen.width(), windowBounds.width())
            && near(screen.height(), windowBounds.height());
    });
}
