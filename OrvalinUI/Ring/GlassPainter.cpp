/*
 * Paints a glass surface from an outline in layers, bottom to top: two shadows, a translucent
 * fill, a sheen, a gradient rim and, if asked for, an orange ring. The order matters, since each
 * layer blends with those already painted. paintCircle() only builds an outline and hands it to
 * paint().
 */
#include "OrvalinUI/Ring/GlassPainter.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/Ring/GlassMetrics.h"
#include "OrvalinUI/Ring/SoftShadow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QPen>

#include <algorithm>

namespace {

QColor withOpacity(QColor colour, double opacity)
{
    // Multiplies the alpha the colour already has: 0.5 at an opacity of 0.62 ends at 0.31.
    colour.setAlphaF(float(colour.alphaF() * opacity));
    return colour;
}

void paintShadows(QPainter& painter, const QPainterPath& outline)
{
    SoftShadow(QColor::fromRgbF(0, 0, 0, 0.22f), GlassMetrics::shadowRadius, QPointF(0, GlassMetrics::shadowOffsetY))
        .paint(painter, outline);
    SoftShadow(QColor::fromRgbF(0, 0, 0, 0.12f), 2, QPointF(0, 1)).paint(painter, outline);
}

void paintRim(QPainter& painter, const QPainterPath& outline)
{
    const QRectF bounds = outline.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
    gradient.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.85f));
    gradient.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0.15f));
    painter.strokePath(outline, QPen(QBrush(gradient), GlassPainter::rimWidth));
}

} // namespace

void GlassPainter::paint(QPainter& painter, const QPainterPath& outline, bool highlighted, const QPalette& palette)
{
    // An outline with no area has no surface to show, not even a rim.
    const QRectF bounds = outline.boundingRect();
    if (outline.isEmpty() || bounds.width() <= 0 || bounds.height() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintShadows(painter, outline);
    painter.fillPath(outline, withOpacity(palette.color(QPalette::Window), fillOpacity));
    // Plus adds to the pixels beneath, so the white sheen and rim only lighten the fill.
    // SourceOver returns before the ring, whose orange has to cover.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.fillPath(outline, QColor::fromRgbF(1, 1, 1, float(sheenOpacity)));
    paintRim(painter, outline);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (highlighted)
        painter.strokePath(outline, QPen(withOpacity(FlowerColors::vanelOrange(), ringOpacity), ringWidth));
    painter.restore();
}

void GlassPainter::paintCircle(QPainter& painter, const QRectF& rect, bool highlighted, const QPalette& palette)
{
    // The shorter side becomes the diameter: a 40 by 30 rectangle gets a circle of 30, inset by 5
    // at the left and right.
    const double side = std::min(rect.width(), rect.height());
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, side, side).translated(rect.center() - QPointF(side / 2, side / 2)));
    paint(painter, circle, highlighted, palette);
}
