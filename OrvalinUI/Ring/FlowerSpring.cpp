/*
 * Evaluates an underdamped spring's step response in closed form, and supplies it as an easing
 * curve with a matching length.
 */
#include "OrvalinUI/Ring/FlowerSpring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double FlowerSpring::value(double progress)
{
    if (progress <= 0)
        return 0;
    // The decay left here is about exp(-7.16), or 0.0008, so pinning to 1 shows no jump.
    if (progress >= 1)
        return 1;
    // Time measured in responses: one response is one undamped period.
    const double t = progress * durationFactor;
    const double omega = 2 * std::numbers::pi;
    const double damped = omega * std::sqrt(1 - damping * damping);
    const double decay = std::exp(-damping * omega * t);
    return 1 - decay * (std::cos(damped * t) + damping * omega / damped * std::sin(damped * t));
}

QEasingCurve FlowerSpring::curve()
{
    QEasingCurve curve;
    curve.setCustomType([](qreal progress) { return qreal(value(progress)); });
    return curve;
}

int FlowerSpring::milliseconds(double response)
{
    // A response of 0.4 gives 600.
    return std::max(1, int(std::lround(std::max(response, 0.001) * durationFactor * 1000)));
}
