#include "OrvalinGlance/Flower/FlowerSilhouette.h"

#include "OrvalinGlance/Flower/FlowerShape.h"

#include <algorithm>

namespace {

QPainterPath circle(QPointF centre, double radius)
{
    QPainterPath result;
    result.addEllipse(centre, radius, radius);
    return result;
}

// The ring's overlapping vanels merged by the winding rule into one outline
// without crossings, which the later operations read the same under either rule.
QPainterPath ringOf(FlowerKind kind, int ring, std::optional<int> count, const QRectF& rect)
{
    return FlowerShape(kind, ring, false, count, false).path(rect).simplified();
}

} // namespace

FlowerSilhouette::FlowerSilhouette(FlowerKind kind, std::optional<int> vanelCount)
    : m_kind(kind), m_vanelCount(vanelCount)
{
}

QPainterPath FlowerSilhouette::path(const QRectF& rect) const
{
    const QPointF mid = rect.center();
    const double halfSide = std::min(rect.width(), rect.height()) / 2;
    const bool rose = m_kind == FlowerKind::rose;

    QPainterPath outline = ringOf(m_kind, 0, m_vanelCount, rect);
    if (rose) {
        // A thin band between the rings keeps the two apart in one colour.
        outline = outline.subtracted(circle(mid, halfSide * 0.7 * 1.06));
        outline = outline.united(ringOf(m_kind, 1, m_vanelCount, rect));
    }
    const double hole = rose ? 1.75 : 0.95;
    const double centreReach = halfSide * (rose ? 0.7 : 1.0);
    return outline.subtracted(circle(mid, hole * m_kind.centre() * centreReach));
}
