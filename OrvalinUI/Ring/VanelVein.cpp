/*
 * Turns a clockwise angle in radians into a straight line along the vanel's axis, sized by the
 * frame's shorter side.
 */
#include "OrvalinUI/Ring/VanelVein.h"

#include <algorithm>
#include <cmath>

VanelVein::VanelVein(double angle) : m_angle(angle)
{
}

QPainterPath VanelVein::path(const QRectF& rect) const
{
    const double m = std::min(rect.width(), rect.height());
    const QPointF mid = rect.center();
    const double s = std::sin(m_angle);
    const double c = std::cos(m_angle);
    QPainterPath vein;
    // Y grows downwards, so angle 0 in a 100-unit square at the origin runs from (50, 84) up to
    // (50, 52).
    vein.moveTo(mid.x() - 0.34 * m * s, mid.y() + 0.34 * m * c);
    vein.lineTo(mid.x() - 0.02 * m * s, mid.y() + 0.02 * m * c);
    return vein;
}
