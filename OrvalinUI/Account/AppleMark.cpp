/*
 * Builds the apple outline once per call in a unit square, scales it to the size asked for and
 * fills it with one colour.
 */
#include "OrvalinUI/Account/AppleMark.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace {

// Drawn in a unit square.
QPainterPath unitShape()
{
    QPainterPath body;
    body.moveTo(0.5, 0.32);
    body.cubicTo(0.62, 0.24, 0.9, 0.24, 0.92, 0.52);
    body.cubicTo(0.93, 0.76, 0.76, 0.99, 0.63, 0.97);
    body.cubicTo(0.56, 0.95, 0.44, 0.95, 0.37, 0.97);
    body.cubicTo(0.24, 0.99, 0.07, 0.76, 0.08, 0.52);
    body.cubicTo(0.1, 0.24, 0.38, 0.24, 0.5, 0.32);
    body.closeSubpath();
    QPainterPath bite;
    // The circle reaches past the square's right edge, to 1.12, but it is only cut away from the
    // body, so nothing is drawn out there.
    bite.addEllipse(QPointF(0.98, 0.55), 0.14, 0.14);
    QPainterPath leaf;
    leaf.moveTo(0.5, 0.25);
    leaf.cubicTo(0.5, 0.12, 0.6, 0.02, 0.72, 0.02);
    leaf.cubicTo(0.72, 0.14, 0.62, 0.25, 0.5, 0.25);
    leaf.closeSubpath();
    return body.subtracted(bite).united(leaf);
}

} // namespace

QPainterPath AppleMark::shape(QSizeF size)
{
    // The shorter side sets the scale, so the shape is never stretched: 40 by 20 gives a 20 by 20
    // mark at the left.
    const double side = std::min(size.width(), size.height());
    return QTransform::fromScale(side, side).map(unitShape());
}

void AppleMark::paint(QPainter& painter, QSizeF size, const QColor& colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(size), colour);
    painter.restore();
}
