#pragma once

#include <QPainterPath>
#include <QRectF>

class QPainter;
class QPalette;

// The glass look of a surface cut to any outline: a translucent fill over the
// window colour, a light rim brighter at the top, an optional orange ring and
// a soft shadow. X11 offers no blur of what lies behind a window, so the
// surface is a translucent fill rather than frosted glass. The caller draws
// its content on top.
class GlassPainter {
public:
    GlassPainter() = delete;

    // The ring switches on and off without changing what else is drawn or the
    // room it needs.
    static void paint(QPainter& painter, const QPainterPath& outline, bool highlighted, const QPalette& palette);
    static void paintCircle(QPainter& painter, const QRectF& rect, bool highlighted, const QPalette& palette);

    static constexpr double fillOpacity = 0.62;
    static constexpr double sheenOpacity = 0.1;
    static constexpr double rimWidth = 1;
    static constexpr double ringWidth = 2;
    static constexpr double ringOpacity = 0.9;
};
