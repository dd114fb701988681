#pragma once

#include <QEasingCurve>

// The spring the ring's vanels move with: damping fraction 0.76, so a slight
// overshoot before it settles. An animation with this curve runs for
// `durationFactor` × the spring's response, by which time the spring has
// come to rest.
class FlowerSpring {
public:
    FlowerSpring() = delete;

    static constexpr double damping = 0.76;
    static constexpr double durationFactor = 1.5;

    // The spring's position at a share of the animation (0 start, 1 end).
    static double value(double progress);
    static QEasingCurve curve();
    // The animation's length in milliseconds for a response in seconds.
    static int milliseconds(double response);
};
