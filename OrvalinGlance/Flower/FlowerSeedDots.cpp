/*
 * Places the dots on a spiral inside the centre disc, using the same reach as the disc so that
 * both scale together.
 */
#include "OrvalinGlance/Flower/FlowerSeedDots.h"

#include "OrvalinGlance/Flower/FlowerCentreShape.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int dotCount = 9;
// The golden angle, which spreads the dots evenly without lining them up.
constexpr double spiralTurn = 2.39996;
// A dot stays visible however small the flower.
constexpr double smallestRadius = 0.5;

} // namespace

FlowerSeedDots::FlowerSeedDots(FlowerKind kind) : m_kind(kind) {}

std::vector<FlowerSeedDots::Dot> FlowerSeedDots::dots(const QRectF& rect) const
{
    const double spread = m_kind.centre() * FlowerCentreShape::centreReach(m_kind, rect) * 0.62;
    // The minimum takes over once spread falls below about 3.85.
    const double radius = std::max(spread * 0.13, smallestRadius);
    const QPointF mid = rect.center();
    std::vector<Dot> result;
    for (int k = 0; k < dotCount; ++k) {
        // The square root gives each dot a like share of area instead of crowding the middle. With
        // a spread of 9, dot 0 sits at the centre, dot 1 at 3 and dot 4 at 6; the last stays
        // inside the spread at about 8.5.
        const double distance = spread * std::sqrt(k / double(dotCount));
        const double direction = k * spiralTurn;
        result.push_back({mid + QPointF(distance * std::cos(direction), distance * std::sin(direction)),
                          radius});
    }
    return result;
}

QPainterPath FlowerSeedDots::path(const QRectF& rect) const
{
    QPainterPath result;
    for (const Dot& dot : dots(rect))
        result.addEllipse(dot.centre, dot.radius, dot.radius);
    return result;
}
