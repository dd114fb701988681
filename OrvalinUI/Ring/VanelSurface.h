#pragma once

#include "OrvalinCore/Models/Looks/FlowerKind.h"
#include "OrvalinCore/Models/Looks/FlowerTint.h"
#include "OrvalinCore/Models/Looks/RingStyle.h"
#include "OrvalinGlance/Style/ColorScheme.h"
#include "OrvalinUI/Ring/SoftShadow.h"

#include <QLineF>
#include <QPainterPath>
#include <QRectF>

class QPainter;

// The painted surface of one vanel: its outline filled with the flower's
// colour or with glass, a vein, the accent outline when highlighted, and a
// shadow for a coloured fill (glass carries its own).
class VanelSurface {
public:
    VanelSurface(FlowerKind kind, FlowerTint tint, int siblings, double angle, double length, RingStyle::Fill fill,
                 bool highlighted);

    // Fills the frame (the vanel's square); `length` is not read.
    void paint(QPainter& painter, const QRectF& frame, ColorScheme scheme) const;
    // The same with the outline and the upright outline already built for
    // the frame.
    void paint(QPainter& painter, const QRectF& frame, ColorScheme scheme, const QPainterPath& shape,
               const QPainterPath& upright) const;

    // The vanel's outline in the frame.
    QPainterPath outline(const QRectF& frame) const;
    // The same pointing up: turned by the vanel's angle about the frame's
    // centre, it is the outline.
    QPainterPath uprightOutline(const QRectF& frame) const;
    // The colour gradient's axis, from the vanel's base to its tip.
    QLineF axis(const QRectF& frame) const;
    // Width of the accent outline, which straddles the outline.
    static constexpr double highlightWidth = 2;
    // Opacity of the accent outline: drawn always, shown only when
    // highlighted, so that a change can fade.
    double highlightOpacity() const { return m_highlighted ? 1 : 0; }
    // Opacity of the surface's own shadow.
    double shadowOpacity() const;
    // How far past the outline the shadows reach (the glass one no farther).
    static double shadowReach();
    // Off where the window is cut to what it draws: a shadow over nothing
    // shows black.
    void setCastsShadows(bool casts) { m_castsShadows = casts; }

private:
    static SoftShadow shadow(double opacity);
    void paintColour(QPainter& painter, const QPainterPath& shape, const QRectF& frame) const;
    void paintGlass(QPainter& painter, const QPainterPath& shape, const QPainterPath& upright, const QRectF& frame,
                    ColorScheme scheme) const;

    FlowerKind m_kind;
    FlowerTint m_tint;
    int m_siblings;
    double m_angle;
    double m_length;
    RingStyle::Fill m_fill;
    bool m_highlighted;
    bool m_castsShadows = true;
};
