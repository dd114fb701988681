#pragma once

#include "OrvalinCore/Geometry/RadialGeometry.h"
#include "OrvalinCore/Geometry/RingArrangement.h"
#include "OrvalinCore/Models/Settings/ButtonAnchor.h"
#include "Platform/Screens.h"

#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

// Where the flower stands on the monitors: the closed button at its saved
// anchor, kept wholly on a screen; the frame of the blocked pill; the frame
// and slots of the open ring. Points are screen points (y upward) unless they
// are said to be panel points (origin at the panel's top left, y downward).
class FlowerPlacement {
public:
    struct PillLayout {
        QRectF frame;
        // The button's centre in panel points: where it was on screen.
        QPointF buttonPoint;
        // The pill's vertical middle in panel points.
        double pillY = 0;
    };

    struct RingLayout {
        QRectF frame;
        // The ring's centre, where the button is drawn, in panel points.
        QPointF ringCenter;
        // The same in screen points: near an edge it moves inside the screen.
        QPointF screenCenter;
        double radius = 0;
        // Each ring's radius is the middle of its first vanel.
        std::vector<RadialGeometry::Ring> rings;
        std::vector<RingArrangement::Placement> placements;
        // The centre of each vanel in screen points, in slot order.
        std::vector<QPointF> slotPoints;

        // The centre of the vanel in slot `slot`, in panel points.
        QPointF panelPoint(int slot) const;
    };

    static constexpr double pillWidth = 430;
    // The closed panel is the button with this much room around it for its shadow.
    static constexpr double closedMargin = 40;

    explicit FlowerPlacement(const Screens& screens) : m_screens(screens) {}

    // The first screen holding p, else the first holding the button, else the
    // main screen, else the first; absent without screens.
    std::optional<ScreenFrame> screenFor(const QPointF& p, const QPointF& buttonPoint) const;
    // The first screen holding p, else the main screen, else the first.
    std::optional<ScreenFrame> screenHolding(const QPointF& p) const;

    // A screen that is gone gives the same relative place on the main screen.
    QPointF resolveAnchor(const ButtonAnchor& anchor, double buttonDiameter, const QPointF& buttonPoint) const;
    // So that the whole button stays visible; on a screen narrower than the
    // button the lower edge wins.
    QPointF clampToScreen(const QPointF& p, double buttonDiameter, const QPointF& buttonPoint) const;
    ButtonAnchor anchorFor(const QPointF& buttonPoint) const;

    PillLayout blockedPill(const QPointF& buttonPoint, double buttonDiameter) const;
    // `center` is the pointer when summoned by the hot key, else the button.
    // The panel holds the arrangement's square, which reaches a whole vanel
    // beyond the outer ring: room for a turned outline, grown and shadowed.
    RingLayout openRing(const RadialGeometry& geometry, int count, const QPointF& center,
                        const QPointF& buttonPoint, double buttonDiameter, double vanelDiameter,
                        const RingArrangement::Measure& measure) const;

    // The closed panel: a square around the button with room for its shadow.
    static QRectF closedFrame(const QPointF& buttonPoint, double buttonDiameter);
    static QPointF toPanel(const QPointF& screenPoint, const QRectF& frame);
    // Minimum edges inside, maximum edges outside.
    static bool holds(const QRectF& frame, const QPointF& p);

private:
    std::optional<ScreenFrame> fallbackScreen() const;

    const Screens& m_screens;
};
