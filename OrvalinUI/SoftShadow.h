#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// A blurred drop shadow of a shape, painted beneath it.
class SoftShadow {
public:
    SoftShadow(const QColor& colour, double radius, const QPointF& offset);

    // Paints the shadow of the path, in the painter's current coordinates.
    void paint(QPainter& painter, const QPainterPath& shape) const;

private:
    QColor m_colour;
    double m_radius;
    QPointF m_offset;
};
