/*
 * Works out window heights and frames by arithmetic alone, leaving the caller to apply them.
 */
#include "OrvalinUI/Windows/WindowFit.h"

#include <algorithm>

double WindowFit::openingHeight(double ideal, const QRectF& visible)
{
    return std::min(ideal, visible.height() - 80);
}

QRectF WindowFit::grown(const QRectF& frame, double contentHeight, double change, double minimum,
                        const QRectF& visible)
{
    const double chrome = frame.height() - contentHeight;
    // With a frame of 500, content of 460 and 900 visible, chrome is 40 and the content may reach
    // 820.
    const double most = std::max(minimum, visible.height() - 40 - chrome);
    const double wanted = std::max(minimum, contentHeight + change);
    const double height = chrome + std::min(most, wanted);
    double top = frame.top();
    if (top < visible.top())
        top = visible.top();
    // Checked last, so the bottom edge wins when both overshoot.
    if (top + height > visible.bottom())
        top = visible.bottom() - height;
    return QRectF(frame.x(), top, frame.width(), height);
}
