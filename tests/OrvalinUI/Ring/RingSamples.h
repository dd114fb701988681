#pragma once

#include "OrvalinCore/Geometry/RadialGeometry.h"
#include "OrvalinCore/Geometry/RingArrangement.h"
#include "OrvalinUI/Ring/RingModel.h"

#include <QStringList>

#include <cmath>

// Rings laid out as the panel lays them out: the standard ring measures, five
// vanels a ring, each vanel reaching from the button's rim to its ring's outer
// edge, around a centre in panel coordinates.
namespace RingSamples {

inline Vanel vanelNamed(const QString& name, const QString& icon = QStringLiteral("sparkles"))
{
    Vanel vanel;
    vanel.id = QUuid::createUuid();
    vanel.boardID = QUuid::createUuid();
    vanel.name = name;
    vanel.iconSystemName = icon;
    vanel.actionType = ActionType(ActionType::insertTemplate);
    return vanel;
}

inline std::vector<RingModel::Placed> lay(const std::vector<Vanel>& vanels, const QPointF& centre,
                                          double buttonDiameter = 46, double vanelDiameter = 58)
{
    const RadialGeometry geometry{vanelDiameter, 12, 92, 190};
    const auto rings = geometry.rings(int(vanels.size()));
    const RingArrangement arrangement(rings, {}, buttonDiameter, vanelDiameter,
                                      [](const QString&) { return RadialSize{}; });
    std::vector<RingModel::Placed> placed;
    for (size_t i = 0; i < vanels.size(); ++i) {
        const RingArrangement::Placement& p = arrangement.placements()[i];
        const QPointF point(centre.x() + p.middle * std::sin(p.angle), centre.y() - p.middle * std::cos(p.angle));
        placed.emplace_back(vanels[i].id, vanels[i], point, p.angle, p.length, p.siblings, int(i), p.ring);
    }
    return placed;
}

// All the vanels on one ring of the largest radius, spread over `sweep`
// from `start`, as the panel lays out a store too large for rings of five.
inline std::vector<RingModel::Placed> layOneRing(const std::vector<Vanel>& vanels, const QPointF& centre,
                                                 double start = 0, double sweep = 2 * M_PI)
{
    const RadialGeometry geometry{58, 12, 92, 190};
    const int count = int(vanels.size());
    const std::vector<RadialGeometry::Ring> rings{{geometry.maxRadius, RadialGeometry::arcAngles(count, start, sweep)}};
    const RingArrangement arrangement(rings, {}, 46, 58, [](const QString&) { return RadialSize{}; });
    std::vector<RingModel::Placed> placed;
    for (int i = 0; i < count; ++i) {
        const RingArrangement::Placement& p = arrangement.placements()[std::size_t(i)];
        const QPointF point(centre.x() + p.middle * std::sin(p.angle), centre.y() - p.middle * std::cos(p.angle));
        placed.emplace_back(vanels[std::size_t(i)].id, vanels[std::size_t(i)], point, p.angle, p.length, p.siblings,
                            i, p.ring);
    }
    return placed;
}

inline std::vector<Vanel> vanelsNamed(const QStringList& names)
{
    std::vector<Vanel> vanels;
    for (const QString& name : names)
        vanels.push_back(vanelNamed(name));
    return vanels;
}

} // namespace RingSamples
