// The flower's controller: what the view's taps and the ring's keys do.
#include "OrvalinAppKit/Flower/RingSurface.h"
#include "OrvalinAppKit/Flower/VanelPanelController.h"
#include "OrvalinCore/Repository/VanelRepository.h"
#include "OrvalinServices/Desktop/PermissionsManager.h"

#include <algorithm>
#include <cmath>

// The choice follows what the surface shows. With a peek card or an inner ring open, a tap
// therefore steps back one level and does not close the whole flower.
void VanelPanelController::centreTapped()
{
    if (m_surface.isOpen())
        close();
    else
        open();
}

void VanelPanelController::hidePeekCard()
{
    m_surface.setPeekVanel(std::nullopt);
}

// The order of the tests matters: an open peek card takes the press wherever it lands, so such a
// press neither closes the ring nor runs a vanel.
void VanelPanelController::backgroundTapped(const QPointF& panelPoint)
{
    if (!m_surface.isOpen() || m_surface.shownVanels().empty())
        return;
    if (m_surface.hasPeekVanel()) {
        hidePeekCard();
        return;
    }
    const QPointF offset = panelPoint - m_surface.ringCenter();
    // The limit is one full vanel diameter past the ring's radius. With a radius of 100 and a
    // diameter of 60, a press 161 from the centre closes, while one at exactly 160 goes on to the
    // slot test.
    if (std::hypot(offset.x(), offset.y()) > m_surface.ringRadius() + m_surface.vanelDiameter()) {
        close();
        return;
    }
    // A press outside any slot, or on a slot holding no vanel, does nothing.
    if (const std::optional<int> slot = m_surface.slotAt(panelPoint))
        if (const std::optional<Vanel> vanel = placedInSlot(*slot))
            select(*vanel, false);
}

void VanelPanelController::editVanel(const Vanel& vanel)
{
    close();
    if (onRequestEdit)
        onRequestEdit(vanel);
}

void VanelPanelController::blockedTapped()
{
    m_permissions.openAccessibilitySettings();
}

void VanelPanelController::peekInsert(const Vanel& vanel)
{
    hidePeekCard();
    select(vanel, true);
}

void VanelPanelController::peekCopy(const Vanel& vanel)
{
    hidePeekCard();
    // Changing the action on a local copy keeps the caller's vanel as it was; select() then treats
    // the run like Insert on the card.
    Vanel copying = vanel;
    copying.actionType = ActionType::fromRawValue(QStringLiteral("copy_to_clipboard"));
    select(copying, true);
}

bool VanelPanelController::rightMouseDown(const QPointF& panelPoint, const QPoint& where)
{
    // Without a menu handler the press is reported as not taken, even on the centre button.
    if (!onButtonMenu || !m_surface.isOnHub(panelPoint))
        return false;
    onButtonMenu(where);
    return true;
}

std::optional<Vanel> VanelPanelController::placedInSlot(int slot) const
{
    for (const RingSurface::ShownVanel& shown : m_surface.shownVanels())
        if (shown.slot == slot)
            return shown.vanel;
    return std::nullopt;
}

void VanelPanelController::highlightTowards(double dx, double dy)
{
    const std::vector<RingSurface::ShownVanel> shown = m_surface.shownVanels();
    if (!m_surface.isOpen() || shown.empty())
        return;
    const QPointF c = m_surface.ringCenter();
    std::optional<int> best;
    double bestScore = 0;
    for (const RingSurface::ShownVanel& v : shown) {
        const double vx = v.point.x() - c.x();
        // Panel points grow downward, while the direction grows upward, so y is subtracted the
        // other way round.
        const double vy = c.y() - v.point.y();
        // The floor avoids a division by zero for a vanel lying exactly on the ring's centre; its
        // score is then 0.
        const double d = std::max(0.001, std::hypot(vx, vy));
        // This is the cosine of the angle between the two directions, scaled by the length of (dx,
        // dy), so distance does not count. For the direction (1, 0), a vanel at (30, 40) from the
        // centre scores 30 / 50 = 0.6 and one straight to the right scores 1.
        const double score = dx * vx / d + dy * vy / d;
        // Only a strictly better score wins: ties keep the earlier vanel, and
        // a score that is not a number never wins.
        if (!best || score > bestScore) {
            best = v.slot;
            bestScore = score;
        }
    }
    m_surface.setHighlightedSlot(best);
}

void VanelPanelController::activateHighlighted()
{
    const std::optional<int> highlighted = m_surface.highlightedSlot();
    if (m_surface.isOpen() && highlighted)
        activateSlot(*highlighted);
}

// Digit keys and the highlighted vanel both end here and run like a click. An empty slot or a
// closed ring is ignored.
void VanelPanelController::activateSlot(int slot)
{
    if (!m_surface.isOpen())
        return;
    if (const std::optional<Vanel> vanel = placedInSlot(slot))
        select(*vanel, false);
}
