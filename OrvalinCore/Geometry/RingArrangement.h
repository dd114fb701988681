#pragma once

#include "OrvalinCore/Geometry/RadialGeometry.h"
#include "OrvalinCore/Geometry/RadialPoint.h"
#include "OrvalinCore/Geometry/RadialSize.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One place per vanel on the given rings, with the radial segment it occupies,
// and the half side of the square that holds the flower with all its labels.
class RingArrangement {
public:
    struct Placement {
        double angle = 0;
        // Distance from the centre to the middle of the vanel's segment.
        double middle = 0;
        // From the button's rim to the vanel's outer edge; at least 12.
        double length = 0;
        // The number of vanels on the innermost ring, the same in every placement.
        int siblings = 0;
        int ring = 0;

        bool operator==(const Placement&) const = default;
    };

    using Measure = std::function<RadialSize(const QString& name)>;

    // `measure` is called once per placement, in placement order, with the name
    // of the same index (empty when there are fewer names).
    RingArrangement(const std::vector<RadialGeometry::Ring>& rings, const QStringList& names,
                    double buttonDiameter, double vanelDiameter, const Measure& measure);

    // In slot order: the placement at index i belongs to the vanel in slot i.
    const std::vector<Placement>& placements() const { return m_placements; }
    double half() const { return m_half; }

    // Where a label of that size is centred, from the flower's centre: 8 points
    // beyond the vanel's outer edge, pushed out by its own half extent.
    static RadialPoint labelOffset(const Placement& placement, const RadialSize& size);
    // A rough label size without measuring text.
    static RadialSize estimate(const QString& name, double width);

private:
    std::vector<Placement> m_placements;
    double m_half = 0;
};
