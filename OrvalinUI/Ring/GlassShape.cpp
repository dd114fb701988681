/*
 * Paints a shape as layered glass in the colour of a light or dark window. The constructor fixes
 * the shape and its options, setTurn() optionally describes the same shape as a turned upright
 * one, and paint() draws shadows, body, rim and accent in that order. The turn affects only how
 * the shadows are made.
 */
#include "OrvalinUI/Ring/GlassShape.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinUI/Ring/SoftShadow.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Stands in for the platform's glass material under the frost layer.
constexpr double materialOpacity = 0.55;
constexpr double frostOpacity = 0.62;

} // namespace

GlassShape::GlassShape(const QPainterPath& shape, bool highlighted, bool castsShadows)
    : m_shape(shape), m_highlighted(highlighted), m_castsShadows(castsShadows)
{
}

QColor GlassShape::windowBackground(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QColor(50, 50, 52) : QColor(236, 236, 236);
}

void GlassShape::setTurn(const QPainterPath& upright, const QPointF& pivot, double radians)
{
    // Body and rim are still painted from m_shape, so the upright path, turned by these values,
    // has to match it or the shadows will lie elsewhere.
    m_upright = upright;
    m_pivot = pivot;
    m_radians = radians;
}

void GlassShape::paintShadow(QPainter& painter, const SoftShadow& shadow) const
{
    // An empty upright path means no turn is set, and the shadow is made from the shape itself.
    if (m_upright.isEmpty())
        shadow.paint(painter, m_shape);
    else
        shadow.paintTurned(painter, m_upright, m_pivot, m_radians);
}

void GlassShape::paint(QPainter& painter, ColorScheme scheme) const
{
    if (m_shape.isEmpty())
        return;
    // The shadows lie beneath everything the glass holds.
    if (m_castsShadows) {
        paintShadow(painter, SoftShadow(QColor::fromRgbF(0, 0, 0, 0.22f), 10, QPointF(0, 3)));
        paintShadow(painter, SoftShadow(QColor::fromRgbF(0, 0, 0, 0.12f), 2, QPointF(0, 1)));
    }

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = windowBackground(scheme);
    painter.fillPath(m_shape, FlowerColors::withAlpha(background, materialOpacity));
    // Over the material coat of the same colour this leaves 0.45 × 0.38 of the backdrop, so the
    // body is about 83 % opaque.
    painter.fillPath(m_shape, FlowerColors::withAlpha(background, frostOpacity));

    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.fillPath(m_shape, QColor::fromRgbF(1, 1, 1, 0.10f));
    const QRectF bounds = m_shape.boundingRect();
    QLinearGradient rim(bounds.topLeft(), bounds.bottomLeft());
    rim.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.85f));
    rim.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0.15f));
    painter.strokePath(m_shape, QPen(QBrush(rim), 1));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    if (m_highlighted)
        painter.strokePath(m_shape, QPen(FlowerColors::withAlpha(FlowerColors::vanelOrange(), 0.9), 2));
    painter.restore();
}
