#pragma once

#include <QPointF>
#include <QWidget>

#include <cmath>

// Places a widget so that its centre lies on a point of its parent, to the
// nearest whole point.
inline void centreWidgetOn(QWidget& widget, const QPointF& point)
{
    widget.move(int(std::lround(point.x() - widget.width() / 2.0)),
                int(std::lround(point.y() - widget.height() / 2.0)));
}
