#pragma once

#include "OrvalinCore/Geometry/RadialPoint.h"

// A rectangle of the flower's plane, such as the frame of a screen.
struct RadialRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double minX() const { return x; }
    double minY() const { return y; }
    double maxX() const { return x + width; }
    double maxY() const { return y + height; }

    // Minimum edges inside, maximum edges outside; an empty rectangle holds
    // nothing.
    bool contains(const RadialPoint& p) const
    {
        return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }

    RadialRect insetBy(double amount) const
    {
        return {x + amount, y + amount, width - 2 * amount, height - 2 * amount};
    }

    bool operator==(const RadialRect&) const = default;
};
