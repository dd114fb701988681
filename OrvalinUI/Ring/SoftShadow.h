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
    // Paints the shadow of the upright shape turned by the angle (clockwise,
    // in radians) about the pivot. The blur is rotation-free, so the upright
    // shadow, blurred once and kept, serves every turn: a ring's vanels
    // differ in little but theirs, and hundreds of blurs took most of a
    // large ring's frame.
    void paintTurned(QPainter& painter, const QPainterPath& upright, const QPointF& pivot, double radians) const;

    // How far beyond what casts it the shadow reaches, in the caster's units.
    double reach() const;

private:
    // The shadow, tinted and unshifted, of what `draw` paints within the
    // bounds, all in device pixels; `scale` is the device's to the caster's
    // units. Its corner is the returned area's.
    QImage cast(const QRectF& bounds, double scale, const std::function<void(QPainter&)>& draw, QRect& area) const;
    void paintCast(QPainter& painter, const QRectF& bounds, const std::function<void(QPainter&)>& draw) const;
    // The device's offset of the shadow from its caster.
    QPointF deviceOffset(const QTransform& toDevice) const;

    QColor m_colour;
    double m_radius;
    QPointF m_offset;
};
