/*
 * Provides one easing curve as a QEasingCurve for animations and as plain numbers for code that
 * steps by itself.
 */
#include "OrvalinUI/Widgets/EaseInOut.h"

#include <QPointF>

#include <algorithm>
#include <cmath>

QEasingCurve EaseInOut::curve()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

double EaseInOut::value(double progress)
{
    // Built once, on the first call, and reused.
    static const QEasingCurve eased = curve();
    return eased.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

int EaseInOut::milliseconds(double seconds)
{
    // Rounds to the nearest millisecond, 0.35 giving 350; negative times become 0.
    return std::max(0, int(std::lround(seconds * 1000)));
}
