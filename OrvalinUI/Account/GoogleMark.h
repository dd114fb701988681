#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>

class QPainter;

// The Google sign-in mark, drawn so that no image file is needed: a ring of
// four coloured arcs, open at the upper right, with a bar from the centre to
// the ring's outer edge. It draws into the top-left square of the size given.
class GoogleMark {
public:
    struct Arc {
        double startRadians;
        double endRadians;
        QColor colour;
    };

    struct Geometry {
        QPointF centre;
        double radius;
        double lineWidth;
        QRectF bar;
    };

    // Angles grow toward the bottom of the screen, as on the screen's y axis.
    static const std::array<Arc, 4>& arcs();
    static QColor barColour() { return arcs().front().colour; }
    static Geometry geometry(QSizeF size);
    static void paint(QPainter& painter, QSizeF size);
};
