#pragma once

#include <cmath>

// A point of the flower's plane, where angle 0 points along +y and angles grow
// toward +x. Views turn it into screen space once, where they draw.
struct RadialPoint {
    double x = 0;
    double y = 0;

    double distance(const RadialPoint& other) const { return std::hypot(x - other.x, y - other.y); }

    bool operator==(const RadialPoint&) const = default;
};
