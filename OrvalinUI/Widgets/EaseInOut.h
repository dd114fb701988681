#pragma once

#include <QEasingCurve>

// The desktop's usual ease-in-out: slow off the mark, fastest halfway, slow
// into place (the cubic Bézier through (0.42, 0) and (0.58, 1)).
class EaseInOut {
public:
    EaseInOut() = delete;

    static QEasingCurve curve();
    // The eased share of the way at a share of the time, both 0 to 1.
    static double value(double progress);
    static int milliseconds(double seconds);
};
