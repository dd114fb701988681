#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// The blurred shadow that a filled outline casts, drawn under it.
struct SoftShadow {
    QColor colour;
    // The blur's reach in points: a Gaussian of half this as its deviation.
    double radius = 0;
    QPointF offset;

    void paint(QPainter& painter, const QPainterPath& outline) const;
};
