#pragma once

#include "OrvalinCore/Geometry/RadialPoint.h"
#include "OrvalinCore/Geometry/RadialRect.h"

#include <optional>
#include <vector>

// The measures of the flower's rings and everything positional that follows
// from them. Lengths are points, angles radians; a point at angle a and radius
// r around c lies at (c.x + r sin a, c.y + r cos a).
struct RadialGeometry {
    struct Ring {
        double radius = 0;
        // One per vanel on the ring, in placement order.
        std::vector<double> angles;

        bool operator==(const Ring&) const = default;
    };

    struct Arc {
        double start = 0;
        double sweep = 0;

        bool operator==(const Arc&) const = default;
    };

    struct Layout {
        // Where the flower is drawn; away from the button near a screen edge.
        RadialPoint center;
        std::vector<Ring> rings;
        bool isArc = false;
        double sweep = 0;
        RadialPoint buttonCenter;
        double shift = 0;

        // The outermost ring's radius, 0 without rings.
        double radius() const;
        // All rings' angles, innermost first: the index of an angle is its slot.
        std::vector<double> angles() const;
        // The radius of each slot's ring, parallel to angles().
        std::vector<double> radii() const;

        bool operator==(const Layout&) const = default;
    };

    // The most vanels on one ring of the flower.
    static constexpr int mainRow = 5;
    static constexpr int maxVanelsPerRing = 12;

    double vanelDiameter;
    double gap;
    double minRadius;
    double maxRadius;

    // Centre to centre of neighbours on a ring.
    double pitch() const { return vanelDiameter + gap; }
    // From one ring to the next.
    double layerPitch() const { return vanelDiameter * 0.6; }

    std::vector<Ring> rings(int count) const;
    Layout layout(int count, const RadialPoint& buttonCenter, const RadialRect& screen) const;
    // The widest arc of the circle on which a whole vanel stays inside `screen`.
    Arc availableArc(const RadialPoint& center, double radius, const RadialRect& screen) const;
    // Enlarged so that the first ring's outer edge reaches `reach` beyond the
    // button's edge; never shrunk.
    RadialGeometry grown(double reach, int count, double buttonDiameter) const;
    double ringRadius(int index) const { return minRadius + pitch() * index; }
    int capacity(double radius) const;
    double requiredRadius(int count, double sweep) const;

    // The slot under a point: nearest by angle on the rings that reach it;
    // ties go to the inner ring and the lower slot.
    static std::optional<int> slot(const RadialPoint& point, const RadialPoint& center,
                                   const std::vector<Ring>& rings, double deadZone);
    // The slot on one full ring of `count` equal slots.
    static std::optional<int> slot(const RadialPoint& point, const RadialPoint& center, int count,
                                   double deadZone);
    static RadialPoint position(const RadialPoint& center, double radius, double angle);
    static std::vector<double> fullRingAngles(int count);
    // Each vanel in the middle of its equal share of the arc.
    static std::vector<double> arcAngles(int count, double start, double sweep);
    static bool isOnHub(const RadialPoint& point, const RadialPoint& center, double diameter);
    // The same for a point in window coordinates, whose y axis points down.
    static bool isOnHub(const RadialPoint& windowPoint, double panelHeight, const RadialPoint& center,
                        double diameter);

    bool operator==(const RadialGeometry&) const = default;

private:
    bool fits(int count, double radius, double sweep) const;
    Layout arcLayout(int count, const RadialPoint& buttonCenter, const RadialRect& screen) const;
};
