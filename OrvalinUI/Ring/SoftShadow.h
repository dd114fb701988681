#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <functional>

class QPainter;

// A blurred drop shadow, painted beneath what casts it: a shape, or whatever
// an image holds (its alpha).
class SoftShadow {
public:
    SoftShadow(const QColor& colour, double radius, const QPointF& offset);

    // Paints the shadow of the path, in the painter's current coordinates.
    void paint(QPainter& painter, const QPainterPath& shape) const;
    // Paints the shadow of an image as it would be drawn into `target`.
    void paint(QPainter& painter, const QImage& silhouette, const QRectF& target) const;

    // How far beyond what casts it the shadow reaches, in the caster's units.
    double reach() const;

private:
    void paintCast(QPainter& painter, const QRectF& bounds, const std::function<void(QPainter&)>& draw) const;

    QColor m_colour;
    double m_radius;
    QPointF m_offset;
};
