/*
 * Sizes the centre disc from the kind's centre fraction and the rectangle's smaller side.
 */
#include "OrvalinGlance/Flower/FlowerCentreShape.h"

#include <algorithm>

FlowerCentreShape::FlowerCentreShape(FlowerKind kind) : m_kind(kind) {}

double FlowerCentreShape::centreReach(FlowerKind kind, const QRectF& rect)
{
    return std::min(rect.width(), rect.height()) / 2 * (kind == FlowerKind::rose ? 0.7 : 1.0);
}

double FlowerCentreShape::radius(const QRectF& rect) const
{
    // Multiplies the already reduced reach: in a 100-wide square a rose gets 1.75 * 35 = 61.25
    // times its centre fraction, other kinds 0.92 * 50 = 46.
    const double factor = m_kind == FlowerKind::rose ? 1.75 : 0.92;
    return factor * m_kind.centre() * centreReach(m_kind, rect);
}

QPainterPath FlowerCentreShape::path(const QRectF& rect) const
{
    QPainterPath disc;
    disc.addEllipse(rect.center(), radius(rect), radius(rect));
    return disc;
}
