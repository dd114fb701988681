/*
 * Paints one vanel in layers, from the bottom up: shadow, body, vein and highlight outline. The
 * body is either a tinted gradient, with its shadow painted here, or glass, which is left to
 * GlassShape together with its shadow. The turned outline is what gets filled and stroked, while
 * the upright one serves only the shadows, which are blurred upright and then turned by the same
 * angle about the frame's centre.
 */
#include "OrvalinUI/Ring/VanelSurface.h"

#include "OrvalinGlance/Flower/FlowerColors.h"
#include "OrvalinGlance/Flower/SingleVanelShape.h"
#include "OrvalinUI/Ring/GlassMetrics.h"
#include "OrvalinUI/Ring/GlassShape.h"
#include "OrvalinUI/Ring/SoftShadow.h"
#include "OrvalinUI/Ring/VanelVein.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QPointF unitPoint(const QRectF& frame, double x, double y)
{
    // Maps fractions of the frame to a point: (0, 0) is its top left corner, (1, 1) its bottom
    // right.
    return {frame.left() + frame.width() * x, frame.top() + frame.height() * y};
}

} // namespace

VanelSurface::VanelSurface(FlowerKind kind, FlowerTint tint, int siblings, double angle, double length,
                           RingStyle::Fill fill, bool highlighted)
    : m_kind(kind), m_tint(tint), m_siblings(siblings), m_angle(angle), m_length(length), m_fill(fill),
      m_highlighted(highlighted)
{
}

QPainterPath VanelSurface::outline(const QRectF& frame) const
{
    // Rings of fewer than five are shaped as if they had five, so 2 siblings give the same outline
    // as 5.
    return SingleVanelShape(m_kind, std::max(m_siblings, 5), m_angle).path(frame);
}

QPainterPath VanelSurface::uprightOutline(const QRectF& frame) const
{
    // Must take the same kind and sibling count as outline, or the turned shadow would not match
    // the shape above it.
    return SingleVanelShape(m_kind, std::max(m_siblings, 5), 0).path(frame);
}

QLineF VanelSurface::axis(const QRectF& frame) const
{
    const double s = std::sin(m_angle);
    const double c = std::cos(m_angle);
    // Runs through the frame's centre. At angle 0 it goes from bottom middle to top middle; at a
    // quarter turn, with s = 1 and c = 0, from left middle to right middle.
    return {unitPoint(frame, 0.5 - s / 2, 0.5 + c / 2), unitPoint(frame, 0.5 + s / 2, 0.5 - c / 2)};
}

double VanelSurface::shadowOpacity() const
{
    // Zero for glass, so paint casts no second shadow beneath the one from GlassShape.
    return m_fill == RingStyle::Fill::color ? 0.22 : 0;
}

SoftShadow VanelSurface::shadow(double opacity)
{
    return SoftShadow(QColor::fromRgbF(0, 0, 0, float(opacity)), GlassMetrics::shadowRadius,
                      QPointF(0, GlassMetrics::shadowOffsetY));
}

double VanelSurface::shadowReach()
{
    // Any opacity would do, as the reach depends only on radius and offset.
    return shadow(1).reach();
}

void VanelSurface::paint(QPainter& painter, const QRectF& frame, ColorScheme scheme) const
{
    paint(painter, frame, scheme, outline(frame), uprightOutline(frame));
}

void VanelSurface::paint(QPainter& painter, const QRectF& frame, ColorScheme scheme, const QPainterPath& shape,
                         const QPainterPath& upright) const
{
    if (shape.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_castsShadows && shadowOpacity() > 0)
        shadow(shadowOpacity()).paintTurned(painter, upright, frame.center(), m_angle);
    if (m_fill == RingStyle::Fill::color)
        paintColour(painter, shape, frame);
    else
        paintGlass(painter, shape, upright, frame, scheme);

    const bool colour = m_fill == RingStyle::Fill::color;
    QPen vein(colour ? QColor::fromRgbF(1, 1, 1, 0.32f) : FlowerColors::withAlpha(FlowerColors::color(m_tint), 0.22),
              1);
    vein.setCapStyle(Qt::RoundCap);
    painter.strokePath(VanelVein(m_angle).path(frame), vein);

    // Multiplied into the painter's opacity, so a fading ring fades its highlight too. It comes
    // last because it would dim whatever followed before the restore.
    painter.setOpacity(painter.opacity() * highlightOpacity());
    painter.strokePath(shape, QPen(FlowerColors::withAlpha(FlowerColors::vanelOrange(), 0.9), highlightWidth));
    painter.restore();
}

void VanelSurface::paintColour(QPainter& painter, const QPainterPath& shape, const QRectF& frame) const
{
    const QLineF line = axis(frame);
    QLinearGradient body(line.p1(), line.p2());
    // The tint's shade goes from 0.72 at the axis's start to 1.28 at its end, so the gradient
    // turns with the vanel.
    body.setColorAt(0, FlowerColors::shade(m_tint, 0.72));
    body.setColorAt(0.5, FlowerColors::shade(m_tint, 1.0));
    body.setColorAt(1, FlowerColors::shade(m_tint, 1.28));
    painter.fillPath(shape, body);

    // Fixed to the frame, not the axis: the light comes from the upper left on every vanel,
    // whatever its angle.
    QLinearGradient sheen(unitPoint(frame, 0.2, 0.1), unitPoint(frame, 0.6, 0.6));
    sheen.setColorAt(0, QColor::fromRgbF(1, 1, 1, 0.28f));
    sheen.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    painter.fillPath(shape, sheen);
    painter.strokePath(shape, QPen(QColor::fromRgbF(1, 1, 1, 0.38f), 0.8));
}

void VanelSurface::paintGlass(QPainter& painter, const QPainterPath& shape, const QPainterPath& upright,
                              const QRectF& frame, ColorScheme scheme) const
{
    GlassShape glass(shape, false, m_castsShadows);
    // The turn is needed only for the shadow.
    if (m_castsShadows)
        glass.setTurn(upright, frame.center(), m_angle);
    glass.paint(painter, scheme);
    const QLineF line = axis(frame);
    // A faint tint over the finished glass, fading from 0.16 to nothing along the axis.
    QLinearGradient wash(line.p1(), line.p2());
    wash.setColorAt(0, FlowerColors::withAlpha(FlowerColors::color(m_tint), 0.16));
    wash.setColorAt(1, FlowerColors::withAlpha(FlowerColors::color(m_tint), 0));
    painter.fillPath(shape, wash);
}
