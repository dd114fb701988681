#include "OrvalinGlance/Flower/SingleVanelShape.h"

#include "OrvalinGlance/Flower/FlowerShape.h"

#include <QHash>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

SingleVanelShape::SingleVanelShape(FlowerKind kind, int count, double angle)
    : m_kind(kind), m_count(count), m_angle(angle)
{
}

QPainterPath SingleVanelShape::unitPath(FlowerKind kind, int count)
{
    // A ring asks for the outline of every vanel, all of one kind and count:
    // the drawing of the flower's vanel is made once per thread.
    thread_local QHash<std::pair<int, int>, QPainterPath> made;
    const std::pair<int, int> key{int(FlowerKind::Case(kind)), count};
    if (const auto found = made.constFind(key); found != made.constEnd())
        return *found;
    QPainterPath unit = drawnUnitPath(kind, count);
    // Kinds and counts in use are few; a run over many counts starts afresh.
    if (made.size() >= 64)
        made.clear();
    made.insert(key, unit);
    return unit;
}

QPainterPath SingleVanelShape::drawnUnitPath(FlowerKind kind, int count)
{
    // A lone vanel of a small ring is shaped as one of five, and never wider
    // than a radian, so that it stays a vanel rather than a fan.
    const int m = std::max(count, 5);
    const double step = 2 * std::numbers::pi / m;
    const double span = std::min({step * kind.fill(), step, 1.0});
    QPainterPath unit;
    FlowerShape(kind, 0, false, std::nullopt, false)
        .addVanel(unit, QPointF(0, 0), 1, -std::numbers::pi / 2, span, true);
    return unit;
}

double SingleVanelShape::controlReach(FlowerKind kind, int count)
{
    const QPainterPath unit = unitPath(kind, count);
    const QRectF b = unit.boundingRect();
    if (b.height() <= 0)
        return 0;
    const QRectF c = unit.controlPointRect();
    double farthest = 0;
    for (const QPointF& corner : {c.topLeft(), c.topRight(), c.bottomLeft(), c.bottomRight()})
        farthest = std::max(farthest, std::hypot(corner.x() - b.center().x(), corner.y() - b.center().y()));
    return farthest / b.height();
}

double SingleVanelShape::aspect(FlowerKind kind, int count)
{
    const QRectF b = unitPath(kind, count).boundingRect();
    return b.height() > 0 ? b.width() / b.height() : 1;
}

QSizeF SingleVanelShape::controlExtent(FlowerKind kind, int count)
{
    const QPainterPath unit = unitPath(kind, count);
    const double height = unit.boundingRect().height();
    if (height <= 0)
        return {};
    const QRectF c = unit.controlPointRect();
    return {c.width() / height, c.height() / height};
}

QPainterPath SingleVanelShape::path(const QRectF& rect) const
{
    const QPainterPath unit = unitPath(m_kind, m_count);
    const QRectF b = unit.boundingRect();
    if (b.width() <= 0 || b.height() <= 0 || rect.width() <= 0 || rect.height() <= 0)
        return {};
    const double height = std::min(rect.width(), rect.height());
    const double width = b.width() * height / b.height();
    // Applied bottom to top: into the box's corner, to size, centred on the
    // origin, turned, and onto the rectangle's centre.
    QTransform place;
    place.translate(rect.center().x(), rect.center().y());
    place.rotateRadians(m_angle);
    place.translate(-width / 2, -height / 2);
    place.scale(width / b.width(), height / b.height());
    place.translate(-b.left(), -b.top());
    return place.map(unit);
}
