/*
 * Works out where the flower's panel and its contents go, from the screens that m_screens reports
 * at each call; nothing is kept between calls. A point first picks a screen, the frame of that
 * screen then bounds or scales the result, and toPanel turns screen points into panel points at
 * the end. resolveAnchor and anchorFor undo each other while the saved screen is present and
 * clamping moves nothing. Without a screen there is still a result: the point passed in, the
 * default anchor or a frame without limits.
 */
#include "OrvalinAppKit/Flower/FlowerPlacement.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr double clampMargin = 2;
constexpr double pillExtraHeight = 86;
constexpr double pillGap = 22;
constexpr double pillHalfHeight = 12;

// Copies the numbers without flipping y, so y() stays the lower edge of a screen frame.
RadialRect radialRect(const QRectF& r)
{
    return {r.x(), r.y(), r.width(), r.height()};
}

} // namespace

// QRectF::contains would also accept the maximum edges. Here, with two screens meeting at x =
// 1920, a point at 1920 belongs to the right one alone.
bool FlowerPlacement::holds(const QRectF& frame, const QPointF& p)
{
    return radialRect(frame).contains({p.x(), p.y()});
}

std::optional<ScreenFrame> FlowerPlacement::fallbackScreen() const
{
    if (auto main = m_screens.mainScreen())
        return main;
    const auto screens = m_screens.screens();
    if (screens.empty())
        return std::nullopt;
    return screens.front();
}

std::optional<ScreenFrame> FlowerPlacement::screenHolding(const QPointF& p) const
{
    for (const ScreenFrame& screen : m_screens.screens()) {
        if (holds(screen.frame, p))
            return screen;
    }
    return fallbackScreen();
}

std::optional<ScreenFrame> FlowerPlacement::screenFor(const QPointF& p, const QPointF& buttonPoint) const
{
    const auto screens = m_screens.screens();
    // The loop over the points is the outer one, so a screen holding p wins over one holding the
    // button, whatever their order in the list.
    for (const QPointF& point : {p, buttonPoint}) {
        for (const ScreenFrame& screen : screens) {
            if (holds(screen.frame, point))
                return screen;
        }
    }
    return fallbackScreen();
}

QPointF FlowerPlacement::resolveAnchor(const ButtonAnchor& anchor, double buttonDiameter,
                                       const QPointF& buttonPoint) const
{
    std::optional<ScreenFrame> screen;
    for (const ScreenFrame& candidate : m_screens.screens()) {
        if (candidate.id == anchor.screenID) {
            screen = candidate;
            break;
        }
    }
    // The relative place is kept when its screen is gone: 0.9 of the old width becomes 0.9 of the
    // fallback's width.
    if (!screen)
        screen = fallbackScreen();
    if (!screen)
        return buttonPoint;
    const QRectF& f = screen->frame;
    const QPointF p(f.x() + anchor.normalizedX * f.width(), f.y() + anchor.normalizedY * f.height());
    return clampToScreen(p, buttonDiameter, buttonPoint);
}

QPointF FlowerPlacement::clampToScreen(const QPointF& p, double buttonDiameter, const QPointF& buttonPoint) const
{
    const auto screen = screenFor(p, buttonPoint);
    if (!screen)
        return p;
    const QRectF& f = screen->frame;
    const double m = buttonDiameter / 2 + clampMargin;
    // The max is applied last, so the minimum edge wins when the limits cross. For a button of 60,
    // m is 32: on a screen from 0 to 1920 the centre stays within 32 and 1888; on one only 50 wide
    // the limits are 32 and 18, which gives 32.
    return {std::max(f.x() + m, std::min(p.x(), f.x() + f.width() - m)),
            std::max(f.y() + m, std::min(p.y(), f.y() + f.height() - m))};
}

ButtonAnchor FlowerPlacement::anchorFor(const QPointF& buttonPoint) const
{
    const auto screen = screenHolding(buttonPoint);
    if (!screen)
        return ButtonAnchor::default_;
    const QRectF& f = screen->frame;
    // Dividing by at least 1 avoids a division by zero on an empty frame. A button at x = 2400 on
    // a screen 1920 wide that starts at 1920 is saved as 0.25.
    return {screen->id, (buttonPoint.x() - f.x()) / std::max(1.0, f.width()),
            (buttonPoint.y() - f.y()) / std::max(1.0, f.height())};
}

QRectF FlowerPlacement::closedFrame(const QPointF& buttonPoint, double buttonDiameter)
{
    const double side = buttonDiameter + closedMargin;
    return {buttonPoint.x() - side / 2, buttonPoint.y() - side / 2, side, side};
}

QPointF FlowerPlacement::toPanel(const QPointF& screenPoint, const QRectF& frame)
{
    // In a frame 100 high that starts at y = 500, the screen point y = 580 becomes 20, its
    // distance from the top.
    return {screenPoint.x() - frame.x(), frame.height() - (screenPoint.y() - frame.y())};
}

FlowerPlacement::PillLayout FlowerPlacement::blockedPill(const QPointF& buttonPoint, double buttonDiameter) const
{
    const double h = buttonDiameter + pillExtraHeight;
    double x = buttonPoint.x() - pillWidth / 2;
    double y = buttonPoint.y() - h / 2;
    if (const auto screen = screenHolding(buttonPoint)) {
        const QRectF& f = screen->frame;
        x = std::max(f.x(), std::min(x, f.x() + f.width() - pillWidth));
        y = std::max(f.y(), std::min(y, f.y() + f.height() - h));
    }
    PillLayout layout;
    layout.frame = QRectF(x, y, pillWidth, h);
    // Converted after the frame was pushed inside the screen: the button keeps its place on
    // screen, so near an edge it is off the panel's centre.
    layout.buttonPoint = toPanel(buttonPoint, layout.frame);
    // Adding puts the pill below the button. For a button of 60, h is 146 and a centred button
    // sits at 73, so the pill's middle is 73 + 30 + 22 = 125 and its end 137, which fits. At the
    // screen's lower edge the button sits deeper in the panel, and the pill goes above it.
    layout.pillY = layout.buttonPoint.y() + buttonDiameter / 2 + pillGap;
    if (layout.pillY + pillHalfHeight > h)
        layout.pillY = layout.buttonPoint.y() - buttonDiameter / 2 - pillGap;
    return layout;
}

FlowerPlacement::RingLayout FlowerPlacement::openRing(const RadialGeometry& geometry, int count,
                                                      const QPointF& center, const QPointF& buttonPoint,
                                                      double buttonDiameter, double vanelDiameter,
                                                      const RingArrangement::Measure& measure) const
{
    const auto screen = screenFor(center, buttonPoint);
    const QRectF screenFrame = screen ? screen->frame : QRectF(center.x() - 1e5, center.y() - 1e5, 2e5, 2e5);
    const RadialGeometry::Layout layout = geometry.layout(count, {center.x(), center.y()}, radialRect(screenFrame));
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QString());
    const RingArrangement arrangement(layout.rings, names, buttonDiameter, vanelDiameter, measure);
    const double half = arrangement.half();

    RingLayout result;
    result.screenCenter = QPointF(layout.center.x, layout.center.y);
    result.frame = QRectF(layout.center.x - half, layout.center.y - half, 2 * half, 2 * half);
    result.ringCenter = toPanel(result.screenCenter, result.frame);
    result.radius = layout.radius();
    result.placements = arrangement.placements();
    // Placements run through all rings in slot order, and `first` is the index of the current
    // ring's first one. With rings of 8 and 12 vanels, the second ring starts at 8.
    size_t first = 0;
    for (const RadialGeometry::Ring& ring : layout.rings) {
        RadialGeometry::Ring drawn = ring;
        if (first < result.placements.size())
            drawn.radius = result.placements[first].middle + result.placements[first].length * 0.5;
        first += ring.angles.size();
        result.rings.push_back(std::move(drawn));
    }
    // Angle 0 is straight above the centre and angles grow clockwise, hence sine for x and cosine
    // for y.
    for (const RingArrangement::Placement& p : result.placements)
        result.slotPoints.emplace_back(layout.center.x + p.middle * std::sin(p.angle),
                                       layout.center.y + p.middle * std::cos(p.angle));
    return result;
}

QPointF FlowerPlacement::RingLayout::panelPoint(int slot) const
{
    // at() throws for a slot out of range; a negative one becomes a huge index and throws too.
    const RingArrangement::Placement& p = placements.at(size_t(slot));
    return {ringCenter.x() + p.middle * std::sin(p.angle), ringCenter.y() - p.middle * std::cos(p.angle)};
}
