#pragma once

#include "OrvalinGlance/Style/ColorScheme.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;
class SoftShadow;

// A shape painted as frosted glass: a body of the window's background, a
// faint lightening, a rim brighter at the top, the accent outline when
// highlighted, and two soft shadows. The desktop behind a window cannot be
// blurred from here, so the frost is the window's background, mostly opaque.
class GlassShape {
public:
    // Without shadows where the window is cut to what it draws: a shadow
    // over nothing shows black.
    GlassShape(const QPainterPath& shape, bool highlighted, bool castsShadows = true);

    // The shape is the upright one turned about the pivot (clockwise, in
    // radians): its shadows are blurred once for all shapes turned alike.
    void setTurn(const QPainterPath& upright, const QPointF& pivot, double radians);

    void paint(QPainter& painter, ColorScheme scheme) const;

    // The background colour of windows in an appearance.
    static QColor windowBackground(ColorScheme scheme);

private:
    void paintShadow(QPainter& painter, const SoftShadow& shadow) const;

    QPainterPath m_shape;
    bool m_highlighted;
    bool m_castsShadows;
    QPainterPath m_upright;
    QPointF m_pivot;
    double m_radians = 0;
};
