/*
 * Draws a ring of four coloured arcs with an opening at the upper right, and a bar from the centre
 * to the right edge. paint takes its measures from geometry and its colours and angles from arcs.
 */
#include "OrvalinUI/Account/GoogleMark.h"

#include <QPainter>

#include <algorithm>
#include <numbers>

const std::array<GoogleMark::Arc, 4>& GoogleMark::arcs()
{
    // Angles run clockwise from the right. Each arc starts where the one before ends, and the last
    // stops at 315 degrees, which leaves the opening.
    constexpr double pi = std::numbers::pi;
    static const std::array<Arc, 4> shown{
        Arc{0, pi / 4, QColor::fromRgbF(0.26f, 0.52f, 0.96f)},
        Arc{pi / 4, 3 * pi / 4, QColor::fromRgbF(0.2f, 0.66f, 0.33f)},
        Arc{3 * pi / 4, 10 * pi / 9, QColor::fromRgbF(0.98f, 0.74f, 0.02f)},
        Arc{10 * pi / 9, 7 * pi / 4, QColor::fromRgbF(0.92f, 0.26f, 0.21f)},
    };
    return shown;
}

GoogleMark::Geometry GoogleMark::geometry(QSizeF size)
{
    const double side = std::min(size.width(), size.height());
    const double lineWidth = 0.2 * side;
    const QPointF centre(side / 2, side / 2);
    // The radius runs to the middle of the stroke. For a side of 100 the line is 20 wide and the
    // radius 40, so the outer edge lies exactly at 50.
    const double radius = (side - lineWidth) / 2;
    const QRectF bar(centre.x(), centre.y() - lineWidth / 2, lineWidth / 2 + radius, lineWidth);
    return {centre, radius, lineWidth, bar};
}

void GoogleMark::paint(QPainter& painter, QSizeF size)
{
    const Geometry shape = geometry(size);
    const QRectF ring(shape.centre.x() - shape.radius, shape.centre.y() - shape.radius, 2 * shape.radius,
                      2 * shape.radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles counter-clockwise on screen in sixteenths of a
    // degree; the mark's angles run clockwise.
    constexpr double sixteenthsPerRadian = 180 * 16 / std::numbers::pi;
    for (const Arc& arc : arcs()) {
        // Flat caps end each arc at its angle; other caps would run into the neighbouring colour
        // and the opening.
        painter.setPen(QPen(arc.colour, shape.lineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(ring, qRound(-arc.startRadians * sixteenthsPerRadian),
                        qRound(-(arc.endRadians - arc.startRadians) * sixteenthsPerRadian));
    }
    // Without this the bar would be outlined with the last arc's wide pen.
    painter.setPen(Qt::NoPen);
    painter.setBrush(barColour());
    painter.drawRect(shape.bar);
    painter.restore();
}
