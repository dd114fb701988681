/*
 * Turns rings of angles into one radial segment per vanel, then finds how large a square around
 * the flower's centre must be to hold the segments and their labels. The constructor does this in
 * two passes, because labelOffset needs a finished placement before a measured label can be put
 * beyond it.
 */
#include "OrvalinCore/Geometry/RingArrangement.h"

#include "OrvalinCore/Support/UnicodeText.h"

#include <algorithm>
#include <cmath>

RingArrangement::RingArrangement(const std::vector<RadialGeometry::Ring>& rings,
                                 const QStringList& names, double buttonDiameter,
                                 double vanelDiameter, const Measure& measure)
{
    const int siblings = rings.empty() ? 1 : int(rings.front().angles.size());
    for (size_t k = 0; k < rings.size(); ++k) {
        // With a radius of 100, a button of 60 and a vanel of 40, length is 20 + 100 - 30 = 90 and
        // middle is 30 + 45 = 75, so the segment runs from 30 to 120.
        const double length =
            std::max(12.0, vanelDiameter * 0.5 + rings[k].radius - buttonDiameter * 0.5);
        const double middle = buttonDiameter * 0.5 + length * 0.5;
        for (double angle : rings[k].angles)
            m_placements.push_back({angle, middle, length, siblings, int(k)});
    }

    const double outerRadius = rings.empty() ? 0 : rings.back().radius;
    // The whole vanel diameter beyond the outermost ring, not half of it.
    const double flowerExtent = vanelDiameter + outerRadius;
    if (m_placements.empty()) {
        m_half = flowerExtent > 0 ? flowerExtent + 12 : 12;
        return;
    }
    double widest = 0;
    for (size_t i = 0; i < m_placements.size(); ++i) {
        const RadialSize size = measure(qsizetype(i) < names.size() ? names.at(qsizetype(i)) : QString());
        const RadialPoint centre = labelOffset(m_placements[i], size);
        // The square is centred on the flower, so the farther side of each label counts, whichever
        // way it points.
        widest = std::max({widest, size.width * 0.5 + std::fabs(centre.x),
                           size.height * 0.5 + std::fabs(centre.y)});
    }
    m_half = std::max(flowerExtent, widest) + 12;
}

RadialPoint RingArrangement::labelOffset(const Placement& placement, const RadialSize& size)
{
    const double s = std::sin(placement.angle);
    const double c = std::cos(placement.angle);
    // The half extents are weighted by direction: a 40 by 17 label at angle 0 adds only 8.5 to the
    // gap of 8, and one at a right angle adds 20.
    const double distance = placement.middle + placement.length * 0.5 + 8
        + size.width * 0.5 * std::fabs(s) + size.height * 0.5 * std::fabs(c);
    return {s * distance, c * distance};
}

RadialSize RingArrangement::estimate(const QString& name, double width)
{
    // The cap applies before the padding, so the result can be 12 wider than `width`.
    return {std::min(width, double(UnicodeText::characterCount(name)) * 6.2) + 12, 17};
}
